/*
 * Scrolls a column of level buttons and turns a press into either a drag or a tap. Start records
 * the column's resting position, from which SetScroll offsets it, and Update follows the pointer
 * from press to release. Locks and stars are read from Prefs, so Refresh has to run again after
 * stored stars change; OnEnable does that. The entries must be in level order, as the first and
 * last of them set the scroll range.
 */
#include "meta/LevelListView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "meta/InitScript.h"

namespace {

glm::vec3 PointerWorld() {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 screen = engine::Input::mousePosition();
    if (!camera) return screen;
    glm::vec3 world = camera->ScreenToWorldPoint(screen);
    world.z = 0.f;
    return world;
}

float LocalY(const engine::Ref<engine::RectTransform>& widget) {
    const engine::RectTransform* rect = widget.Get();
    return rect ? rect->anchoredPosition().y : 0.f;
}

}  // namespace

int LevelListView::StoredStars(int level) {
    char key[40];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
    return engine::Prefs::GetInt(key, 0);
}

bool LevelListView::Unlocked(int level) {
    return level == 1 || (level > 1 && StoredStars(level - 1) > 0);
}

void LevelListView::Start() {
    // Taken before ScrollTo, since SetScroll places the column relative to home_.
    if (engine::RectTransform* moving = column.Get()) home_ = moving->anchoredPosition();
    ScrollTo(engine::Prefs::GetInt("OpenLevel", 1));
}

void LevelListView::OnEnable() {
    Refresh();
}

void LevelListView::Refresh() {
    for (Entry& entry : entries) {
        const bool open = Unlocked(entry.number);
        const int stars = open ? StoredStars(entry.number) : 0;
        if (engine::GameObject* lock = entry.lockMark.Get()) lock->SetActive(!open);
        for (int i = 0; i < 3; ++i) {
            if (engine::GameObject* star = entry.stars[i].Get()) star->SetActive(open && i < stars);
            if (engine::GameObject* empty = entry.emptyStars[i].Get()) empty->SetActive(open && i >= stars);
        }
    }
}

void LevelListView::ScrollTo(int level) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [level](const Entry& entry) { return entry.number == level; });
    if (found == entries.end()) return;
    // At scroll 0 the first level sits at the top of the view.
    SetScroll(LocalY(entries.front().button) - LocalY(found->button) - viewHeight * 0.35f);
}

// The last level may come up to the middle of the view.
float LevelListView::MaxScroll() const {
    if (entries.empty()) return 0.f;
    return std::max(0.f, LocalY(entries.front().button) - LocalY(entries.back().button) - viewHeight * 0.5f);
}

float LevelListView::CanvasScale() const {
    const engine::RectTransform* moving = column.Get();
    const float scale = moving ? moving->lossyScale().y : 1.f;
    // Update divides by this value, so a scale of zero is replaced by 1.
    return scale > 0.f ? scale : 1.f;
}

void LevelListView::SetScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.f, MaxScroll());
    if (engine::RectTransform* moving = column.Get()) moving->SetAnchoredPosition(home_ + glm::vec2(0.f, scroll_));
}

void LevelListView::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        pressed_ = true;
        dragging_ = false;
        pressWorld_ = PointerWorld();
        pressScroll_ = scroll_;
    }
    if (!pressed_) return;
    const glm::vec3 now = PointerWorld();
    // Once set, dragging_ stays on until the next press, so a finger that returns to its starting
    // point does not tap a level.
    if (std::fabs(now.y - pressWorld_.y) > kTapSlop) dragging_ = true;
    // Measured from the press rather than from the last frame, so rounding does not add up over a
    // drag. At a scale of 0.01, a move of 0.5 world units scrolls 50 canvas units.
    if (dragging_) SetScroll(pressScroll_ + (now.y - pressWorld_.y) / CanvasScale());
    if (engine::Input::GetMouseButtonUp(0)) {
        pressed_ = false;
        if (!dragging_) Tap(now);
    }
}

void LevelListView::Tap(glm::vec3 world) {
    InitScript* store = InitScript::Instance.Get();
    if (!store) return;
    // The first button under the point ends the search, even if its level is locked.
    for (const Entry& entry : entries) {
        const engine::RectTransform* button = entry.button.Get();
        if (!button || !button->ContainsWorldPoint(world)) continue;
        if (Unlocked(entry.number)) store->OnLevelClicked(gameObject(), {entry.number});
        return;
    }
}
