/*
 * Converts vectors and poses to Bullet's types and back, out of line, so that users of the header
 * need only Bullet's forward declarations.
 */
#include "engine/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

namespace velmora {

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

btTransform ToBullet(const Pose& pose) {
    const Quat& rotation = pose.rotation;
    // Here w goes last.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // Here w goes first, unlike in Bullet's own constructor.
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

}  // namespace velmora
