/*
 * Converts vectors and poses between the engine's types and Bullet's, with a pose crossing as
 * position and rotation only.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

// For this folder's sources only.
namespace velmora {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat& rotation = pose.rotation;
    // Bullet's quaternion takes w last.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // Quat takes w first; mixing up the orders would still compile but give another rotation.
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

}  // namespace velmora
