#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"

namespace engine {

class Collider2D;
class Collision2D;
namespace detail {
class BehaviourList;
class DestroyQueue;
class Lifecycle;
class RoutineScheduler;
struct RoutineState;
}  // namespace detail

// A component with an enabled flag and the engine's callbacks. The engine calls:
//  - Awake once, when the object is first active (inside Instantiate, AddComponent or SetActive);
//  - OnEnable / OnDisable each time the behaviour becomes enabled on an active object and stops being;
//  - Start once, in the frame after, before the first Update (so creating code can configure it);
//  - FixedUpdate, Update, LateUpdate while enabled and active, by ExecutionOrder, then creation order;
//  - OnDestroy when it goes (if it ever woke);
//  - the application and contact callbacks while enabled and active.
// A failure thrown from a callback is logged and ends only that callback.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Disabling stops the per-frame callbacks (OnDisable runs) but not the routines.
    void SetEnabled(bool enabled);
    // Enabled, awake and on an active object: OnEnable has run and OnDisable not since.
    bool isActiveAndEnabled() const { return onEnabled_; }

    // Runs the routine's first step now, then resumes it as it asks. The routine belongs to this
    // behaviour: it stops when the object is deactivated or destroyed (not when the behaviour is
    // only disabled). On an inactive object it logs an error and does not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Per-frame callbacks of behaviours with a lower order run first (default 0).
    virtual int ExecutionOrder() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default bodies tell the frame that the class has no such callback, so it is skipped from
    // then on; an override should not call them.
    virtual void FixedUpdate() { unused_ |= kFixedUpdate; }
    virtual void Update() { unused_ |= kUpdate; }
    virtual void LateUpdate() { unused_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D* /*collision*/) {}
    virtual void OnCollisionStay2D(Collision2D* /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D* /*collision*/) {}

private:
    friend class GameObject;
    friend class detail::BehaviourList;
    friend class detail::DestroyQueue;
    friend class detail::Lifecycle;
    friend class detail::RoutineScheduler;

    enum : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    bool enabled_ = true;
    bool awake_ = false;
    bool onEnabled_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool listed_ = false;
    uint8_t unused_ = 0;
    // Sort key in the per-frame list: execution order, then creation order.
    int64_t frameKey_ = 0;
    std::vector<detail::RoutineState*> routines_;
};

}  // namespace engine
