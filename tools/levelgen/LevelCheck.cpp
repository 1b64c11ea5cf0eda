/*
 * Feeds a built level's text to the game's own reader and compares the outcome with the BuiltLevel
 * it came from. The reader fills the static LevelData record, so the checks read shared state and
 * a call replaces whatever level was there before. A failed check does not stop the later ones,
 * since Expect only appends a line, so one run reports all mismatches together.
 */
#include "LevelCheck.h"

#include "LevelCurve.h"
#include "engine/core/Log.h"
#include "field/LevelData.h"

namespace {

void Expect(bool holds, const std::string& what, std::string& problems) {
    if (!holds) problems += what + "\n";
}

}  // namespace

std::string CheckBuiltLevel(const BuiltLevel& level) {
    // The capture has to exist before the read, or the messages of the read would not be counted.
    engine::logging::Capture log;
    const bool read = LevelData::ProcessGameDataFromString(level.text);
    std::string problems;
    Expect(read, "the text does not read", problems);
    Expect(log.Count(engine::LogLevel::Warning) == 0, "reading it logs warnings or errors", problems);
    Expect(LevelData::maxCols == LevelData::kColumns, "SIZE does not give 11 columns", problems);
    // SIZE may give more rows than the field uses, but never more than the record can hold.
    Expect(LevelData::maxRows >= level.rows && LevelData::maxRows <= LevelData::kRows,
           "SIZE rows do not hold the field", problems);
    Expect(LevelData::colorsDict.size() == level.colours.size(),
           "the colour table does not hold COLOR LIMIT colours", problems);
    Expect(LevelData::colors == static_cast<int>(level.colours.size()), "COLOR LIMIT is not the colour count",
           problems);
    Expect(LevelData::GetTarget() == level.target, "MODE is not the target", problems);
    Expect(LevelData::LevelType() == LevelCurve::Complete(level.target), "COMPLETE cannot declare the win",
           problems);
    Expect(static_cast<int>(LevelData::LimitAmount()) == level.moves, "LIMIT is not the moves", problems);
    Expect(LevelData::star1 > 0 && LevelData::star1 < LevelData::star2 && LevelData::star2 < LevelData::star3,
           "star thresholds do not rise", problems);
    // What the target total must be depends on the mode; a Top level has no total checked here.
    switch (level.target) {
        case LevelTargetType::RescuePets:
            Expect(level.pets > 0 && LevelData::GetTotalTargetCount() == level.pets,
                   "the pet count is not the target total", problems);
            break;
        case LevelTargetType::Round:
            Expect(LevelData::GetTotalTargetCount() == 1, "a Round target total is not 1", problems);
            break;
        case LevelTargetType::Top:
            break;
    }
    Expect(!LevelData::CheckTargetComplete(), "the target is complete before the first shot", problems);
    return problems;
}
