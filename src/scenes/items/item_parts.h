#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "foundation/audio/interaction_sounds.h"
#include "items/api/item_controller.h"
#include "items/api/respawnable.h"

namespace velmora::scenes {

/// What everything that is taken with a tap is made of, be it a passenger's item or a tool.
struct ItemParts {
    Object& root;
    /// The child that shows the model, with its anchors below it.
    Object& visual;
    /// The model's.
    Bounds bounds;
    RigidBody& body;
    GrabInteractable& grab;
    items::Respawnable& respawnable;
    items::AbstractItemController& controller;
    foundation::XRInteractableAudioView& sounds;

    /// Its +Z is the way the thing sprays, shoots or shines. A model that names none has it at its +X end.
    Object& Muzzle() const;
    /// Has it held by its grip, with the muzzle pointing away from the hand.
    void HoldLikeAGun() const;
    /// A sequence of this one sound.
    foundation::SoundSequence Sound(std::string_view key) const;
};

/// The muzzle of a model shown by `visual`, as ItemParts::Muzzle finds or makes it.
Object& MuzzleOf(Object& visual, const Bounds& bounds);

/// It has no collider yet, and is not yet tappable.
ItemParts AddItemParts(Object& root, const std::string& model);

/// Sounds at each value of the stream.
void PlayOn(Object& object, const Observable<Unit>& cue, std::string_view soundKey);

/// A jet from the muzzle. It starts fine, since it may start a hand's breadth from the lens.
ParticleSettings Jet(std::vector<Color> colors, float speed, float finalSize);

}  // namespace velmora::scenes
