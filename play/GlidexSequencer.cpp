/*
 * Links each step to its follower and begins the first; an empty entry ends the chain there.
 */
#include "play/GlidexSequencer.h"

#include "play/GlidexAnimation.h"

void GlidexSequencer::Start() {
    for (size_t i = 0; i + 1 < sequence.size(); ++i) {
        if (sequence[i]) sequence[i]->SetOnComplete(sequence[i + 1].Get());
    }
    if (!sequence.empty() && sequence.front()) sequence.front()->Begin();
}
