#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::commerce {

/// A themed version of the checkpoint, with its own environment, passengers and items.
struct Skin {
    std::string skinName;
};

/// The catalogue holds each skin once, so skins compare by pointer.
using SkinPtr = std::shared_ptr<const Skin>;

/// Remembers the skin that the player last chose to play.
class ISkinsRepository {
public:
    virtual ~ISkinsRepository() = default;

    virtual SkinPtr GetDefaultSkin() const = 0;
    /// The default skin when none is stored, or when the stored one has left the catalogue.
    virtual SkinPtr GetCurrentSkin() const = 0;
    virtual void SaveCurrentSkin(const Skin& skin) = 0;
};

struct SkinsProvider {
    static std::shared_ptr<ISkinsRepository> GetSkinsRepository();
    static const std::vector<SkinPtr>& AllSkins();
    static SkinPtr DefaultSkin();
    /// Empty when the catalogue has no skin of that name.
    static SkinPtr Find(std::string_view skinName);
};

}  // namespace velmora::commerce
