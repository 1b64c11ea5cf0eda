#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ContactPhase.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine::test {

// Writes down every contact callback its object gets: the phase, trigger or solid, the other
// collider's object and, for solid contacts, the Collision2D as it came.
class ContactLog : public Behaviour {
public:
    struct Entry {
        ContactPhase phase;
        bool trigger;
        std::string other;
        Collision2D collision;
    };

    std::vector<Entry> entries;

    // The phases reported with `other`, runs of stays folded into one.
    std::vector<ContactPhase> PhasesWith(const std::string& other) const {
        std::vector<ContactPhase> phases;
        for (const Entry& e : entries) {
            if (e.other != other) continue;
            if (e.phase == ContactPhase::Stay && !phases.empty() && phases.back() == ContactPhase::Stay)
                continue;
            phases.push_back(e.phase);
        }
        return phases;
    }

protected:
    void OnTriggerEnter2D(Collider2D* other) override { Trigger(ContactPhase::Enter, other); }
    void OnTriggerStay2D(Collider2D* other) override { Trigger(ContactPhase::Stay, other); }
    void OnTriggerExit2D(Collider2D* other) override { Trigger(ContactPhase::Exit, other); }
    void OnCollisionEnter2D(Collision2D* c) override { Solid(ContactPhase::Enter, c); }
    void OnCollisionStay2D(Collision2D* c) override { Solid(ContactPhase::Stay, c); }
    void OnCollisionExit2D(Collision2D* c) override { Solid(ContactPhase::Exit, c); }

private:
    void Trigger(ContactPhase phase, Collider2D* other) {
        entries.push_back({phase, true, other->name(), {}});
    }
    void Solid(ContactPhase phase, Collision2D* c) {
        entries.push_back({phase, false, c->collider->name(), *c});
    }
};

}  // namespace engine::test
