// The field controller's destruction sequence: the table of bubbles waiting to be destroyed, the
// one-per-physics-step destruction of a group with its frog and ice neighbours, the combo clips and
// the pooled score popups and bomb flashes.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

// Turns are numbered from 1, so clips play on turns 6, 12, 18 and so on.
constexpr int kComboEvery = 6;
constexpr int kRandomComboClips = 4;
// Clips are numbered from 0: a combo of 1 plays clip 0, and 5 or more plays clip 4.
constexpr int kLastComboClip = 4;
constexpr int kSecondComboClip = 3;
constexpr int kSecondComboFrom = 6;
// A group of 11 is the smallest that counts as large.
constexpr size_t kPerfectGroupAbove = 10;
constexpr float kFrogDelay = 0.5f;
constexpr float kAfterGroup = 0.2f;
constexpr float kPopupSeconds = 1.0f;
constexpr float kBombSeconds = 1.5f;
// A popup's digits, by the font size: bold digits are 0.7 of it wide, a line 1.1 of it high, and the
// outline adds a little around them.
constexpr float kDigitWidth = 0.7f;
// With a font size of 1 world unit, three digits are 0.7 * 3 + 0.3 = 2.4 wide and 1.1 high.
constexpr float kPopupMargin = 0.3f;
constexpr float kLineHeight = 1.1f;
// A popup is raised over those it would cover by this many lines at most.
constexpr int kMostPopupLines = 8;
constexpr float kPetFlightSeconds = 1.5f;
constexpr float kPetDipAt = 0.5f;
constexpr float kPetDip = 1.0f;

// The world size of the score a popup shows.
glm::vec2 PopupExtent(const engine::GameObject& popup) {
    const auto* text = popup.GetComponentInChildren<engine::Text>(true);
    const auto* area = text ? dynamic_cast<const engine::RectTransform*>(text->transform()) : nullptr;
    // Without a text or a usable width the size is zero, which also avoids a division by zero
    // below.
    if (!area || area->rect().width <= 0.0f) return glm::vec2(0.0f);
    const auto corners = area->GetWorldCorners();
    // World units per layout unit, from the world length of one edge: 2 units across a width of
    // 100 gives 0.02, so a font size of 50 is 1 unit high.
    const float unit = glm::distance(corners[0], corners[3]) / area->rect().width;
    const float size = static_cast<float>(text->fontSize()) * unit;
    const float digits = static_cast<float>(text->text().size());
    return {size * (kDigitWidth * digits + kPopupMargin), size * kLineHeight};
}

// Both positions are centres. Two boxes 2.4 wide overlap sideways at 2.0 apart (4.0 < 4.8) but not
// at 2.4, as touching edges do not count. Both axes must overlap.
bool Covers(glm::vec3 a, glm::vec2 sizeA, glm::vec3 b, glm::vec2 sizeB) {
    return std::abs(a.x - b.x) * 2.0f < sizeA.x + sizeB.x && std::abs(a.y - b.y) * 2.0f < sizeA.y + sizeB.y;
}

BallColor ColourOf(const Ball& ball) {
    return ball.itemKind() ? ball.itemKind()->color : BallColor{};
}

bool IsStone(const Ball& ball) {
    return ColourOf(ball) == BallColor::Unbreakable;
}

// Asks for the Breakable type as well as the cover, so it is narrower than IsIceCovered, which
// accepts ice on a bubble of any type.
bool HasCover(const Ball& ball, BreakType cover) {
    const ItemKind* kind = ball.itemKind();
    return kind && kind->itemType == BallItemType::Breakable && kind->breakType == cover;
}

bool IsIceCovered(const Ball& ball) {
    return ball.itemKind() && ball.itemKind()->breakType == BreakType::Ice;
}

void AddOnce(std::vector<engine::Ref<Ball>>& list, Ball* ball) {
    if (!mainscript::findInArray(list, ball)) list.emplace_back(ball);
}

// The first of the lists that holds the bubble lets go of it; the index of that list, or -1.
int RemoveFromFirst(std::initializer_list<std::vector<engine::Ref<Ball>>*> lists, const Ball* ball) {
    int index = 0;
    for (auto* list : lists) {
        auto found = std::find(list->begin(), list->end(), ball);
        if (found != list->end()) {
            list->erase(found);
            // The search ends at the first hit, so a bubble held by two lists stays in the later
            // one.
            return index;
        }
        ++index;
    }
    return -1;
}

}  // namespace

// allDestroyedBalls remembers each bubble entered, while allToDestroyBalls holds those still
// awaited. A bubble entered once is therefore not awaited again, even after RemoveDestroyedBall
// has taken it out of the table. Stones are not entered.
void mainscript::AbouteToDestroy(Ball* ball, bool byPower) {
    if (!ball || findInArray(allDestroyedBalls, ball) || IsStone(*ball)) return;
    allDestroyedBalls.emplace_back(ball);
    // The flag stored here later decides in RemoveDestroyedBall whether the bubble colours
    // absorbers beside it.
    allToDestroyBalls.try_emplace(ball, byPower);
}

void mainscript::AbouteToDestroy(const std::vector<engine::Ref<Ball>>& balls, bool byPower) {
    for (const auto& ref : balls) {
        Ball* ball = ref.Get();
        // DestroyCor also drops ice-covered bubbles unless a power is at work. Entering them here
        // would leave the table waiting for bubbles that are not destroyed.
        if (!ball || (!byPower && IsIceCovered(*ball))) continue;
        AbouteToDestroy(ball, byPower);
    }
}

// The speed has no effect. The bubbles are not entered in the table here; a caller that wants them
// awaited calls AbouteToDestroy first.
void mainscript::destroyBallsArray(std::vector<engine::Ref<Ball>> balls, float /*speed*/, bool byPower,
                                   std::function<void()> callback) {
    StartRoutine(DestroyCor(std::move(balls), byPower, std::move(callback)));
}

// The list and callback are taken by value because the routine outlives the call that started it.
// The neighbours are worked out before the first wait, while the group is still in its cells; then
// the ordinary members go one by one, and the frogs last.
engine::Routine mainscript::DestroyCor(std::vector<engine::Ref<Ball>> balls, bool byPower,
                                       std::function<void()> callback) {
    std::vector<engine::Ref<Ball>> group;
    for (const auto& ref : balls) {
        // Drops repeats but keeps the order, because the first member sets the colour for the
        // frogs and ice.
        if (std::find(group.begin(), group.end(), ref) != group.end()) continue;
        group.push_back(ref);
        Ball* ball = ref.Get();
        if (ball && (ball->PowerUp() == PowerUpKind::FIRE || ball->PowerUp() == PowerUpKind::WATER))
            BallDestroyed(ball, false);
    }
    const std::vector<engine::Ref<Ball>> frogs = CheckAroundFrogBalls(group);
    for (const auto& ref : frogs) {
        Ball* frog = ref.Get();
        const Ball* first = group.empty() ? nullptr : group.front().Get();
        if (!frog || !first) break;
        // Each frog found gets this call, but only one of the group's colour joins the group, and
        // only when no power is at work.
        frog->CheckFrog();
        if (!byPower && !findInArray(group, frog) && ColourOf(*frog) == ColourOf(*first))
            group.emplace_back(frog);
    }
    // Collected after the frogs have joined and before ice-covered members are dropped, so the
    // neighbours of both still count.
    const std::vector<engine::Ref<Ball>> ice = IceAround(group);
    if (!byPower)
        std::erase_if(group, [](const engine::Ref<Ball>& ref) { return ref && IsIceCovered(*ref); });
    // Counted once the group is final, with joined frogs included and dropped ice left out.
    countOfPreparedToDestroy = static_cast<int32_t>(group.size());
    if (!ice.empty()) SoundBase::Play(&SoundBase::ice);
    for (const auto& ref : ice) {
        if (Ball* ball = ref.Get()) ball->OpenBreakableBall();
    }
    bounceCounter = 0;
    // The numbering runs on into the frogs: after four ordinary members the first frog is number
    // 5.
    int32_t order = 0;
    const bool large = group.size() > kPerfectGroupAbove;
    for (const auto& ref : group) {
        AddOnce(destroyingBalls, ref.Get());
        Ball* member = ref.Get();
        if (!member) continue;
        if (!IsStone(*member)) {
            if (engine::GameObject* parent = destroyBallParent.Get())
                member->transform()->SetParent(parent->transform());
        }
        // Each turn is awaited, so the members go one after another. Frogs are held back for the
        // loop below.
        if (!findInArray(frogs, member)) co_await DestroyTurn(ref, ++order, byPower, large);
    }
    if (!frogs.empty()) {
        // The pause and the sound come for any frog beside the group, even when none of them
        // joined it.
        co_await engine::WaitSeconds(kFrogDelay);
        SoundBase::Play(&SoundBase::cloud);
    }
    for (const auto& ref : frogs) {
        // Only frogs in the group are destroyed; the others have had their CheckFrog call and
        // stay.
        if (ref && findInArray(group, ref.Get())) co_await DestroyTurn(ref, ++order, byPower, large);
    }
    // The callback runs right after the last turn, while a routine awaiting this one also waits
    // out the 0.2 s that follow.
    if (callback) callback();
    co_await engine::WaitSeconds(kAfterGroup);
}

// One bubble's turn in a destruction: every sixth turn plays a random combo clip; after one physics
// step the bubble is numbered for the score and destroyed. Large groups may show the praise notice.
engine::Routine mainscript::DestroyTurn(engine::Ref<Ball> member, int32_t order, bool byPower, bool large) {
    if (order % kComboEvery == 0) PlayComboClip(engine::Random::Int(0, kRandomComboClips - 1));
    co_await engine::NextFixedStep();
    // Drawn anew on each turn of a large group, so a longer group has more chances to show the
    // notice.
    if (large && engine::Random::Int(0, 9) >= 6) {
        if (engine::GameObject* notice = perfect.Get()) notice->SetActive(true);
    }
    // The bubble may have gone during the physics step, so it is looked up again.
    if (Ball* ball = member.Get()) {
        // Must be set before the destroy call, so that the number is in place when the bubble
        // goes.
        ball->scoreCombo = order;
        ball->destroy(byPower);
    }
}

// The ice-covered bubbles beside the group that share its colour (any colour for a shot with the
// colour boost), each once.
std::vector<engine::Ref<Ball>> mainscript::IceAround(const std::vector<engine::Ref<Ball>>& group) const {
    std::vector<engine::Ref<Ball>> ice;
    // The first member speaks for the whole group, both for its colour and for the colour boost;
    // if it is gone, no ice is opened.
    const Ball* first = group.empty() ? nullptr : group.front().Get();
    if (!first) return ice;
    for (const auto& ref : group) {
        for (Ball* ball : GetAroundBalls(ref.Get(), 1)) {
            if (!HasCover(*ball, BreakType::Ice)) continue;
            if (first->colorBoost || ColourOf(*ball) == ColourOf(*first)) AddOnce(ice, ball);
        }
    }
    return ice;
}

// Takes a bubble out of the table and starts EffectColor when the last one leaves. The bubble must
// still be in its cell, as its neighbours are searched for absorbers.
void mainscript::RemoveDestroyedBall(Ball* ball) {
    if (ball) {
        auto entry = allToDestroyBalls.find(ball);
        if (entry != allToDestroyBalls.end()) {
            // Absorbers are recorded before the table can empty, so the routine started below
            // already finds them. Bubbles destroyed by a power colour none.
            if (!entry->second) CheckEffecedBall(ball);
            allToDestroyBalls.erase(entry);
            if (allToDestroyBalls.empty()) StartRoutine(EffectColor());
        }
    }
    // Entries whose bubble vanished without reporting would keep the table from ever emptying.
    const size_t purged = std::erase_if(allToDestroyBalls, [](const auto& entry) { return !entry.first; });
    // Starts the routine only if this purge emptied the table. Without the count, a table emptied
    // just above would start it twice, and one that was already empty would start it on every
    // call.
    if (purged > 0 && allToDestroyBalls.empty()) StartRoutine(EffectColor());
}

void mainscript::BallDestroyed(Ball* ball, bool /*byPower*/) {
    // The order of the lists matters: index 2 is toDestroyPowerBalls, and only a bubble found
    // there goes on.
    const int list = RemoveFromFirst({&fallingBalls, &toDestroySimpleBall, &toDestroyPowerBalls}, ball);
    if (list != 2) return;
    engine::Log("Destroing ball: " + engine::ToString(ball));
    // Only the last pending boost bubble starts the routine.
    if (toDestroyPowerBalls.empty()) StartRoutine(SeekAndDestroyAloneBall());
}

engine::Routine mainscript::SeekAndDestroyAloneBall() {
    co_await engine::NextFrame();
}

void mainscript::AddBoostBall(Ball* ball) {
    // BallDestroyed clears toDestroyPowerBalls but not allDestroyBalls, so a boost bubble already
    // handled is not queued again.
    if (!ball || findInArray(allDestroyBalls, ball)) return;
    allDestroyBalls.emplace_back(ball);
    toDestroyPowerBalls.emplace_back(ball);
    if (engine::GameObject* parent = destroyBallParent.Get())
        ball->transform()->SetParent(parent->transform());
    engine::Log("Add boost ball: " + engine::ToString(ball->gameObject()));
}

void mainscript::DestroySingle(engine::GameObject* obj, float /*speed*/) {
    bounceCounter = 0;
    if (!obj) return;
    Ball* ball = obj->GetComponent<Ball>();
    // An object tagged as light clears its line first and is then destroyed like any other bubble.
    if (obj->CompareTag("light")) {
        SoundBase::Play(&SoundBase::spark);
        DestroyLine(ball, false, {});
    }
    if (ball) ball->destroy(false);
}

// A frog beside several members is listed once, and members that are frogs themselves are found
// through their neighbours. A neighbour without a kind is logged and skipped.
std::vector<engine::Ref<Ball>> mainscript::CheckAroundFrogBalls(const std::vector<engine::Ref<Ball>>& balls) {
    std::vector<engine::Ref<Ball>> frogs;
    for (const auto& ref : balls) {
        for (Ball* ball : GetAroundBalls(ref.Get(), 1)) {
            if (!ball->itemKind()) {
                engine::LogError("A bubble beside the destroyed group has no kind: " +
                                 engine::ToString(ball));
                continue;
            }
            if (HasCover(*ball, BreakType::Frog)) AddOnce(frogs, ball);
        }
    }
    return frogs;
}

// Works through the cells, so a bubble that has left its cell has no neighbours. Empty cells are
// skipped and no entry is null, which the callers rely on.
std::vector<Ball*> mainscript::GetAroundBalls(Ball* ball, int radius) const {
    std::vector<Ball*> around;
    const ::creatorBall* builder = creatorBall.Get();
    if (!ball || !builder || !ball->square()) return around;
    for (Square* cell : builder->GetSquaresAround(ball->square(), radius)) {
        if (Ball* held = cell ? cell->Busy() : nullptr) around.push_back(held);
    }
    return around;
}

// A value below 1 is stored silently. From 6 on two clips play together: a combo of 3 plays clip
// 2, a combo of 7 plays clips 4 and 3.
void mainscript::ComboCount(int32_t value) {
    _ComboCount = value;
    if (value < 1) return;
    PlayComboClip(std::min(value - 1, kLastComboClip));
    if (value >= kSecondComboFrom) PlayComboClip(kSecondComboClip);
}

void mainscript::PlayComboClip(int clip) {
    SoundBase::Play(&SoundBase::combo, static_cast<size_t>(clip));
    // Listeners get the same index as the sound, for random clips as well as combo clips.
    OnComboClip.Invoke(clip);
}

void mainscript::ShowPopupScore(int32_t value, glm::vec3 position, engine::Color color) {
    StartRoutine(ShowScore(value, position, color));
}

void mainscript::ShowBombEffect(glm::vec3 position) {
    StartRoutine(ShowBomb(position));
}

// The first free effect of the pool, or a new one made from the template under `parent`; -1 when the
// template is missing. A new effect takes the place of one that is gone, so the pool never grows on
// dead entries.
int mainscript::TakePooled(std::vector<PooledEffect>& pool, const std::string& templatePath,
                           glm::vec3 position, engine::GameObject* parent) {
    // An effect is free only if it is marked available and its object still exists.
    auto free = std::find_if(pool.begin(), pool.end(),
                             [](const PooledEffect& effect) { return effect.isAvailable && effect.obj; });
    if (free != pool.end()) return static_cast<int>(free - pool.begin());
    const engine::Template* original = engine::Resources::LoadTemplate(templatePath);
    if (!original) {
        engine::LogError("The field controller has no effect template \"" + templatePath + "\"");
        return -1;
    }
    engine::GameObject* made =
        engine::Object::Instantiate(original, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (parent) made->transform()->SetParent(parent->transform());
    auto gone = std::find_if(pool.begin(), pool.end(),
                             [](const PooledEffect& effect) { return effect.isAvailable && !effect.obj; });
    if (gone == pool.end()) gone = pool.insert(pool.end(), PooledEffect{});
    gone->obj = made;
    // An index, not a pointer, because the pool's storage can move when it grows. The slot is not
    // marked as taken here; ShowPooled does that, so callers must not wait in between.
    return static_cast<int>(gone - pool.begin());
}

engine::Routine mainscript::ShowScore(int32_t value, glm::vec3 position, engine::Color color) {
    if (!scoreParent) scoreParent = engine::GameObject::Find("CanvasScore");
    const int slot = TakePooled(popupScoreList, popupScore, position, scoreParent.Get());
    if (slot < 0) co_return;
    if (auto* text =
            popupScoreList[static_cast<size_t>(slot)].obj->GetComponentInChildren<engine::Text>(true)) {
        // Set before the popup is measured, since its width follows from the number of digits.
        text->SetText(std::to_string(value));
        text->SetColor(color);
    }
    // Measured at the size it shows at.
    popupScoreList[static_cast<size_t>(slot)].obj->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The popup's own slot must still count as free here, or it would be taken for one it has to
    // avoid.
    position = ClearOfShownPopups(static_cast<size_t>(slot), position);
    co_await ShowPooled(&popupScoreList, static_cast<size_t>(slot), position, kPopupSeconds);
}

// Where popup `slot` reads clear of the popups still shown: at `position`, or on the first line above
// it that none of them covers (a burst group or the bubbles reaching the pot pop side by side).
glm::vec3 mainscript::ClearOfShownPopups(size_t slot, glm::vec3 position) const {
    const glm::vec2 size = PopupExtent(*popupScoreList[slot].obj);
    const auto covered = [&](glm::vec3 at) {
        return std::any_of(popupScoreList.begin(), popupScoreList.end(), [&](const PooledEffect& shown) {
            return !shown.isAvailable && shown.obj &&
                   Covers(at, size, shown.obj->transform()->position(), PopupExtent(*shown.obj));
        });
    };
    glm::vec3 place = position;
    for (int line = 1; line <= kMostPopupLines && covered(place); ++line)
        place.y = position.y + size.y * static_cast<float>(line);
    return place;
}

engine::Routine mainscript::ShowBomb(glm::vec3 position) {
    const int slot = TakePooled(bomEffectList, fireEffect, position, mesh.Get());
    if (slot < 0) co_return;
    co_await ShowPooled(&bomEffectList, static_cast<size_t>(slot), position, kBombSeconds);
}

// Shows the pooled effect at `position` for `seconds`, then frees it.
engine::Routine mainscript::ShowPooled(std::vector<PooledEffect>* pool, size_t slot, glm::vec3 position,
                                       float seconds) {
    // A reference of its own, so that an object destroyed during the wait is noticed. The pool
    // entry is reached by index each time, as other effects may make the pool grow meanwhile.
    const engine::Ref<engine::GameObject> shown = (*pool)[slot].obj;
    (*pool)[slot].isAvailable = false;
    shown->SetActive(true);
    // A reused effect still stands where it was last shown, so place and scale are set each time.
    shown->transform()->SetPosition(position);
    shown->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A flash shown again bursts again.
    for (engine::ParticleSystem* sparks : shown->GetComponentsInChildren<engine::ParticleSystem>()) {
        sparks->Stop();
        // Particles left over from the last showing are removed before the new burst.
        sparks->Clear();
        sparks->Play();
    }
    co_await engine::WaitSeconds(seconds);
    (*pool)[slot].isAvailable = true;
    // The slot is freed even when the object is gone, which lets TakePooled put a new one in its
    // place.
    if (shown) shown->SetActive(false);
}

void mainscript::FlyToTarget(engine::GameObject* obj) {
    // The target is counted when the flight starts, not on arrival. Once the target is complete
    // the pet still flies but adds nothing.
    if (!LevelData::CheckTargetComplete()) LevelData::AddTargetCount(1);
    if (obj) StartRoutine(PetFlight(obj));
}

// The pet flies to the target icon in 1.5 s, dipping 1 unit below its start half a second in.
engine::Routine mainscript::PetFlight(engine::Ref<engine::GameObject> pet) {
    const glm::vec3 from = pet->transform()->position();
    const engine::GameObject* icon = engine::GameObject::Find("Target_Icon");
    if (!icon) engine::LogWarning("No target icon for the rescued pet to fly to");
    // Without an icon the pet dips and comes back to its starting height.
    const glm::vec3 to = icon ? icon->transform()->position() : from;
    const float dip = from.y - kPetDip;
    const float start = engine::Time::time();
    // Progress is read from the clock, so the flight takes the same time at any frame rate. It
    // ends early if the pet is destroyed.
    for (float t = 0.0f; t < kPetFlightSeconds && pet; t = engine::Time::time() - start) {
        // Two straight stretches that meet at the dip: the pet is 0.5 below its start at 0.25 s, 1
        // below at 0.5 s, and at 1.0 s halfway from the dip to the target height.
        const float y = t < kPetDipAt
                            ? from.y + (dip - from.y) * (t / kPetDipAt)
                            : dip + (to.y - dip) * ((t - kPetDipAt) / (kPetFlightSeconds - kPetDipAt));
        // Sideways movement is even over the whole flight, and the depth stays that of the start.
        pet->transform()->SetPosition({from.x + (to.x - from.x) * (t / kPetFlightSeconds), y, from.z});
        co_await engine::NextFrame();
    }
    if (!pet) co_return;
    // Made before the pet is destroyed, because its position comes from the pet.
    engine::Resources::InstantiateTemplate(dragonCollectEffect, pet->transform()->position());
    engine::Object::Destroy(pet.Get());
}
