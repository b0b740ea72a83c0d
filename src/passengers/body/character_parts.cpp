/*
 * Dresses a body by putting loaded meshes on its renderers, one per body part, and gives its skin
 * meshes a common copy of the skin material. Show adds a part and keeps its asset handle in
 * assets_ until Clear empties the renderers and drops the handles. SetSkin makes the copy that
 * SetColor later colours.
 */
#include "passengers/body/character_parts.h"

#include "engine/core/enum_names.h"
#include "engine/render/model.h"
#include "waves/looks/female_shape.h"

namespace velmora::passengers {

void CharacterParts::Clear() {
    for (const auto& [part, renderer] : renderers) {
        // Renderers let go of their meshes before assets_ drops the handles, so none still shows a
        // mesh that may be unloaded.
        renderer->SetMesh(nullptr);
        renderer->GetObject().SetActive(false);
    }
    assets_.clear();
}

void CharacterParts::SetSkin(const waves::PassengerLook& look) {
    skin_ = skinMaterial.Copy();
    // SkinTint counts from 1, the tints from 0.
    if (!look.theme->isFixed) skin_->tints[Model::SkinTint - 1] = {look.skinTone.r, look.skinTone.g, look.skinTone.b};
    for (const auto& renderer : skinMeshes) renderer->SetMaterial(skin_);
}

void CharacterParts::SetColor(Color color) {
    if (skin_) skin_->color = color;
    for (const auto& [part, renderer] : renderers) renderer->SharedMaterial()->color = color;
}

Task<> CharacterParts::Show(waves::CharacterPartConfigPointer pointer) {
    const auto [part, body] = pointer.key;
    if (!renderers.contains(part)) throw KeyNotFoundException(fmt::format("This body has no {}", EnumName(part)));

    auto config =
        co_await foundation::RefCountAssetLoader::LoadAssetAsyncRefCounted<CharacterPartConfig>(pointer.reference);
    if (!config) throw AssetException(fmt::format("The body part {} could not be loaded", pointer.reference));
    // A config without a mesh is only logged: the part is then switched on with nothing to show,
    // and dressing goes on.
    if (!config->Asset()->mesh) {
        Log::Error("PassengerViewGeneration::InstantiateConfig: partRenderer is null. Body: {}, Part: {}, ID: {} ",
                   EnumName(body), EnumName(part), pointer.id);
    }

    Renderer& renderer = *renderers.at(part);
    renderer.SetMesh(config->Asset()->mesh);
    renderer.GetObject().SetActive(true);
    // Holding the handle keeps the asset loaded while its mesh is on show.
    assets_.push_back(std::move(config));
}

void CharacterParts::ShapeHead(bool isMale) {
    const auto head = renderers.find(waves::BodyPart::Head);
    if (head != renderers.end()) waves::SetFemaleShape(*head->second, isMale);
}

void CharacterParts::SetVisible(waves::BodyPart part, bool visible) {
    if (renderers.contains(part)) renderers.at(part)->SetEnabled(visible);
}

}  // namespace velmora::passengers
