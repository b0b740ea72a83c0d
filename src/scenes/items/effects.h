#pragma once

#include "engine/render/particles.h"
#include "items/api/poofables.h"
#include "items/api/respawnable.h"

// Small effects that items, tools and other things share.
namespace velmora::scenes {

/// A little cloud that clears itself away.
ObjectTemplate Puff(float size = 1);

/// What a blow leaves in the air for a moment.
ObjectTemplate HitStars();

/// Lets the object appear and disappear in a puff.
items::SingleScalePoofable& AddPoof(Object& object, float puffSize = 1);

/// Sends the object back when it is let go. It has its GrabInteractable already, and is not tappable yet.
items::Respawnable& AddRespawnOnRelease(Object& object);

/// On a child of its own, and at rest until it is played.
ParticleSystem& AddParticles(Object& parent, ParticleSettings settings, Vec3 position = {}, Quat rotation = {});

ParticleSettings Sparkles(Color color, int count = 14);
ParticleSettings Confetti(int count);
/// Rises from a fire of this radius until it is stopped.
ParticleSettings Flames(float radius);

}  // namespace velmora::scenes
