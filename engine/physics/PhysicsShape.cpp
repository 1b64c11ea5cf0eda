#include "engine/physics/PhysicsShape.h"

#include <box2d/b2_fixture.h>

namespace engine {

PhysicsShape* PhysicsShape::Of(const b2Fixture* fixture) {
    // Box2D 2.4 reads user data only through a non-const fixture; reading it changes nothing.
    return reinterpret_cast<PhysicsShape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace engine
