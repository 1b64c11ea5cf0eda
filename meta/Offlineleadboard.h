#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The player's best score of the open level, in the view's one slot ("Slot/Score"); "0" while the
// level has none. The slot is emptied when the view hides.
class Offlineleadboard : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* FindLabel() const;
};
