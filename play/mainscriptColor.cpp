// The field controller's colour effects: colour absorbers taking the colour of a destroyed neighbour,
// the magic boost's recolouring and the colour-changing bubbles' step to their next colour.
#include <algorithm>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/ItemKind.h"
#include "field/KindTable.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "play/DelayDestroy.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

constexpr float kBetweenAbsorbers = 0.05f;
constexpr float kBeforeAbsorberGroups = 0.4f;
// Greatest distance between centres, in world units, at which a bubble counts as touching an
// absorber; exactly 0.9 still counts.
constexpr float kAbsorberReach = 0.9f;
// The group size includes the absorber itself, so an absorber with one touching bubble (2) stays
// and one with two (3) goes.
constexpr size_t kAbsorberGroupAbove = 2;
constexpr float kBeforeSettling = 0.01f;
constexpr float kColorFxScale = 0.07f;
constexpr float kBetweenMagicRows = 0.15f;
constexpr int kFirstColour = static_cast<int>(BallColor::BLUE);
constexpr int kLastColour = static_cast<int>(BallColor::YELLOW);
// With fewer than two field colours there is nothing different to change to, so the magic boost
// and the colour step both give up below this.
constexpr size_t kFewestFieldColours = 2;
const char* const kAbsorberCloud = "yun_rongse";

using BallList = std::vector<engine::Ref<Ball>>;

// A null kind is of no type, so callers may pass a bubble's kind unchecked.
bool IsType(const ItemKind* kind, BallItemType type) {
    return kind && kind->itemType == type;
}

void AddOnce(BallList& list, Ball* ball) {
    if (!mainscript::findInArray(list, ball)) list.emplace_back(ball);
}

// Compares the values of the dictionary; its keys play no part.
bool InFieldColours(BallColor color) {
    const auto& colours = mainscript::colorsDict;
    return std::any_of(colours.begin(), colours.end(),
                       [color](const auto& entry) { return entry.second == color; });
}

// The first kind of the table with this type, cover and colour; none when the table has no such kind.
const ItemKind* KindOf(BallItemType type, BreakType cover, BallColor color) {
    for (const ItemKind& kind : KindTable::Current()) {
        if (kind.itemType == type && kind.breakType == cover && kind.color == color) return &kind;
    }
    return nullptr;
}

// Depth first: a child is tested before its own descendants, and the parent itself is not tested.
// The parent must not be null.
engine::Transform* FindDescendant(engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

// An empty path counts as a missing template and is not looked up. Either way the failure is
// logged and null returned, so callers test the result before instantiating.
const engine::Template* LoadEffect(const std::string& path) {
    const engine::Template* effect = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    if (!effect) engine::LogError("The field controller has no colour effect template \"" + path + "\"");
    return effect;
}

// The bubbles of the magic boost's colour, by field row in the order the rows are met.
class RowsInOrder {
public:
    void Add(Ball* ball) {
        const Square* cell = ball->square();
        // A bubble without a cell has no row to be listed under, so the boost leaves it as it is.
        if (!cell) return;
        auto row = std::find_if(rows_.begin(), rows_.end(),
                                [cell](const auto& entry) { return entry.first == cell->row; });
        // A vector with a linear search keeps the rows in the order they were met, which a sorted
        // map would lose: bubbles from rows 7, 7, 6 give the row 7 group first, then row 6.
        if (row == rows_.end()) row = rows_.insert(rows_.end(), {cell->row, {}});
        row->second.emplace_back(ball);
    }
    const std::vector<std::pair<int, BallList>>& rows() const { return rows_; }

private:
    std::vector<std::pair<int, BallList>> rows_;
};

// Gives one bubble the magic boost's colour: a colour-changing bubble or a bat takes its own type's kind
// of the colour, a plain or ice-covered bubble is recoloured by its colour switcher, any other kind is
// left. Only a recoloured bubble shows the sparkle.
void RecolourForMagic(Ball& ball, BallColor color, const engine::Template* effect) {
    const ItemKind* kind = ball.itemKind();
    const bool iced = kind->breakType == BreakType::Ice;
    // Ice is ruled out first, so a colour-changing bubble or a bat under ice goes to its colour
    // switcher instead of the kind table.
    if (!iced && (IsType(kind, BallItemType::ChangeColor) || IsType(kind, BallItemType::FlyBall))) {
        ball.itemKind(KindOf(kind->itemType, kind->breakType, color));
    } else if (iced || IsType(kind, BallItemType::Simple)) {
        if (auto* switcher = ball.GetComponent<ColorManager>()) switcher->SetColor(&ball, color);
    } else {
        return;
    }
    if (effect)
        engine::Object::Instantiate(effect, ball.transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

// RemoveDestroyedBall calls this for a bubble that was not destroyed by a power. The bubble must
// still have its kind and cell, because the colour and the neighbours are read from them. The
// records wait in effectedBalls until EffectColor uses them.
void mainscript::CheckEffecedBall(Ball* ball) {
    if (!ball || !ball->itemKind()) return;
    const BallColor color = ball->itemKind()->color;
    for (Ball* near : GetAroundBalls(ball, 1)) {
        if (!IsType(near->itemKind(), BallItemType::EffectColor)) continue;
        // The first colour recorded stands: an absorber beside a blue and then a yellow destroyed
        // bubble takes blue.
        const bool recorded = std::any_of(effectedBalls.begin(), effectedBalls.end(),
                                          [near](const EffectedBall& entry) { return entry.ball == near; });
        if (!recorded) effectedBalls.push_back({near, color});
    }
}

// Runs when the table of awaited bubbles has emptied. It recolours the recorded absorbers, then
// either destroys the groups they now complete, which leads to another run, or settles the field
// and reports that the destruction is over.
engine::Routine mainscript::EffectColor() {
    // By index: a destruction running meanwhile may record more absorbers.
    for (size_t i = 0; i < effectedBalls.size(); ++i) {
        // A copy, because a record added during the wait below can move the vector's storage.
        const EffectedBall record = effectedBalls[i];
        Ball* absorber = record.ball.Get();
        // An absorber that is gone or carries the colour boost is passed over without using up a
        // pause.
        if (!absorber || absorber->colorBoost) continue;
        if (engine::Transform* cloud = FindDescendant(absorber->transform(), kAbsorberCloud))
            engine::Object::Destroy(cloud->gameObject());
        StartRoutine(ChangeBallColor(record.ball, record.color));
        co_await engine::WaitSeconds(kBetweenAbsorbers);
    }
    // ChangeBallColor runs in routines of its own that are not awaited here. The groups below
    // depend on the absorbers' new colours, so this pause comes before they are collected.
    if (!effectedBalls.empty()) co_await engine::WaitSeconds(kBeforeAbsorberGroups);
    BallList doomed;
    for (const EffectedBall& record : effectedBalls) {
        Ball* absorber = record.ball.Get();
        if (!absorber) continue;
        const BallList group = AbsorberGroup(*absorber);
        if (group.size() <= kAbsorberGroupAbove) continue;
        // Two absorbers can share members, so the groups are merged with each bubble listed once.
        for (const auto& member : group)
            AddOnce(doomed, member.Get());
    }
    // Cleared before the destruction starts, because that destruction records absorbers of its own
    // and the next run must see only those.
    effectedBalls.clear();
    if (!doomed.empty()) {
        // Entered in the table as not destroyed by a power, so these bubbles can colour further
        // absorbers in turn. Ice-covered members are not entered.
        AbouteToDestroy(doomed, false);
        // The emptied table restarts this routine. When none of the group could be entered (each was
        // entered before and stayed), the destruction's end restarts it instead.
        std::function<void()> restart;
        if (allToDestroyBalls.empty()) restart = [this] { StartRoutine(EffectColor()); };
        StartRoutine(DestroyCor(std::move(doomed), false, std::move(restart)));
        // Settling is left to the restarted run, so a chain of absorber groups settles the field
        // once, after its last group.
        co_return;
    }
    co_await engine::WaitSeconds(kBeforeSettling);
    // The field must finish settling before the end of the destruction is announced.
    co_await SettleField();
    OnDestroyedBallsEmpty();
}

// The bubbles of the absorber's colour touching it, each with the same-colour flood beyond it, and the
// absorber itself.
BallList mainscript::AbsorberGroup(Ball& absorber) const {
    const BallColor color = absorber.itemKind() ? absorber.itemKind()->color : BallColor{};
    const glm::vec3 at = absorber.transform()->position();
    BallList group;
    for (Ball* candidate : FindBallsByColor(color)) {
        const float apart = glm::distance(candidate->transform()->position(), at);
        // Distance 0 is the absorber itself, which is added after the loop.
        if (apart <= 0.0f || apart > kAbsorberReach) continue;
        AddOnce(group, candidate);
        if (auto* companion = candidate->GetComponent<bouncer>())
            companion->checkNextNearestColor(group, 0, color, false);
    }
    // The flood may already have come back to the absorber, so it is added only if it is not yet
    // listed.
    AddOnce(group, &absorber);
    return group;
}

// The absorber is held by reference and looked up again after the wait, since it may be destroyed
// while its flash plays.
engine::Routine mainscript::ChangeBallColor(engine::Ref<Ball> ball, BallColor color) {
    const std::vector<BallColor> singles = LevelData::GetItemColor(color);
    if (singles.empty() || !ball) co_return;
    // A colour that stands for several single colours is reduced to the first of them.
    const BallColor single = singles.front();
    float delay = 0.0f;
    // Turns the colour into a zero-based index, the first colour giving 0. A colour below the
    // first gives a negative number that becomes a huge size_t, so the one check against the size
    // catches both ends.
    const auto slot = static_cast<size_t>(static_cast<int>(single) - kFirstColour);
    if (slot >= effectedColorFx.size()) co_return;
    if (const engine::Template* effect = LoadEffect(effectedColorFx[slot])) {
        engine::GameObject* flash = engine::Object::Instantiate(effect, ball->transform());
        flash->transform()->SetLocalPosition(glm::vec3(0.0f));
        flash->transform()->SetLocalScale(glm::vec3(kColorFxScale));
        // The colour changes when the flash's own timer runs out; without a template or a timer
        // the delay stays 0.
        if (const auto* timer = flash->GetComponent<DelayDestroy>()) delay = timer->delay;
    }
    co_await engine::WaitSeconds(delay);
    if (Ball* still = ball.Get()) {
        if (auto* switcher = still->GetComponent<ColorManager>()) switcher->SetColor(single);
    }
}

bool mainscript::ColorComparision(const Ball* ball, BallColor color) const {
    return ball && ball->itemKind() && LevelData::SameColor(ball->itemKind()->color, color);
}

// Searches the whole scene by tag. The result holds raw pointers, so use it before the next wait.
// The colour test comes first because it also rejects a null bubble.
std::vector<Ball*> mainscript::FindBallsByColor(BallColor color) const {
    std::vector<Ball*> found;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Ball")) {
        Ball* ball = object->GetComponent<Ball>();
        if (ColorComparision(ball, color) && ball->JoinsColorGroups()) found.push_back(ball);
    }
    return found;
}

// Ice is accepted whatever lies under it, and a colour-changing bubble whatever its colour; only
// plain bubbles and bats are refused for being unbreakable.
bool mainscript::MagicBoostTakes(const Ball* aimed) {
    const ItemKind* kind = aimed ? aimed->itemKind() : nullptr;
    if (!kind) return false;
    const bool plainOrBat = IsType(kind, BallItemType::Simple) || IsType(kind, BallItemType::FlyBall);
    return (plainOrBat && kind->color != BallColor::Unbreakable) || IsType(kind, BallItemType::ChangeColor) ||
           kind->breakType == BreakType::Ice || IsType(kind, BallItemType::Cub);
}

void mainscript::HandleMagicBall(Ball* target) {
    StartRoutine(MagicRecolour(target));
}

// Each way out goes through StartNewRound, so the round moves on even when there was nothing to
// recolour.
engine::Routine mainscript::MagicRecolour(engine::Ref<Ball> target) {
    co_await engine::EndOfFrame();
    const engine::Template* effect = LoadEffect(kChangeColorEffect);
    SoundBase::Play(&SoundBase::magicBoost);
    // Looked up after the end-of-frame wait, during which the target may have gone.
    const ItemKind* targetKind = target ? target->itemKind() : nullptr;
    if (!targetKind || colorsDict.size() < kFewestFieldColours) {
        co_await StartNewRound();
        co_return;
    }
    const BallColor from = targetKind->color;
    // Values up to kLastColour are single colours and are matched exactly. A higher value is
    // matched through SameColor and takes its new colour from other bubbles on the screen.
    const bool single = static_cast<int>(from) <= kLastColour;
    RowsInOrder matching;
    std::vector<BallColor> others;
    std::vector<Ball*> visible = BallsInScreen();
    // Walking the list backwards also decides the order in which the rows change colour.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        Ball* ball = *it;
        const ItemKind* kind = ball->itemKind();
        if (!kind || kind->breakType == BreakType::Frog) continue;
        const bool matches = single ? kind->color == from : LevelData::SameColor(kind->color, from);
        if (matches) {
            // Absorbers of the colour are left out, as they get their colour from destroyed
            // neighbours.
            if (!IsType(kind, BallItemType::EffectColor)) matching.Add(ball);
        } else if (!single && (IsType(kind, BallItemType::Simple) || IsType(kind, BallItemType::FlyBall)) &&
                   kind->color != BallColor::Unbreakable) {
            // Repeats are kept, so a colour held by three of four listed bubbles has three chances
            // in four.
            others.push_back(kind->color);
        }
    }
    BallColor to = from;
    if (!others.empty()) {
        to = others[engine::Random::Index(others.size())];
    } else {
        // The field shows two or more distinct colours, so the draw ends.
        while (to == from) {
            auto entry = colorsDict.begin();
            std::advance(entry, static_cast<std::ptrdiff_t>(engine::Random::Index(colorsDict.size())));
            to = entry->second;
        }
    }
    bool first = true;
    for (const auto& [row, balls] : matching.rows()) {
        // Waits between rows but not before the first, so three rows take 0.3 s in all.
        if (!first) co_await engine::WaitSeconds(kBetweenMagicRows);
        first = false;
        for (const auto& ref : balls) {
            if (Ball* ball = ref.Get()) RecolourForMagic(*ball, to, effect);
        }
    }
    co_await StartNewRound();
}

void mainscript::HandleChangeColorBalls() {
    engine::Log("<color=#0000ff>Change Color</color>");
    engine::GameObject* parent = ballsParent.Get();
    if (!parent) return;
    BallList changing;
    for (Ball* ball : parent->GetComponentsInChildren<Ball>()) {
        if (IsType(ball->itemKind(), BallItemType::ChangeColor)) changing.emplace_back(ball);
    }
    // The bubbles are collected first and changed in a second pass, so the walk through the
    // children does not run while kinds are being replaced.
    for (const auto& ref : changing) {
        if (Ball* ball = ref.Get()) ChangeToNextColor(ball);
    }
}

void mainscript::ChangeToNextColor(Ball* ball) {
    if (!ball || !ball->itemKind() || colorsDict.size() < kFewestFieldColours) return;
    int color = static_cast<int>(ball->itemKind()->color);
    // The step only counts tries. One full lap is the limit, and for a bubble of a single colour
    // the last try is its own colour.
    for (int step = kFirstColour; step <= kLastColour; ++step) {
        // Moves to the next colour, going from the last back to the first; a colour outside the
        // range starts at the first. If the field lacks the next two colours but has the third,
        // the third try is taken.
        color = color >= kFirstColour && color < kLastColour ? color + 1 : kFirstColour;
        if (InFieldColours(static_cast<BallColor>(color))) {
            ChangeColor(ball, static_cast<BallColor>(color));
            return;
        }
    }
}

void mainscript::ChangeColor(Ball* ball, BallColor color) {
    if (!ball || !ball->itemKind()) return;
    // Only the colour differs in the new kind: the cover is kept, so the table needs a
    // colour-changing kind for each cover and colour used.
    ball->itemKind(KindOf(BallItemType::ChangeColor, ball->itemKind()->breakType, color));
}
