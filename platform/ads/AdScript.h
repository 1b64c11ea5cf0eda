#pragma once

#include <optional>
#include <string_view>

// How the offline ad network behaves, for tests and for trying the game's advertising flows:
// - Ready: every advertisement loads and a rewarded video is watched to the end;
// - None: nothing ever finishes loading;
// - Fail: every load fails;
// - Skip: rewarded videos are skipped;
// - Duplicate: a watched rewarded video reports "completed" twice.
enum class AdScript { Ready, None, Fail, Skip, Duplicate };

// "ready", "none", "fail", "skip" or "duplicate"; none for anything else.
inline std::optional<AdScript> ParseAdScript(std::string_view text) {
    if (text == "ready") return AdScript::Ready;
    if (text == "none") return AdScript::None;
    if (text == "fail") return AdScript::Fail;
    if (text == "skip") return AdScript::Skip;
    if (text == "duplicate") return AdScript::Duplicate;
    return std::nullopt;
}
