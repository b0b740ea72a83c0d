#pragma once

#include "engine/scene/object.h"

// Each gives the item a button that shows while it is held, but not in training. Add the behaviour it drives first.
// What is aimed needs an attach point whose +Z is the muzzle's direction.
namespace velmora::scenes {

void AddFeedAction(Object& food);
void AddBlasterAction(Object& blaster);
void AddTaserAction(Object& taser);
void AddSprayAction(Object& spray);
/// The item stands upright for the swing if its own +Y is its length; otherwise give its turn.
void AddSwingAction(Object& item, Quat turn = {});
/// `speed` is in metres a second.
void AddThrowAction(Object& item, float speed = 10);

}  // namespace velmora::scenes
