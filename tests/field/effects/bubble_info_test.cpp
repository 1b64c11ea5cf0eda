/*
 * Checks the bubble descriptions in two ways. The shipped JSON is compared with the level editor's
 * table of kinds, then the info panel is run over small files written to a folder of the test's
 * own. The panel reads its table after it has been created, so each test writes its asset before
 * the first Show. Log captures confirm that bad data is reported once and opens no window.
 */
#include <fstream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/BubbleInfo.h"
#include "field/BubbleInfoPanel.h"
#include "field/JsonArrayHelper.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Resources;

// The shipped file, against the kinds table it describes.
class ShippedBubbleAssetTest : public engine::test::EngineTest {};

TEST_F(ShippedBubbleAssetTest, EveryEntryDescribesTheKindOfItsIdWithThatKindsPicture) {
    engine::logging::Capture log;
    const std::optional<std::string> text = Resources::LoadText("bubble");
    ASSERT_TRUE(text);
    const auto infos = JsonArrayHelper::getJsonArray<BubbleInfo>(*text, "bubble");
    ASSERT_TRUE(infos);
    ASSERT_FALSE(infos->empty());
    const auto settings = engine::JsonUtility::Parse(*Resources::LoadText("LevelEditorBase"));
    ASSERT_TRUE(settings);
    const engine::Json& items = settings->at("items");

    // Each id is also an index into the items table, so its range is asserted before it is used.
    // The entry's picture must equal the sprite of the item at that index, and an item without a
    // sprite reads as an empty string.
    std::set<int> ids;
    for (const BubbleInfo& info : *infos) {
        SCOPED_TRACE(info.id);
        EXPECT_TRUE(ids.insert(info.id).second) << "repeated id";
        ASSERT_GT(info.id, 0);
        ASSERT_LT(info.id, static_cast<int>(items.size()));
        EXPECT_EQ(info.image, items[static_cast<size_t>(info.id)].value("sprite", ""));
        EXPECT_FALSE(info.name.empty());
        EXPECT_FALSE(info.des.empty());
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The panel over an asset folder of the test's own, with a small window standing in for the real one.
class BubbleInfoPanelTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_);
        // Resources must point at the test's folder before the panel loads anything, or it would
        // read the shipped file.
        Resources::SetRoot(root_);
        // The nesting matters: the description is found at Image/Text and the picture at
        // Image/Image, so the outer and inner objects share a name.
        Resources::RegisterTemplate(
            "BubbleInfoWin", engine::Template("BubbleInfoWin", [](GameObject& window) {
                GameObject* frame = GameObject::Create("Image", window.transform());
                frame->AddComponent<engine::Image>();
                GameObject::Create("Text", frame->transform())->AddComponent<engine::Text>();
                GameObject::Create("Image", frame->transform())->AddComponent<engine::Image>();
            }));
        panel = GameObject::Create("BubbleInfoPanel")->AddComponent<BubbleInfoPanel>();
        // Away from the origin, so that a window left at the default position would fail the
        // position check.
        panel->transform()->SetPosition({2.0f, 3.0f, 0.0f});
    }

    void WriteAsset(const std::string& text) const { std::ofstream(root_ / "bubble.json") << text; }

    GameObject* window() const {
        // The window is the panel's first child and is missing until the first successful Show, so
        // null here means that none was built.
        return panel->transform()->childCount() > 0 ? panel->transform()->GetChild(0)->gameObject() : nullptr;
    }
    bool shown() const { return window() && window()->activeSelf(); }
    // Needs a window to exist, as the lookup is not checked. Call it only after a Show that found
    // its entry.
    std::string shownText() const {
        return window()->transform()->Find("Image/Text")->GetComponent<engine::Text>()->text();
    }
    const engine::Image* picture() const {
        return window()->transform()->Find("Image/Image")->GetComponent<engine::Image>();
    }

    BubbleInfoPanel* panel = nullptr;

private:
    std::filesystem::path root_;
};

// The second entry has no name or image, which the panel must accept: its description is still
// shown.
constexpr const char* kTwoEntries = R"([
    {"id": 19, "name": "Fire", "des": "Blasts its neighbours.", "image": "Balls/extra_fire"},
    {"id": 51, "des": "Swallows the shot."}
])";

TEST_F(BubbleInfoPanelTest, ShowBuildsTheWindowAtItsCentreAndFillsItFromTheEntry) {
    WriteAsset(kTwoEntries);
    panel->Show(19);
    ASSERT_TRUE(shown());
    EXPECT_EQ(window()->transform()->position(), panel->transform()->position());
    EXPECT_EQ(shownText(), "Blasts its neighbours.");
    EXPECT_EQ(picture()->sprite(), Resources::LoadSprite("Balls/extra_fire"));

    // A second Show refills the existing window, so the child count stays at one.
    panel->Show(51);
    EXPECT_EQ(shownText(), "Swallows the shot.");
    EXPECT_EQ(panel->transform()->childCount(), 1) << "the window is built once";
}

TEST_F(BubbleInfoPanelTest, HideClosesAndShowOpensAgain) {
    WriteAsset(kTwoEntries);
    panel->Hide();  // before any window exists: nothing to close
    panel->Show(19);
    panel->Hide();
    EXPECT_FALSE(shown());
    panel->Show(51);
    EXPECT_TRUE(shown());
}

TEST_F(BubbleInfoPanelTest, AnUnknownIdOpensNothing) {
    WriteAsset(kTwoEntries);
    engine::logging::Capture log;
    // The file is valid but has no entry 7, so this logs a warning, not an error, and no window
    // opens.
    panel->Show(7);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(log.Contains("no bubble 7", LogLevel::Warning));
}

TEST_F(BubbleInfoPanelTest, ARepeatedIdKeepsTheFirstEntryWithOneErrorLine) {
    // The entry after the repeated one must still load, which the later Show(4) checks. Dropping
    // the duplicate does not stop the reading.
    WriteAsset(R"([{"id": 3, "des": "first"}, {"id": 3, "des": "second"}, {"id": 4, "des": "other"}])");
    engine::logging::Capture log;
    panel->Show(3);
    EXPECT_EQ(shownText(), "first");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"bubble\" repeats the bubble id 3", LogLevel::Error));
    panel->Show(4);
    EXPECT_EQ(shownText(), "other");
}

// A file that cannot be read leaves the table empty: one error line naming it, and no window opens.
TEST_F(BubbleInfoPanelTest, ABrokenOrMissingFileGivesOneErrorAndAnEmptyTable) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"cut short", R"([{"id": 1, "des": "a")"},
        {"an object, not an array", R"({"id": 1, "des": "a"})"},
        {"an array closed early with more after it", R"([{"id": 1}], "extra": [])"},
        {"an id that is not a number", R"([{"id": "one", "des": "a"}])"},
        {"an entry that is not an object", R"([1, 2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a file that does not exist is no error, so this also works on the first pass.
        std::filesystem::remove(dataDir() / "assets" / "bubble.json");
        if (c.text) WriteAsset(c.text);
        // Each case needs a new panel, since one that has already loaded keeps its table. The old
        // one must go at once: if it were still alive, the new component would be a duplicate and
        // not the instance asserted below.
        engine::Object::DestroyImmediate(panel->gameObject());
        panel = GameObject::Create("Panel")->AddComponent<BubbleInfoPanel>();
        ASSERT_EQ(BubbleInfoPanel::instance(), panel);

        // Started anew in each pass, so the count of one error belongs to this case alone.
        engine::logging::Capture log;
        panel->Show(1);
        EXPECT_FALSE(shown());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("\"bubble\"", LogLevel::Error));
    }
}

}  // namespace
