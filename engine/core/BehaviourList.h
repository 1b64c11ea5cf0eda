#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Behaviour;

namespace detail {

// The behaviours that get per-frame callbacks, sorted by execution order and then creation order.
// The list is only re-sorted when its members change; members may join or leave while it is being
// walked (newcomers are taken in at the next walk, leavers are skipped at once).
class BehaviourList {
public:
    // Execution order, then creation order.
    static int64_t KeyOf(Behaviour& behaviour);

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    size_t size() const { return entries_.size() - holes_ + added_.size(); }

    template <class F>
    void ForEach(F&& call) {
        TakeInNewcomers();
        walking_ = true;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (Behaviour* behaviour = entries_[i].behaviour) call(behaviour);
        }
        walking_ = false;
        CloseHoles();
    }

private:
    struct Entry {
        int64_t key;
        Behaviour* behaviour;
    };
    void TakeInNewcomers();
    void CloseHoles();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    size_t holes_ = 0;
    bool walking_ = false;
};

}  // namespace detail
}  // namespace engine
