#pragma once

#include "engine/core/math.h"

class btTransform;
class btVector3;

// Between our geometry and Bullet's. Private to this folder.
namespace velmora {

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace velmora
