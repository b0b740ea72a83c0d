#pragma once

#include <optional>

#include "engine/core/color.h"

namespace velmora {

/// The sun, the ambient light and the sky. The defaults are a bright morning, in which a surface that faces the sun
/// shows about the colour it was given.
struct Lighting {
    /// The way the light travels.
    Vec3 sunDirection{-0.5f, -0.78f, 0.38f};
    Color sunColor = Color::Hex(0xFFF0D4);
    float sunIntensity = 0.52f;

    /// What lights a surface that looks up, and one that looks down.
    Color ambientAbove = Color::Hex(0xC0CDDF);
    Color ambientBelow = Color::Hex(0xB4B2B2);

    Color zenith = Color::Hex(0x4FA8EC);
    Color horizon = Color::Hex(0xD5ECFA);
    /// At this many metres a thing has faded halfway into the horizon.
    float hazeDistance = 300;

    /// Shadows fall within this many metres of a point ahead of the main camera, or of `shadowCenter`.
    /// The smaller it is, the finer they are.
    float shadowRadius = 10;
    std::optional<Vec3> shadowCenter;

    /// Even, neutral light from over the left shoulder of a viewer turned this way: for portraits and icons.
    static Lighting Studio(Quat viewer) {
        return {.sunDirection = viewer * Vec3(0.45f, -0.6f, 0.66f),
                .sunColor = Color::Hex(0xFFF6E8),
                .sunIntensity = 0.6f,
                .ambientAbove = Color::Hex(0xC4C9D6),
                .ambientBelow = Color::Hex(0xA4A0A2),
                .hazeDistance = 1e6f};
    }
};

}  // namespace velmora
