/*
 * Stores every parameter as a float beside its type and default, so one map serves triggers,
 * bools, ints and floats. The typed setters and getters go through Find, which checks name and
 * type and warns on a mismatch. Holds and ConsumeTriggers look names up directly and stay silent.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "parameter";
}

}  // namespace

// Declaring a name again replaces its type, default and current value. A trigger's default is
// forced to 0, so a reset leaves it unset.
void AnimatorParameters::Add(std::string name, AnimatorParameterType type, float defaultValue) {
    if (type == AnimatorParameterType::Trigger) defaultValue = 0.f;
    values_.insert_or_assign(std::move(name), Value{type, defaultValue, defaultValue});
}

const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name,
                                                          AnimatorParameterType type) const {
    auto it = values_.find(name);
    if (it != values_.end() && it->second.type == type) return &it->second;
    LogWarning(owner_ + " has no " + TypeName(type) + " parameter '" + std::string(name) + "'");
    return nullptr;
}

void AnimatorParameters::Set(std::string_view name, AnimatorParameterType type, float value) {
    // Find returns a const pointer, so the entry is looked up again to write to it.
    if (Find(name, type)) values_.find(name)->second.value = value;
}

float AnimatorParameters::Get(std::string_view name, AnimatorParameterType type) const {
    const Value* found = Find(name, type);
    return found ? found->value : 0.f;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    auto it = values_.find(condition.parameter);
    // Comes before the mode is looked at, so even IfNot and NotEqual fail on an undeclared name.
    if (it == values_.end()) return false;
    const float value = it->second.value;
    using Mode = AnimatorCondition::Mode;
    switch (condition.mode) {
        case Mode::If:
            return value != 0.f;
        case Mode::IfNot:
            return value == 0.f;
        case Mode::Greater:
            return value > condition.threshold;
        case Mode::Less:
            return value < condition.threshold;
        case Mode::Equals:
            // Exact comparison suits ints held as floats, which are exact up to 16777216.
            return value == condition.threshold;
        case Mode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const auto& condition : conditions) {
        auto it = values_.find(condition.parameter);
        // Bools and numbers keep their values, so a transition that tests them can pass again
        // later.
        if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.f;
    }
}

void AnimatorParameters::ResetToDefaults() {
    for (auto& [name, entry] : values_)
        entry.value = entry.defaultValue;
}

}  // namespace engine
