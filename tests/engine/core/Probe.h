#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::test {

// What the probes of one test heard, in order: "object:Callback".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A behaviour that writes every callback it gets into the journal, and runs the hook set for that
// callback (if any) after writing.
class Probe : public Behaviour {
public:
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("OnApplicationQuit", nullptr); }

private:
    void Note(const std::string& callback, const std::function<void(Probe&)>& hook) {
        Journal().push_back(name() + ":" + callback);
        if (hook) hook(*this);
    }
};

// A probe that runs before the default order.
class EarlyProbe : public Probe {
public:
    int ExecutionOrder() const override { return -10; }
};

// The journal lines that start with `prefix` (one object's), or those that end with `suffix`.
inline std::vector<std::string> Lines(const std::string& prefix = "", const std::string& suffix = "") {
    std::vector<std::string> found;
    for (const auto& line : Journal()) {
        const bool starts = line.compare(0, prefix.size(), prefix) == 0;
        const bool ends = line.size() >= suffix.size() &&
                          line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (starts && ends) found.push_back(line);
    }
    return found;
}

// A new active object with a probe on it.
inline Probe* AddProbe(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Probe>();
}

}  // namespace engine::test
