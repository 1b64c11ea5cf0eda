/*
 * Watches a bubble's height each frame, hands it over once when it passes below the limit, and
 * from then on resets its rotation every frame.
 */
#include "field/Falling.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/mainscript.h"

void Falling::Update() {
    if (!handedOver_ && transform()->position().y < kHandOverHeight) HandOver();
    if (handedOver_) transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Falling::HandOver() {
    handedOver_ = true;
    if (mainscript* field = mainscript::Instance()) {
        field->StartRotate(gameObject());
    } else {
        engine::LogWarning(ToString() + ": no field controller to take the falling bubble into the pot");
    }
    // Physics would otherwise keep moving the bubble against its tween.
    Destroy(GetComponent<engine::Rigidbody2D>());
}
