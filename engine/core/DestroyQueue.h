#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Object;

namespace detail {

// Destroys objects: the requests of Destroy (taken at the end of the frame once their delay has
// passed) and the immediate ones. A destroyed object gets OnDisable and OnDestroy, leaves the
// hierarchy and its Refs read null at once; its memory is kept until the frame has ended, so code
// still running inside it finishes safely.
class DestroyQueue {
public:
    DestroyQueue() = default;
    DestroyQueue(const DestroyQueue&) = delete;
    DestroyQueue& operator=(const DestroyQueue&) = delete;

    void Request(Object& object, float delay);
    // Whether some Destroy with no delay is waiting for the end of the frame.
    bool HasImmediate() const { return immediate_ > 0; }
    // End of frame: every request whose time has come, including those made meanwhile.
    void ProcessDue();

    void DestroyNow(Object& object);
    // Whole hierarchies at once: OnDisable on all of them, then OnDestroy on all, then removal.
    void DestroyHierarchies(const std::vector<GameObject*>& roots);
    // An object that left the scene another way (a replaced transform): its Refs read null from now
    // on, its memory goes with the destroyed objects'.
    void Bury(std::unique_ptr<Object> object);
    void FreeMemory();

private:
    struct Pending {
        Ref<Object> target;
        double due;
        bool immediate;
    };
    void DestroyComponent(Component& component);
    static std::vector<GameObject*> Doomed(const std::vector<Ref<GameObject>>& roots);
    static void SendDisableAndDestroy(const std::vector<GameObject*>& objects);
    // Out of their parents' lists of children (or the roots), unless the parent goes too.
    static void LeaveHierarchy(const std::vector<GameObject*>& going);
    void Remove(const std::vector<GameObject*>& going);

    std::vector<Pending> requests_;
    std::vector<Pending> due_;
    int immediate_ = 0;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace detail
}  // namespace engine
