/*
 * Converts between the engine's and Bullet's types component by component, without changing units
 * or axes.
 */
#include "engine/physics/bullet_math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace plume::bullet {

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Bullet's constructor takes w last.
btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// GLM's constructor takes w first, so the order differs from the way out.
Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace plume::bullet
