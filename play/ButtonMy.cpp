#include "play/ButtonMy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "field/EnumNames.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "play/mainscript.h"

void ButtonMy::Start() {
    btnSwitch = GetComponent<engine::Button>();
    if (engine::Button* button = btnSwitch.Get())
        button->onClick.AddListener([self = engine::Ref<ButtonMy>(this)] {
            if (ButtonMy* swap = self.Get()) swap->OnClick();
        });
}

void ButtonMy::OnClick() {
    const GameState status = mainscript::CurrentStatus();
    // A guide step pointing at the button lets the swap through.
    if (status != GameState::Playing && !GuideManagers::Guiding()) {
        const auto name = EnumMemberName<GameState>(static_cast<int32_t>(status));
        engine::Log("Game Status: " + std::string(name.value_or(std::to_string(static_cast<int32_t>(status)))));
        return;
    }
    // No swap while a boost is being launched.
    const InitScript* store = InitScript::Instance.Get();
    if (store && store->BoostActivated) return;
    if (mainscript* controller = mainscript::Instance()) controller->ChangeBoost();
}
