// The level record, its properties, the target forwarding and the colour rules.
#include "field/LevelData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/StaticState.h"

std::array<int32_t, LevelData::kMapSize> LevelData::map{};
float LevelData::limitAmount = 40;
int32_t LevelData::levelType = 0;
std::unique_ptr<TargetManager> LevelData::targetManager;
std::map<int32_t, BallColor> LevelData::colorsDict;
int32_t LevelData::colors = 0;
int32_t LevelData::star1 = 0;
int32_t LevelData::star2 = 0;
int32_t LevelData::star3 = 0;
int32_t LevelData::maxCols = 0;
int32_t LevelData::maxRows = 0;
std::array<int32_t, 4> LevelData::powerups{};
std::vector<int32_t> LevelData::randomColors;

namespace {

engine::StaticReset g_reset([] { LevelData::Reset(); });

std::string LowerName(BallColor color) {
    std::string name = LevelData::ConvertEnumToString<BallColor>(static_cast<int32_t>(color));
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// These values repeat the initial ones in the definitions above, so a new field needs its value in
// both places.
void LevelData::Reset() {
    map.fill(0);
    limitAmount = 40;
    levelType = 0;
    targetManager.reset();
    colorsDict.clear();
    colors = 0;
    star1 = star2 = star3 = 0;
    maxCols = maxRows = 0;
    powerups.fill(0);
    randomColors.clear();
}

void LevelData::LimitAmount(float value) {
    // Taking 5 moves from 3 stores 0, not -2.
    limitAmount = value < 0 ? 0 : value;
}

void LevelData::SetTarget(LevelTargetType kind) {
    // Replaces the whole manager, so counts held by the previous one are lost and pointers to it
    // become invalid.
    targetManager = std::make_unique<TargetManager>(kind);
}

LevelTargetType LevelData::GetTarget() {
    return targetManager ? targetManager->GetTarget() : LevelTargetType::RescuePets;
}

bool LevelData::IsTargetCubs() {
    // Differs from GetTarget when no target is set: GetTarget falls back to RescuePets, while this
    // returns false.
    return targetManager && targetManager->GetTarget() == LevelTargetType::RescuePets;
}

int32_t LevelData::GetTargetCount() {
    return targetManager ? targetManager->GetTargetCount() : 0;
}

int32_t LevelData::GetTotalTargetCount() {
    return targetManager ? targetManager->GetTotalTargetCount() : 0;
}

void LevelData::SetTotalTargetCount(int32_t count) {
    if (targetManager) targetManager->SetTotalTargetCount(count);
}

bool LevelData::CheckTargetComplete() {
    // Without a target manager the target never counts as complete.
    return targetManager && targetManager->CheckTargetComplete();
}

void LevelData::AddTargetCount(int32_t inc) {
    if (levelType == 0 && targetManager) targetManager->AddTargetCount(inc);
}

std::vector<BallColor> LevelData::GetItemColor(const ItemKind& kind) {
    return GetItemColor(kind.color);
}

std::vector<BallColor> LevelData::GetItemColor(BallColor color) {
    if (static_cast<int32_t>(color) < 6) return {color};
    const std::string name = LowerName(color);
    std::vector<BallColor> found;
    for (const auto& [word, plain] :
         {std::pair{"blue", BallColor::BLUE}, std::pair{"red", BallColor::RED},
          std::pair{"green", BallColor::GREEN}, std::pair{"yellow", BallColor::YELLOW},
          std::pair{"violet", BallColor::VIOLET}}) {
        // Matches are collected in the order of this list, whatever their order in the name. A
        // value without a member name becomes digits, matches no word and gives an empty result.
        if (name.find(word) != std::string::npos) found.push_back(plain);
    }
    return found;
}

bool LevelData::SameColor(BallColor a, BallColor b) {
    if (a == b) return true;
    const std::string nameA = LowerName(a);
    const std::string nameB = LowerName(b);
    // Containment is tested both ways, so the argument order does not matter: "blue" lies inside
    // "blueered". Two different mixed colours that merely share one colour do not match, since
    // neither full name contains the other.
    return nameA.find(nameB) != std::string::npos || nameB.find(nameA) != std::string::npos;
}
