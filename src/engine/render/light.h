#pragma once

#include "engine/render/scenery.h"
#include "engine/scene/component.h"

namespace velmora {

/// Sets the sun, the ambient light and the sky. The newest one running holds; with none, Lighting's defaults do.
class Daylight final : public Component {
public:
    explicit Daylight(const Lighting& lighting = {}) : lighting(lighting) {}

    Lighting lighting;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A lamp that casts no shadow. A camera sees the four nearest.
class Light final : public Component {
public:
    explicit Light(Color color = {}, float range = 5) : color(color), range(range) {}

    Color color;
    float intensity = 1;
    /// The metres at which it has faded out.
    float range;
    /// When set it is a cone along the object's +Z, this many degrees across.
    std::optional<float> spotAngle;

    Lamp CurrentLamp() const {
        return {GetObject().Position(), GetObject().Forward(), color, intensity, range, spotAngle};
    }

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace velmora
