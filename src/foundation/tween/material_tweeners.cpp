#include "foundation/tween/material_tweeners.h"

#include "foundation/collections/lists.h"
#include "foundation/pause/surface_guard.h"

namespace velmora::foundation {

void MaterialTweenerBase::OnCreated() {
    for (const auto& renderer : renderers) {
        const auto material = usesSharedMaterials ? renderer->SharedMaterial() : renderer->OwnMaterial();
        if (std::ranges::find(materials_, material) == materials_.end()) materials_.push_back(material);
    }
    if (usesSharedMaterials) RememberValues();
    if (playOnAwake) PlayDefault();
}

void MaterialTweenerBase::RememberColor(const std::string& property) {
    for (const auto& material : materials_) {
        if (const auto value = material->GetColor(property)) OnEnded([=] { material->SetColor(property, *value); });
    }
}

void MaterialTweenerBase::RememberFloat(const std::string& property) {
    for (const auto& material : materials_) {
        if (const auto value = material->GetFloat(property)) OnEnded([=] { material->SetFloat(property, *value); });
    }
}

void MaterialTweener::RememberValues() {
    for (const auto& property : tweenProperties) RememberColor(property.PropertyName);
    for (const auto& property : floatTweenProperties) RememberFloat(property.PropertyName);
}

void MaterialTweener::StartTween() {
    tweens_.Clear();
    SurfaceSafe(RxTween::Make(0.0f, 1.0f, tweenDuration, tweenCurve)).Subscribe(tweens_, [this](float progress) {
        Apply(progress);
    });
}

void MaterialTweener::Apply(float progress) const {
    for (const auto& material : materials_) {
        for (const auto& [name, start, final] : tweenProperties) material->SetColor(name, Lerp(start, final, progress));
        for (const auto& [name, start, final] : floatTweenProperties)
            material->SetFloat(name, Lerp(start, final, progress));
    }
}

void MaterialFloatTweener::Tween(float target) {
    tweens_.Clear();
    for (const auto& material : materials_) SurfaceSafe(Values(*material, target)).Subscribe(tweens_, Setter(material));
}

Observable<float> MaterialFloatTweener::GetTween(float target, int materialIndex) const {
    const auto& material = materials_.at(materialIndex);
    return Values(*material, target).Do(Setter(material));
}

Observable<float> MaterialFloatTweener::Values(const Material& material, float target) const {
    const float cycle = properties.PropertyLoopMaxValue;
    const auto wrap = [cycle](float x) {
        return cycle > 0 ? std::clamp(x - cycle * std::floor(x / cycle), 0.0f, cycle) : x;
    };
    return RxTween::Make(wrap(material.GetFloat(properties.PropertyName).value_or(0)),
                         cycle * properties.LoopCount + wrap(target), properties.TweenDuration, properties.TweenCurve);
}

std::function<void(float)> MaterialFloatTweener::Setter(std::shared_ptr<Material> material) const {
    return [material, name = properties.PropertyName](float value) { material->SetFloat(name, value); };
}

void MultipleMaterialTweeners::StartTweenFor(int tweenerIndex) const {
    if (tweenerIndex >= 0 && tweenerIndex < int(materialTweeners.size())) materialTweeners[tweenerIndex]->StartTween();
}

void MaterialOffset::Start() {
    if (meshes.empty()) return;
    const auto material = meshes.front()->SharedMaterial()->Copy();
    material->SetTextureOffset(map, ChooseOffset());
    for (const auto& mesh : meshes) mesh->SetMaterial(material);
}

Vec2 MaterialOffsetRandom::ChooseOffset() const { return offsets.empty() ? offset : GetRandomItem(offsets); }

}  // namespace velmora::foundation
