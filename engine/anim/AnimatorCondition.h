#pragma once

#include <string>

namespace engine {

// One test of an animator parameter that a transition needs. A trigger passes while it is set and is
// used up when the transition is taken.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.f;

    // A set trigger or a true bool.
    static AnimatorCondition If(std::string parameter) { return {std::move(parameter), Mode::If, 0.f}; }
    static AnimatorCondition IfNot(std::string parameter) { return {std::move(parameter), Mode::IfNot, 0.f}; }
    static AnimatorCondition Greater(std::string parameter, float value) {
        return {std::move(parameter), Mode::Greater, value};
    }
    static AnimatorCondition Less(std::string parameter, float value) {
        return {std::move(parameter), Mode::Less, value};
    }
    static AnimatorCondition Equals(std::string parameter, int value) {
        return {std::move(parameter), Mode::Equals, static_cast<float>(value)};
    }
    static AnimatorCondition NotEqual(std::string parameter, int value) {
        return {std::move(parameter), Mode::NotEqual, static_cast<float>(value)};
    }
};

}  // namespace engine
