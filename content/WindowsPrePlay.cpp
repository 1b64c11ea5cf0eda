// The pre-play window (also the play scene's retry window) and the target banner at the start of play.
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AnimationManager.h"
#include "meta/LeadboardManager.h"
#include "meta/LeadboardObject.h"
#include "meta/MenuPlay.h"
#include "meta/Offlineleadboard.h"
#include "meta/PrePlayBanner.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Boost buttons stand 170 apart, so this size leaves 40 units between neighbours.
constexpr float kBoostSize = 130.f;
constexpr int kTextSize = 36;

// A line of text with a picture on its left.
void IconLine(RectTransform* panel, const char* name, const char* art, const char* text, float y) {
    // Inside the row the picture spans -255 to -125 and the text -110 to 250, so the two stay
    // apart within its 520 units.
    RectTransform* line = WidgetBuilder::Widget(panel, name, {0.5f, 0.5f}, {0.f, y}, {520.f, 120.f});
    WindowKit::Icon(line, "Icon", art, {-190.f, 0.f}, {130.f, 100.f});
    WindowKit::Label(line, "Text", text, {70.f, 0.f}, {360.f, 110.f}, kTextSize);
}

// The player's best score of the level, beside the mark of a level cleared before.
void BestScore(RectTransform* panel) {
    // Starts at 175 - 115 = 60 on the panel, just where the text "Cleared before" ends (-110 + 40
    // + 130), so the two fit side by side. Widening either makes them collide.
    RectTransform* view =
        WidgetBuilder::Widget(panel, "OfflineLeadboard", {0.5f, 0.5f}, {175.f, 135.f}, {230.f, 66.f});
    WindowKit::Icon(view, "Trophy", "Windows/trophy", {-80.f, 0.f}, {60.f, 60.f});
    RectTransform* slot = WidgetBuilder::Widget(view, "Slot", {0.5f, 0.5f}, {35.f, 0.f}, {160.f, 66.f});
    WindowKit::Label(slot, "Caption", "Best", {0.f, 18.f}, {160.f, 30.f}, 24);
    // Starts empty; the caption "Best" above it is fixed text.
    WindowKit::Label(slot, "Score", "", {0.f, -12.f}, {160.f, 40.f}, 32);
    // Added last, when "Slot" and its two texts are already in place.
    view->gameObject()->AddComponent<Offlineleadboard>();
}

// One row of the friends' board: picture, place, name and score.
void BuildLeadboardRow(GameObject& root) {
    // The template passes in a bare object, so the rectangle has to be added first: the picture
    // and the texts need it as their parent.
    auto* area = root.AddComponent<RectTransform>();
    area->SetSizeDelta({560.f, 60.f});
    auto* row = root.AddComponent<LeadboardObject>();
    RectTransform* icon = WindowKit::Icon(area, "Icon", "Windows/slot", {-240.f, 0.f}, {56.f, 56.f});
    // The row's parts are handed over through fields, so their names in the tree can change
    // without breaking LeadboardObject.
    row->icon = icon->GetComponent<engine::Image>();
    row->place = WindowKit::Label(area, "Place", "", {-180.f, 0.f}, {50.f, 50.f}, 28);
    row->playerName = WindowKit::Label(area, "Name", "", {0.f, 0.f}, {300.f, 50.f}, 28);
    row->score = WindowKit::Label(area, "Score", "", {210.f, 0.f}, {130.f, 50.f}, 28);
}

// The friends' board under the panel: nothing fills it while no friends service exists.
void FriendsBoard(RectTransform* window) {
    // Static because the manager below keeps its address as `prefab`: a local template would be
    // gone when this function returns. All boards share the one template.
    static const engine::Template kRow("LeadboardObject", BuildLeadboardRow);
    // A child of the window, not of the panel. It spans -545 to -395, leaving 15 units under the
    // default panel, whose bottom edge is at -380.
    RectTransform* board =
        WidgetBuilder::Widget(window, "Leadboard", {0.5f, 0.5f}, {0.f, -470.f}, {600.f, 150.f});
    WidgetBuilder::AddImage(board, "Windows/panel");
    board->gameObject()->AddComponent<LeadboardManager>()->prefab = &kRow;
}

}  // namespace

// Lays out the content for all uses of the window at once: stars, cleared mark, broken heart,
// failure text and both target lines. Several of these overlap, so which of them show must be
// settled after the build. MenuPlay is added when the content exists, then receives the stars, the
// boost buttons and the play caption.
GameObject* Windows::BuildMenuPlay(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuPlay");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window);
    WindowKit::Title(panel, "LEVEL", "Level");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    // Returned from left to right and passed on in that order to `menu->stars`.
    const std::array<engine::Ref<GameObject>, 3> stars = StarRow(panel, 230.f);

    RectTransform* won = WidgetBuilder::Widget(panel, "Win", {0.5f, 0.5f}, {-110.f, 135.f}, {360.f, 70.f});
    WindowKit::Icon(won, "Icon", "Windows/check", {-120.f, 0.f}, {60.f, 60.f});
    WindowKit::Label(won, "Text", "Cleared before", {40.f, 0.f}, {260.f, 60.f}, 30);
    // Lies over the middle of the star row, so it suits a display without the stars.
    WindowKit::Icon(panel, "Heart", "Windows/heart_broken", {0.f, 210.f}, {150.f, 150.f});
    BestScore(panel);
    WindowKit::Label(panel, "Fail", "Out of moves!\nTry again?", {0.f, 60.f}, {500.f, 120.f}, 40);
    // Both target lines occupy the same spot at 25, so one has to be hidden for the other to be
    // read.
    IconLine(panel, "TargetDescription1", "Windows/target_pets", "Rescue all the pets!", 25.f);
    IconLine(panel, "TargetDescription2", "Windows/target_top", "Clear the bubbles at the top!", 25.f);

    WindowKit::Label(panel, "BoostsTitle", "Pick your boosts", {0.f, -50.f}, {500.f, 50.f}, 30);
    // Runs parallel to kBoosts: entry i of both describes the same button. The positions also
    // decide which of `btnAim`, `btnSwitch` and `btnMoves` gets it below, so a new order must be
    // applied in all three places.
    constexpr const char* kCaptions[] = {"Aim", "Switch", "Moves"};
    constexpr std::pair<const char*, BoostType> kBoosts[] = {{"AimBoost", BoostType::AimBoost},
                                                            {"ExtraSwitchBallsBoost", BoostType::ExtraSwitchBallsBoost},
                                                            {"ExtraMoveBoost", BoostType::ExtraMoves}};
    std::array<engine::Button*, 3> buttons{};
    for (size_t i = 0; i < 3; ++i) {
        // Gives -170, 0 and 170 for the three buttons.
        const float x = -170.f + 170.f * static_cast<float>(i);
        GameObject* boost = BoostButton(panel, kBoosts[i].first, kBoosts[i].second, {x, -140.f}, kBoostSize);
        buttons[i] = boost->GetComponent<engine::Button>();
        // Placed on the panel rather than in the button, so hiding a boost button leaves its
        // caption, such as "AimBoostCaption", on show.
        WindowKit::Label(panel, std::string(kBoosts[i].first) + "Caption", kCaptions[i], {x, -222.f},
                         {160.f, 40.f}, 28);
    }

    // Must exist before the play button, whose listener is bound to it.
    auto* menu = window->gameObject()->AddComponent<MenuPlay>();
    engine::Button* play = WindowKit::Button(panel, "Play", "Windows/button_green", "PLAY", {0.f, -310.f},
                                             Call(menu, &MenuPlay::Play), {300.f, 110.f});
    menu->stars = stars;
    menu->btnAim = buttons[0];
    menu->btnSwitch = buttons[1];
    menu->btnMoves = buttons[2];
    // "Text" is the child WindowKit::Button makes for a caption that is not empty. With an empty
    // caption there would be nothing to find, and the result is not checked.
    menu->txtPlay = play->transform()->Find("Text")->GetComponent<engine::Text>();

    FriendsBoard(window);

    // Holds the touches while the window opens.
    RectTransform* mask = WidgetBuilder::Widget(window, "Mask", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // Stretches the mask over the whole window. As the window's last child it lies above the panel
    // and the friends' board.
    mask->SetAnchorMax({1.f, 1.f});
    mask->SetSizeDelta({0.f, 0.f});
    mask->SetAnchoredPosition({0.f, 0.f});
    // Fully transparent, yet a raycast target: it stops touches without being seen.
    WidgetBuilder::AddImage(mask, "", engine::Color{0.f, 0.f, 0.f, 0.f})->SetRaycastTarget(true);
    // Starts inactive, as an active mask would keep every press from the buttons beneath it.
    mask->gameObject()->SetActive(false);
    return window->gameObject();
}

GameObject* Windows::BuildPrePlayBanner(Transform* canvas) {
    // Low on the screen, under the rows the level starts with.
    constexpr float kY = -110.f;
    // No dimming and no AnimationManager here: touches beside the ribbon pass through, and only
    // the ribbon takes them.
    RectTransform* window = WindowKit::Window(canvas, "PrePlayBanner", false);
    RectTransform* ribbon = WidgetBuilder::Widget(window, "Image", {0.5f, 0.5f}, {0.f, kY}, {600.f, 300.f});
    // Needed for the tap, since the Button added below uses this same image as its graphic.
    WidgetBuilder::AddImage(ribbon, "Windows/panel")->SetRaycastTarget(true);
    auto* tap = ribbon->gameObject()->AddComponent<engine::Button>();
    tap->SetTargetGraphic(ribbon->GetComponent<engine::Image>());
    // The ribbon stands in for a panel: its height of 300 puts the title 140 above its centre,
    // which is 30 on the screen.
    WindowKit::Title(ribbon, "TARGET");
    constexpr std::tuple<const char*, const char*, const char*> kTargets[] = {
        {"Target0", "Windows/target_pets", "Rescue all the pets!"},
        {"Target1", "Windows/target_top", "Clear the bubbles at the top!"}};
    for (const auto& [name, art, text] : kTargets) {
        // Children of the window, made after the ribbon and therefore drawn over it. Both targets
        // share one place, so only one at a time can be read.
        RectTransform* target = WidgetBuilder::Widget(window, name, {0.5f, 0.5f}, {0.f, kY - 20.f}, {560.f, 220.f});
        WindowKit::Icon(target, "Icon", art, {-170.f, 0.f}, {170.f, 128.f});
        WindowKit::Label(target, "Text", text, {90.f, 0.f}, {330.f, 180.f}, 40);
    }
    // Added after both targets, so it finds the banner's tree complete.
    window->gameObject()->AddComponent<PrePlayBanner>();
    return window->gameObject();
}

// Three star places with the grey stars behind them ("StarsGray"); the earned ones show on top.
std::array<engine::Ref<GameObject>, 3> Windows::StarRow(RectTransform* panel, float y) {
    RectTransform* row = WidgetBuilder::Widget(panel, "Stars", {0.5f, 0.5f}, {0.f, y}, {420.f, 150.f});
    // Must stay the row's first child: the earned stars are added after it and so draw on top. It
    // has the row's centre and size, so the same coordinates fit both.
    RectTransform* gray = WidgetBuilder::Widget(row, "StarsGray", {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 150.f});
    std::array<engine::Ref<GameObject>, 3> stars;
    for (int i = 0; i < 3; ++i) {
        // Places the stars at x -130, 0 and 130. The middle one sits at 16 instead of -8 and is
        // 130 wide instead of 110, which forms a slight arch.
        const glm::vec2 at{-130.f + 130.f * static_cast<float>(i), i == 1 ? 16.f : -8.f};
        const glm::vec2 size = glm::vec2(i == 1 ? 130.f : 110.f);
        WindowKit::Icon(gray, "Gray" + std::to_string(i + 1), "Windows/star_empty", at, size);
        RectTransform* star = WindowKit::Icon(row, "Star" + std::to_string(i + 1), "Decorations/star", at, size);
        // Hidden until earned, so a fresh row shows only the grey stars.
        star->gameObject()->SetActive(false);
        // Index 0 is "Star1" on the left; the names count from 1, the array from 0.
        stars[static_cast<size_t>(i)] = star->gameObject();
    }
    return stars;
}

