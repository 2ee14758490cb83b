#pragma once

#include "engine/core/math.h"

class btQuaternion;
class btTransform;
class btVector3;

// The physics' own conversions between our vectors and the solver's, for the files that wrap it.
namespace plume::bullet {

btVector3 ToBullet(Vec3 vector);
btQuaternion ToBullet(Quat rotation);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& vector);
Quat FromBullet(const btQuaternion& rotation);

}  // namespace plume::bullet
