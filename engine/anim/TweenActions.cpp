/*
 * Turns a table of named parameters into a transform tween. Run splits the action number into a
 * family (what is changed) and a form (how the numbers are meant), works out the end value from
 * the transform as it is at that moment, and hands it to the matching Tweens call. Bad or missing
 * entries fall back to defaults, so a faulty table still gives a tween; only a null transform
 * gives an empty handle.
 */
#include "engine/anim/TweenActions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kDegreesPerTurn = 360.0f;

// What the By form of a family means: an offset, whole turns, or factors.
enum class By { Offset, Turns, Factors };

// What the Move, Rotate and Scale actions work on.
struct Family {
    glm::vec3 (*get)(const Transform&);
    void (*set)(Transform&, const glm::vec3&);
    TweenHandle (*to)(Transform*, const glm::vec3&, float);
    By by;
};

// Run indexes this table by the action number, so the rows must keep the order of TweenAction:
// Move, Rotate, Scale.
const std::array<Family, 3> kFamilies = {{
    {[](const Transform& t) { return t.position(); },
     [](Transform& t, const glm::vec3& v) { t.SetPosition(v); },
     [](Transform* t, const glm::vec3& end, float d) { return Tweens::Move(t, end, d); }, By::Offset},
    {[](const Transform& t) { return t.eulerAngles(); },
     [](Transform& t, const glm::vec3& v) { t.SetEulerAngles(v); },
     [](Transform* t, const glm::vec3& end, float d) { return Tweens::Rotate(t, end, d); }, By::Turns},
    {[](const Transform& t) { return t.localScale(); },
     [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); },
     [](Transform* t, const glm::vec3& end, float d) { return Tweens::Scale(t, end, d); }, By::Factors},
}};

// The five forms every family has, in the order of TweenAction.
enum class Form { Add, By, From, To, Update };

// Lowers names so that they match in any case. The unsigned char matters: std::tolower is
// undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A missing key is normal and gives nothing silently; a value of another type also gives nothing,
// but with a warning.
template <class T>
std::optional<T> Read(const TweenArgs& args, std::string_view key, const char* kind) {
    const auto found = args.find(key);
    if (found == args.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    LogWarning(std::string("A tween action's \"") + std::string(key) + "\" should be " + kind +
               "; it is ignored");
    return std::nullopt;
}

std::optional<float> Number(const TweenArgs& args, std::string_view key) {
    return Read<float>(args, key, "a number");
}

// The table's (x, y, z); an axis it leaves out is `fallback`'s.
glm::vec3 Axes(const TweenArgs& args, const glm::vec3& fallback) {
    return {Number(args, "x").value_or(fallback.x), Number(args, "y").value_or(fallback.y),
            Number(args, "z").value_or(fallback.z)};
}

// The end of the action; for From actions the transform is moved to its start first.
glm::vec3 EndOf(Transform& transform, const Family& family, Form form, const TweenArgs& args) {
    // Read before the From case moves the transform, since that case returns it as the end.
    // Offsets count from this value too, not from where the transform is once a delay has passed.
    const glm::vec3 now = family.get(transform);
    switch (form) {
        case Form::Add:
            return now + Axes(args, glm::vec3(0.0f));
        case Form::By:
            // A y of 0.5 adds 180 degrees; axes left out add 0.
            if (family.by == By::Turns) return now + Axes(args, glm::vec3(0.0f)) * kDegreesPerTurn;
            // Missing axes are factor 1 here, not 0, so they keep their scale: scale 3 with x = 2
            // ends at 6.
            if (family.by == By::Factors) return now * Axes(args, glm::vec3(1.0f));
            return now + Axes(args, glm::vec3(0.0f));
        case Form::From:
            // The jump happens at once, even when the tween has a delay. Axes left out stay where
            // they are.
            family.set(transform, Axes(args, now));
            return now;
        case Form::To:
        case Form::Update:
            break;
    }
    return Axes(args, now);
}

// Looks up a name and parses it. The fallback serves a missing key, a value that is not a string
// and an unknown name; only the missing key goes unlogged.
template <class T>
T Named(const TweenArgs& args, std::string_view key, std::optional<T> (*parse)(std::string_view),
        T fallback) {
    const auto name = Read<std::string>(args, key, "a name");
    if (!name) return fallback;
    if (const auto value = parse(*name)) return *value;
    LogWarning("A tween action's " + std::string(key) + " \"" + *name + "\" is unknown; the default is used");
    return fallback;
}

}  // namespace

TweenHandle TweenActions::Run(Transform* transform, TweenAction action, const TweenArgs& args) {
    if (transform == nullptr) {
        LogWarning("A tween action was asked for no object; nothing runs");
        return {};
    }
    // RotateBy is 6: 6 / 5 = 1 picks the Rotate row and 6 % 5 = 1 the By form. This relies on
    // every family having five forms in the same order.
    const int index = static_cast<int>(action);
    const Family& family = kFamilies[static_cast<size_t>(index / 5)];
    const glm::vec3 end = EndOf(*transform, family, static_cast<Form>(index % 5), args);
    const Looping looping = Named<Looping>(args, "looptype", LoopNamed, {1, TweenLoop::Restart});
    return family.to(transform, end, Number(args, "time").value_or(kDefaultTime))
        .SetDelay(Number(args, "delay").value_or(0.0f))
        .SetEase(Named<Ease>(args, "easetype", EaseNamed, kDefaultEase))
        .SetLoops(looping.loops, looping.type);
}

std::optional<Ease> TweenActions::EaseNamed(std::string_view name) {
    // In the order of Ease, where each curve comes as In, Out and InOut after Linear.
    static constexpr std::array<const char*, 10> kCurves = {"quad", "cubic", "quart", "quint",   "sine",
                                                            "expo", "circ",  "back",  "elastic", "bounce"};
    static constexpr std::array<const char*, 3> kShapes = {"in", "out", "inout"};
    const std::string lower = Lower(name);
    if (lower == "linear") return Ease::Linear;
    for (size_t curve = 0; curve < kCurves.size(); ++curve) {
        for (size_t shape = 0; shape < kShapes.size(); ++shape) {
            // "easeOutCubic" matches curve 1, shape 1, which gives InQuad + 4 = OutCubic. A new
            // curve must be added to Ease and kCurves at the same place.
            if (lower != std::string("ease") + kShapes[shape] + kCurves[curve]) continue;
            return static_cast<Ease>(static_cast<int>(Ease::InQuad) + static_cast<int>(curve * 3 + shape));
        }
    }
    return std::nullopt;
}

std::optional<TweenActions::Looping> TweenActions::LoopNamed(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "none") return Looping{1, TweenLoop::Restart};
    // A count of -1 loops without end; pingpong does too, but runs every second cycle backwards.
    if (lower == "loop") return Looping{-1, TweenLoop::Restart};
    if (lower == "pingpong") return Looping{-1, TweenLoop::Yoyo};
    return std::nullopt;
}

}  // namespace engine
