/*
 * Drives one boost button: its badges, whether a press is accepted, and the spending or buying
 * that follows. A press goes through SetBoost, which refuses, spends a boost in stock, or opens
 * the shop with a callback that buys and then spends. SpendBoost either sets a PreLevelBoosts flag
 * or hands the boost to the ball waiting in the catapult. In-play boosts then listen for the next
 * throw, which clears the tick and refreshes the count. The shared BoostActivated mark keeps a
 * second boost from being pressed while it is set.
 */
#include "meta/Boost.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/PreLevelBoosts.h"
#include "field/Square.h"
#include "meta/BoostShop.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "meta/SceneLoader.h"
#include "meta/UiObjects.h"
#include "play/mainscript.h"
#include "services/GameAnalytics.h"

namespace {

// `lockedUpTo` is inclusive: 23 keeps the boost locked at level 23 and opens it at 24, and 0 means
// it is open from level 1. A null `item` means no analytics event is sent.
struct BoostRow {
    int32_t lockedUpTo;
    const char* item;
    float price;
};

// By boost kind, in the enumeration's order.
constexpr BoostRow kBoostTable[] = {
    {0, "item.use.threechange", 30.0f},  // ExtraSwitchBallsBoost
    {23, "item.use.color", 50.0f},       // ColorBallBoost
    {0, "item.use.line", 30.0f},         // AimBoost
    {0, "item.use.add3", 30.0f},         // ExtraMoves
    {0, nullptr, 0.0f},                  // Grow
    {47, "item.use.light", 80.0f},       // Lightning
    {35, "item.use.magic", 50.0f},       // Magic
    {15, "item.use.fire", 50.0f},        // Fire
};

// The enum value is the index, so the table must follow the enumeration's order. A kind past the
// end gives null, which the callers turn into unlocked, no item and a price of 0.
const BoostRow* Row(BoostType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kBoostTable) ? &kBoostTable[index] : nullptr;
}

// The waiting ball is the one held by the catapult's Square; a missing catapult or Square gives
// null, the same as no ball.
Ball* CatapultBall(const mainscript& controller) {
    engine::GameObject* catapult = controller.boxCatapult.Get();
    const Square* cell = catapult ? catapult->GetComponent<Square>() : nullptr;
    return cell ? cell->Busy() : nullptr;
}

}  // namespace

int32_t Boost::LockedUpTo(BoostType type) {
    const BoostRow* row = Row(type);
    return row ? row->lockedUpTo : 0;
}

const char* Boost::AnalyticsItem(BoostType type) {
    const BoostRow* row = Row(type);
    return row ? row->item : nullptr;
}

float Boost::AnalyticsPrice(BoostType type) {
    const BoostRow* row = Row(type);
    return row ? row->price : 0.0f;
}

// These kinds act on a shot, so SpendBoost makes them wait for the next throw before the tick is
// cleared.
bool Boost::InPlayBoost(BoostType type) {
    return type == BoostType::ColorBallBoost || type == BoostType::Grow || type == BoostType::Lightning ||
           type == BoostType::Magic || type == BoostType::Fire;
}

bool Boost::InPlayScene() const {
    return engine::SceneManager::activeSceneName() == SceneLoader::kGame;
}

// --- showing ---

void Boost::Awake() {
    const engine::GameObject& self = *gameObject();
    num = UiObjects::Child(self, "Info/Num");
    if (engine::GameObject* count = UiObjects::Child(self, "Info/Num/Text")) txtCount = count->GetComponent<engine::Text>();
    add = UiObjects::Child(self, "Info/Add");
    goNotSelected = UiObjects::Child(self, "Info/NotCheck");
    goLock = UiObjects::Child(self, "Locked");
    check = UiObjects::Child(self, "Check");
    button = GetComponent<engine::Button>();
}

void Boost::OnEnable() {
    // Off until EnableLater has waited, so a press made while the window is still opening does not
    // count.
    if (button) button->SetInteractable(false);
    UiObjects::SetShown(check.Get(), false);
    SetBadges();
    if (engine::Prefs::GetInt("OpenLevel", 1) <= LockedUpTo(boostType)) {
        // A locked button does not look pressable; its lock refuses a press anyway.
        UiObjects::SetShown(goLock.Get(), true);
        // Hides the whole info group, so the count and plus badges set just above disappear with
        // it.
        if (engine::Transform* info = transform()->Find("Info")) info->gameObject()->SetActive(false);
        return;
    }
    StartRoutine(EnableLater());
}

void Boost::OnDisable() {
    // A hidden button must not stay subscribed, or a later throw would still call it. Enabling it
    // again does not resubscribe; the next spend does.
    ListenForShot(false);
}

engine::Routine Boost::EnableLater() {
    co_await engine::WaitSeconds(kEnableDelay);
    // The lock is tested after the wait, since it may have been shown in the meantime.
    if (button && !UiObjects::Shown(goLock.Get())) button->SetInteractable(true);
}

void Boost::SetBadges() {
    boostCount = InitScript::BoostCount(boostType);
    if (boostCount <= 0) {
        if (txtCount) txtCount->SetText("0");
        UiObjects::SetShown(add.Get(), true);
        UiObjects::SetShown(goNotSelected.Get(), false);
    } else {
        UiObjects::SetShown(check.Get(), false);
        // With three Fire boosts in a level the number badge shows "3" and the plus is hidden. On
        // the map the number badge is not turned on here, and the unticked mark is shown instead.
        const bool countShown = InPlayScene() && InPlayBoost(boostType) && boostType != BoostType::Grow;
        if (countShown) UiObjects::SetShown(num.Get(), true);
        if (txtCount) txtCount->SetText(std::to_string(boostCount));
        UiObjects::SetShown(add.Get(), false);
        if (!InPlayScene()) UiObjects::SetShown(goNotSelected.Get(), true);
    }
    const bool tickable = boostType != BoostType::AimBoost && boostType != BoostType::Fire &&
                          boostType != BoostType::Lightning && boostType != BoostType::Magic;
    if (!tickable && InitScript::BoostCount(boostType) == 0) UiObjects::SetShown(goNotSelected.Get(), false);
}

// --- pressing ---

bool Boost::RefusedInPlay() const {
    const mainscript* controller = mainscript::Instance();
    // No controller means no level is being played, so none of the shot rules below apply.
    if (!controller) return false;
    const InitScript* store = InitScript::Instance.Get();
    // Set by SpendBoost, so one boost has to be finished before another is accepted.
    if (store && store->BoostActivated) return true;
    if (EnegyBall::Animating()) return true;
    const Ball* waiting = CatapultBall(*controller);
    if (waiting && waiting->PowerUp() == PowerUpKind::EnegyBomb) return true;
    const EnegyBall* meter = EnegyBall::instance.Get();
    // A full meter also refuses, as long as a ball is waiting in the catapult.
    if (waiting && meter && meter->Full()) return true;
    const GameState status = mainscript::CurrentStatus();
    // While a guide is running the status is not checked, so its step can be pressed in any state.
    if (!GuideManagers::Guiding() && status != GameState::Playing && status != GameState::PlayMenu && status != GameState::GameOver) return true;
    const Ball* launching = controller->lauchingBall.Get();
    // A ball being launched with a power of its own may not be given another.
    return launching && launching->PowerUp() != PowerUpKind::NONE;
}

void Boost::SetBoost(BoostType type) {
    // A shown tick means the boost is already chosen; stopping here keeps a second press from
    // spending twice.
    if (UiObjects::Shown(check.Get()) || UiObjects::Shown(goLock.Get())) return;
    if (RefusedInPlay()) return;
    // A guide step pointing at the boost gives it whatever the count.
    if (GuideManagers::Guiding()) {
        SpendBoost(type);
        UiObjects::SetShown(add.Get(), false);
        return;
    }
    if (InitScript::BoostCount(type) > 0) {
        SpendBoost(type);
        return;
    }
    MenuManager* manager = MenuManager::Instance.Get();
    BoostShop* shop = manager && manager->MenuBoostShop ? manager->MenuBoostShop->GetComponent<BoostShop>() : nullptr;
    if (!shop) {
        engine::LogError("The scene has no boost shop to sell a boost");
        return;
    }
    // The purchase may be confirmed much later, so the callback holds a Ref and gives up if this
    // button is gone by then, before any gems are spent.
    const engine::Ref<Boost> self = this;
    shop->SetBoost(type, [self, type](int32_t price) {
        if (!self) return;
        // The order matters: buying raises the count first, SetBadges then sees stock and hides
        // the tick, and SpendBoost shows it again. With the last two swapped the boost would be
        // active without its tick.
        self->BuyBoost(type, 1, price);
        self->SetBadges();
        self->SpendBoost(type);
        UiObjects::SetShown(self->add.Get(), false);
    });
}

void Boost::SpendBoost(BoostType type) {
    switch (type) {
        case BoostType::ExtraSwitchBallsBoost:
            // This kind and the other two flag kinds leave the stock alone here; the flag is all
            // they set.
            PreLevelBoosts::ExtraSwitchBallsBoost = true;
            break;
        case BoostType::AimBoost:
            PreLevelBoosts::AimBoost = true;
            if (mainscript* controller = mainscript::Instance()) {
                engine::GameObject* catapult = controller->boxCatapult.Get();
                // The flag is set first because the Square is asked to check the aim boost
                // straight away.
                if (Square* cell = catapult ? catapult->GetComponent<Square>() : nullptr) cell->CheckAimBoost();
            }
            break;
        case BoostType::ExtraMoves:
            PreLevelBoosts::ExtraMovesBoost = true;
            break;
        default:
            // Outside a level the stock is not touched for these kinds, though the tick and the
            // analytics event below still follow.
            if (mainscript* controller = mainscript::Instance()) {
                if (InitScript* store = InitScript::Instance.Get()) store->BoostActivated = true;
                if (Ball* waiting = CatapultBall(*controller)) waiting->SetBoost(type);
                InitScript::SpendBoost(type, 1);
            }
            break;
    }
    UiObjects::SetShown(check.Get(), true);
    if (InPlayBoost(type)) ListenForShot(true);
    if (const char* item = AnalyticsItem(type)) GameAnalytics::ItemUsed(item, 1, AnalyticsPrice(type));
}

void Boost::BuyBoost(BoostType type, int32_t /*count*/, int32_t price) {
    InitScript::AddBoost(type, 1);
    if (InitScript* store = InitScript::Instance.Get()) store->SpendGems(price);
    if (const char* item = AnalyticsItem(type)) GameAnalytics::ItemBought(item, 1, AnalyticsPrice(type));
}

// --- the shot ---

void Boost::ListenForShot(bool listen) {
    // Makes repeated calls harmless: the handler is never added twice, and disabling a button that
    // was not listening removes nothing.
    if (listen == listening_) return;
    listening_ = listen;
    const auto handler = Ball::BallThrewHandler::Bind(this, &Boost::OnBoostThrown);
    if (listen) {
        Ball::OnThrew.Add(handler);
    } else {
        Ball::OnThrew.Remove(handler);
    }
}

void Boost::OnBoostThrown() {
    // One throw ends the boost, so it unsubscribes first. The badge is reread just after; since
    // the press it has still shown the count from before the boost was spent.
    ListenForShot(false);
    UiObjects::SetShown(check.Get(), false);
    SetBadges();
}
