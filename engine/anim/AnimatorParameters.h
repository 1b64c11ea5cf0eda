#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// The named values of an animator, declared by the scene builder with a type and a default. Reading or
// writing a name that is not declared, or as another type, logs a warning and changes nothing.
class AnimatorParameters {
public:
    // `owner` names the animator in warnings.
    explicit AnimatorParameters(std::string owner = "animator") : owner_(std::move(owner)) {}
    void SetOwner(std::string owner) { owner_ = std::move(owner); }
    const std::string& owner() const { return owner_; }

    void Add(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    bool Has(std::string_view name) const { return values_.contains(name); }

    void SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1.f); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 0.f); }
    void SetBool(std::string_view name, bool value) {
        Set(name, AnimatorParameterType::Bool, value ? 1.f : 0.f);
    }
    void SetInteger(std::string_view name, int value) {
        Set(name, AnimatorParameterType::Int, static_cast<float>(value));
    }
    void SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }

    bool GetBool(std::string_view name) const { return Get(name, AnimatorParameterType::Bool) != 0.f; }
    int GetInteger(std::string_view name) const {
        return static_cast<int>(Get(name, AnimatorParameterType::Int));
    }
    float GetFloat(std::string_view name) const { return Get(name, AnimatorParameterType::Float); }

    // Whether a condition holds now; a condition on an undeclared parameter never holds.
    bool Holds(const AnimatorCondition& condition) const;
    // Clears the triggers among a transition's conditions, once it is taken.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    // Every value back to its default (triggers unset).
    void ResetToDefaults();

private:
    struct Value {
        AnimatorParameterType type;
        float value;
        float defaultValue;
    };

    void Set(std::string_view name, AnimatorParameterType type, float value);
    float Get(std::string_view name, AnimatorParameterType type) const;
    const Value* Find(std::string_view name, AnimatorParameterType type) const;

    std::string owner_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
