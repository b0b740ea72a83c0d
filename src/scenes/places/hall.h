#pragma once

#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/object.h"
#include "scenes/booth/layout.h"

namespace velmora {
class Animator;
}

namespace velmora::scenes {

/// What the hall and the land around it look like, and who is about.
struct Decor {
    Lighting lighting;
    /// The model folders of the building and of what lies outside.
    std::string building;
    std::string outside;
    std::string ambience;
    /// The character theme of the bystanders.
    std::string crowd;

    static Decor Morning();
    static Decor Haunted();
};

struct Bystander {
    layout::Spot spot;
    std::string_view controller;
    /// Picks the face and the clothes.
    int number;
};

/// The empty hall in its landscape, with its light and its murmur.
void AddHall(Object& scene, const Decor& decor);
/// What things land on, inside and out.
void AddFloorCollider(Object& scene);
Animator& AddBystander(Object& scene, const Decor& decor, const Bystander& who);
/// The shops, seats and signs to both sides of a lone booth, with those who wait there. Returns their animators.
std::vector<Ref<Animator>> AddWaitingAreas(Object& scene, const Decor& decor);

}  // namespace velmora::scenes
