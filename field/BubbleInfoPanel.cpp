#include "field/BubbleInfoPanel.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "field/JsonArrayHelper.h"

namespace {

// How the log names the data file.
const std::string kDataName = "the text asset \"" + std::string(BubbleInfoPanel::kDataAsset) + "\"";

template <class T>
engine::Ref<T> FindWidget(engine::GameObject& window, std::string_view path) {
    engine::Transform* child = window.transform()->Find(path);
    T* widget = child ? child->GetComponent<T>() : nullptr;
    if (!widget) {
        engine::LogWarning("The bubble info window has no " + std::string(path) + " widget; it stays blank");
    }
    return engine::Ref<T>(widget);
}

}  // namespace

void BubbleInfoPanel::Show(int id) {
    if (!window_ && !BuildWindow()) return;
    const auto entry = infos_.find(id);
    if (entry == infos_.end()) {
        engine::LogWarning(kDataName + " has no bubble " + std::to_string(id) + " to show");
        return;
    }
    if (text_) text_->SetText(entry->second.des);
    if (image_) image_->SetSprite(engine::Resources::LoadSprite(entry->second.image));
    window_->SetActive(true);
}

void BubbleInfoPanel::Hide() {
    if (window_) window_->SetActive(false);
}

// The window goes under the panel at its centre, with the data read alongside.
bool BubbleInfoPanel::BuildWindow() {
    const engine::Template* original = engine::Resources::LoadTemplate(kWindowTemplate);
    if (!original) return false;
    engine::GameObject* window = Instantiate(original, transform());
    window->transform()->SetLocalPosition(glm::vec3(0.0f));
    window->SetActive(false);
    window_ = window;
    text_ = FindWidget<engine::Text>(*window, "Image/Text");
    image_ = FindWidget<engine::Image>(*window, "Image/Image");
    LoadData();
    return true;
}

// A missing or broken file leaves the table empty, so the panel opens for nothing.
void BubbleInfoPanel::LoadData() {
    infos_.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(kDataAsset);
    if (!text) {
        engine::LogError(kDataName + " is missing; the bubble info panel has nothing to show");
        return;
    }
    std::optional<std::vector<BubbleInfo>> infos =
        JsonArrayHelper::getJsonArray<BubbleInfo>(*text, kDataName);
    if (!infos) return;
    for (BubbleInfo& info : *infos)
        Enter(std::move(info));
}

// A repeated id is a fault of the file: the first entry stays.
void BubbleInfoPanel::Enter(BubbleInfo info) {
    const int id = info.id;
    if (!infos_.emplace(id, std::move(info)).second) {
        engine::LogError(kDataName + " repeats the bubble id " + std::to_string(id) +
                         "; the first entry is kept");
    }
}
