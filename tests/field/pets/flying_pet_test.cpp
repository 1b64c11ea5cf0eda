#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "tests/support/PlayTest.h"

namespace engine::test {
namespace {

using FlyingPetTest = PlayTest;

// A popped pet bubble sends its flying pet to the scene's target icon: both must be there.
TEST_F(FlyingPetTest, BubblesKnowTheirFlyingPetAndTheSceneHasItsTarget) {
    PlayShippedLevel(1);
    StepFrames(1);
    EXPECT_NE(GameObject::Find("Target_Icon"), nullptr);
    GameObject* bubble = Object::Instantiate(Resources::LoadTemplate(Templates::kBall), glm::vec3(0.f),
                                             glm::quat(1.f, 0.f, 0.f, 0.f));
    const std::string& pet = bubble->GetComponent<Ball>()->cubAnimObj;
    ASSERT_FALSE(pet.empty());
    EXPECT_NE(Resources::LoadTemplate(pet), nullptr);
}

}  // namespace
}  // namespace engine::test
