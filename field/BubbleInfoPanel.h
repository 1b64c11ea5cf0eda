#pragma once

#include <map>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/BubbleInfo.h"
#include "field/common/SingletonMonoBehavior.h"

// The map's window that tells what a bubble kind does, opened by tapping a bubble on the map. The
// window is built from the template "BubbleInfoWin" on first use, and the texts come from the text
// asset "bubble".
class BubbleInfoPanel : public SingletonMonoBehavior<BubbleInfoPanel> {
public:
    static constexpr std::string_view kWindowTemplate = "BubbleInfoWin";
    static constexpr std::string_view kDataAsset = "bubble";

    // Opens the window on the entry `id`: its description and its picture. An id the asset does not
    // have opens nothing.
    void Show(int id);
    // Closes the window.
    void Hide();

private:
    bool BuildWindow();
    void LoadData();
    void Enter(BubbleInfo info);

    engine::Ref<engine::GameObject> window_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> image_;
    std::map<int, BubbleInfo> infos_;
};
