/*
 * Reads and writes a material's values by name. Getter and setter of a type share one lookup,
 * which returns the field's address or null, so a name added there works for both.
 */
#include "engine/render/material.h"

namespace velmora {
namespace {

// The `auto&` serves constant and changeable materials alike. The return type is spelled out
// because `nullptr` would not deduce to the same type as the addresses.
auto FindColor(auto& material, std::string_view name) -> decltype(&material.color) {
    if (name == "_BaseColor") return &material.color;
    if (name == "_EmissionColor") return &material.emission;
    if (name == "_RimColor") return &material.rimColor;
    return nullptr;
}

auto FindFloat(auto& material, std::string_view name) -> decltype(&material.glow) {
    if (name == "_RimPower") return &material.rimPower;
    if (name == "_Smoothness") return &material.smoothness;
    if (name == "_Glow") return &material.glow;
    if (name == "_ConfirmationProgress") return &material.progress;
    // One axis of the same offset that `SetTextureOffset` replaces whole.
    if (name == "_OffsetX") return &material.textureOffset.x;
    if (name == "_OffsetY") return &material.textureOffset.y;
    return nullptr;
}

template <class T>
std::optional<T> ValueAt(const T* value) {
    // Copies the value, so a caller's result does not follow later changes to the material.
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<Color> Material::GetColor(std::string_view name) const { return ValueAt(FindColor(*this, name)); }
std::optional<float> Material::GetFloat(std::string_view name) const { return ValueAt(FindFloat(*this, name)); }

void Material::SetColor(std::string_view name, Color value) {
    if (Color* field = FindColor(*this, name)) *field = value;
}

void Material::SetFloat(std::string_view name, float value) {
    if (float* field = FindFloat(*this, name)) *field = value;
}

void Material::SetTextureOffset(std::string_view map, Vec2 offset) {
    if (map == "_BaseMap") textureOffset = offset;
}

}  // namespace velmora
