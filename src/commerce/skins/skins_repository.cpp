/*
 * Reads the skins from skins.json into one shared catalogue on first use, and keeps the player's
 * choice in the preference store by name. SkinsProvider answers lookups straight from that
 * catalogue, while the repository turns the stored name back into one of its shared Skin objects.
 */
#include <algorithm>

#include "commerce/api/skins.h"
#include "engine/core/content.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

struct SkinCatalogue {
    std::vector<SkinPtr> skins;
    SkinPtr defaultSkin;

    SkinCatalogue() {
        const auto file = Content::ReadJson("skins.json");
        for (auto& name : file.Get<std::vector<std::string>>("skins"))
            skins.push_back(std::make_shared<Skin>(std::move(name)));
        // The list has to be filled before this search. With skins a and b, a default of b yields
        // the second object, while c yields null and fails the requirement below.
        defaultSkin = Find(file.Get<std::string>("default"));
        file["default"].Require(defaultSkin != nullptr, "is not among the skins");
    }

    // Compares whole names exactly. An unknown name gives null, which callers must expect.
    SkinPtr Find(std::string_view name) const {
        const auto skin = std::ranges::find(skins, name, &Skin::skinName);
        return skin != skins.end() ? *skin : nullptr;
    }
};

/// Outlives a restart, so that a skin is the same object for everybody who ever asked.
const SkinCatalogue& Catalogue() {
    static const SkinCatalogue catalogue;
    return catalogue;
}

class PlayerPrefsSkinsRepository final : public ISkinsRepository {
public:
    SkinPtr GetDefaultSkin() const override { return Catalogue().defaultSkin; }

    SkinPtr GetCurrentSkin() const override {
        // Only the name is stored, so a skin that the catalogue does not list finds nothing here
        // and the default takes its place.
        const auto stored = Catalogue().Find(Preferences::GetString(CurrentSkinKey));
        return stored ? stored : GetDefaultSkin();
    }

    void SaveCurrentSkin(const Skin& skin) override {
        Preferences::SetString(CurrentSkinKey, skin.skinName);
        Preferences::Save();
    }

private:
    static constexpr auto CurrentSkinKey = "Velmora.Vantrel.CurrentSkin";
};

}  // namespace

std::shared_ptr<ISkinsRepository> SkinsProvider::GetSkinsRepository() {
    return Provider::Service<ISkinsRepository, PlayerPrefsSkinsRepository>("SkinsInfraProvider.SkinsRepository");
}

const std::vector<SkinPtr>& SkinsProvider::AllSkins() { return Catalogue().skins; }

SkinPtr SkinsProvider::DefaultSkin() { return Catalogue().defaultSkin; }

SkinPtr SkinsProvider::Find(std::string_view skinName) { return Catalogue().Find(skinName); }

}  // namespace velmora::commerce
