#pragma once

#include "engine/core/content.h"
#include "engine/render/texture.h"
#include "foundation/assets/ref_count_asset_loader.h"
#include "passengers/api/eccentric_passengers.h"
#include "waves/api/character_theme.h"

namespace velmora::passengers {

struct EccentricPassengerPointer {
    /// A disabled one is never drawn, but can still be looked up.
    bool enabled = true;
    std::string id;
    std::string passportName;
    waves::ThemePtr characterTheme;
};

/// The characters of content/EccentricPassenger/, one to a file.
class EccentricPassengerRepository final : public IEccentricPassengerRepository {
public:
    static constexpr auto EccentricPassengerPath = "EccentricPassenger";

    explicit EccentricPassengerRepository(std::vector<EccentricPassengerPointer> pointers = {})
        : pointers_(std::move(pointers)) {}

    void LoadPointers() override;
    /// One character a file. Throws ContentException for an id that is not a plain decimal number, or is taken.
    static std::vector<EccentricPassengerPointer> Read(const std::vector<ContentNode>& files);
    int Count() const override { return int(EnabledPointers().size()); }
    std::string GetRandomEccentricPassengerId() override;
    std::optional<std::string> GetPassportName(std::string_view id) const override;
    waves::ThemePtr GetTheme(std::string_view id) const override;

    /// Fails for an unknown id.
    Task<foundation::RefCountedAsset<Texture>> GetPicture(std::string id) const;
    std::vector<EccentricPassengerPointer> EnabledPointers() const;
    /// The first with this id, or null.
    const EccentricPassengerPointer* GetPointer(std::string_view id) const;

private:
    std::vector<EccentricPassengerPointer> pointers_;
};

}  // namespace velmora::passengers
