#pragma once

#include "engine/render/picture.h"
#include "passengers/body/character_parts.h"

namespace velmora::passengers {

/// A head and shoulders that exist only to be photographed. Disabling it undresses it.
class PassengerPictureViewGeneration final : public Component {
public:
    CharacterParts parts;
    Ref<Object> wearablesContainer;

    /// Emits when every part shows. For a fixed character the body stays bare.
    Observable<Unit> Init(waves::PassengerLook look, std::vector<items::ItemPtr> wearables = {});

private:
    void OnDisabled() override { Clean(); }
    Task<> Dress(waves::PassengerLook look, std::vector<items::ItemPtr> wearables);
    void Wear(const items::PassengerItemData& wearable);
    void Clean();

    std::vector<Ref<Object>> wearables_;
};

/// Takes portraits, one at a time. Its object stands out of sight, and holds one photo body for each kind of passenger.
class PhotoStudio final : public Component {
public:
    PictureOptions portrait;

    /// A new texture, which is the caller's.
    Task<std::shared_ptr<Texture>> Photograph(waves::PassengerLook look, std::vector<items::ItemPtr> wearables = {});
    /// The picture that a fixed character's theme brings. Fails when it cannot be loaded.
    static Task<foundation::RefCountedAsset<Texture>> LoadFixedPhoto(waves::ThemePtr theme);

private:
    Task<Ref<PassengerPictureViewGeneration>> BodyFor(std::string templateKey);

    std::map<std::string, Ref<PassengerPictureViewGeneration>> bodies_;
};

}  // namespace velmora::passengers
