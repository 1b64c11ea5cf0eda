#include "field/bouncer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "play/mainscript.h"

void bouncer::Start() {
    targetPrepare = transform()->position();
    engine::Camera* camera = engine::Camera::main();
    if (mainscript* controller = camera ? camera->GetComponent<mainscript>() : nullptr) {
        isPaused = controller->isPaused;
        gameOverBorder = controller->gameOverBorder;
    }
}
