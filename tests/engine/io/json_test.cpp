/*
 * Tests reading JSON text into records through JsonUtility::FromJson. The from_json functions here
 * describe each record with JsonField calls, and Table reads a list of them from the member
 * "array". The tests cover missing and null fields, text that does not parse, values of the wrong
 * kind, and plain values without a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

struct BubbleInfo {
    // These starting values differ from the empty ones on purpose: a missing id must read 0 and
    // not -1, which proves that JsonField writes even when the field is absent.
    int id = -1;
    std::string name = "unset", des, image;
};

void from_json(const Json& j, BubbleInfo& info) {
    JsonField(j, "id", info.id);
    JsonField(j, "name", info.name);
    JsonField(j, "des", info.des);
    JsonField(j, "image", info.image);
}

struct GuideData {
    int level = 0, showFinger = 0;
    float arrowPos = 0.f;
    std::string scene;
    int bgPos = 0;
};

void from_json(const Json& j, GuideData& guide) {
    JsonField(j, "level", guide.level);
    JsonField(j, "showFinger", guide.showFinger);
    JsonField(j, "arrowPos", guide.arrowPos);
    JsonField(j, "scene", guide.scene);
    // The last argument is the value for a missing field, in place of zero.
    JsonField(j, "bgPos", guide.bgPos, 3);
}

// The game wraps a bare JSON array as the member "array" of an object before reading it.
template <typename T>
struct Table {
    std::vector<T> array;
};

template <typename T>
void from_json(const Json& j, Table<T>& table) {
    // Each element is read by the from_json of its own type, so one bad record fails the whole
    // table.
    JsonField(j, "array", table.array);
}

std::string Wrapped(const std::string& text) {
    return "{\"array\": " + text + "}";
}

TEST(Json, RecordsReadTheirFieldsAndMissingOnesAreEmptyOrZero) {
    const auto bubbles = JsonUtility::FromJson<Table<BubbleInfo>>(Wrapped(R"([
        {"id": 3, "name": "Cub", "des": "a pet", "image": "Bubbles/cub"},
        {"des": "only a description", "name": null}
    ])"));
    ASSERT_TRUE(bubbles);
    ASSERT_EQ(bubbles->array.size(), 2u);
    EXPECT_EQ(bubbles->array[0].id, 3);
    EXPECT_EQ(bubbles->array[0].name, "Cub");
    EXPECT_EQ(bubbles->array[0].image, "Bubbles/cub");
    EXPECT_EQ(bubbles->array[1].id, 0);
    // The name was given as null, which counts as missing: the result is empty, not "unset".
    EXPECT_EQ(bubbles->array[1].name, "");
    EXPECT_EQ(bubbles->array[1].des, "only a description");
    EXPECT_EQ(bubbles->array[1].image, "");

    const auto guides = JsonUtility::FromJson<Table<GuideData>>(
        Wrapped(R"([{"level": 2, "arrowPos": -1.25, "scene": "game"}])"));
    ASSERT_TRUE(guides);
    ASSERT_EQ(guides->array.size(), 1u);
    EXPECT_EQ(guides->array[0].level, 2);
    EXPECT_EQ(guides->array[0].showFinger, 0);
    EXPECT_EQ(guides->array[0].arrowPos, -1.25f);
    EXPECT_EQ(guides->array[0].scene, "game");
    EXPECT_EQ(guides->array[0].bgPos, 3) << "a field may name its own default";

    // A missing array is no error either; it gives a result with no records.
    const auto empty = JsonUtility::FromJson<Table<GuideData>>("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->array.empty());
}

TEST(Json, TextThatIsNotJsonGivesNoneAndAnError) {
    for (const char* text : {"", "{", "[1, 2", "{\"array\": [}", "nonsense", "{} trailing", "{'id': 1}"}) {
        // A new capture for each text, so that an error logged for an earlier one cannot satisfy
        // the check.
        logging::Capture log;
        EXPECT_FALSE(JsonUtility::FromJson<BubbleInfo>(text, "bubble")) << text;
        EXPECT_TRUE(log.Contains("bubble", LogLevel::Error)) << text;
    }
}

TEST(Json, FieldsOfTheWrongKindGiveNoneAndAnError) {
    // All of these parse as JSON and fail only on conversion: 1e20 does not fit an int, and the
    // last is a bare array where an object with "array" is needed.
    for (const char* text :
         {R"({"array": [{"id": "seven"}]})", R"({"array": [{"name": 5}]})", R"({"array": [{"id": 1e20}]})",
          R"({"array": [{"id": [1]}]})", R"({"array": [1]})", R"({"array": {"id": 1}})", R"([1, 2])"}) {
        logging::Capture log;
        EXPECT_FALSE(JsonUtility::FromJson<Table<BubbleInfo>>(text, "guide")) << text;
        EXPECT_TRUE(log.Contains("guide", LogLevel::Error)) << text;
    }
}

TEST(Json, PlainValuesAndDictionaries) {
    // Asking for Json itself returns the parsed tree, for data without a fixed record type.
    const auto graph =
        JsonUtility::FromJson<Json>(R"({"data": {"url": "https://example.org/p.png", "w": 50}})");
    ASSERT_TRUE(graph);
    EXPECT_EQ((*graph)["data"]["url"], "https://example.org/p.png");
    EXPECT_EQ(JsonUtility::FromJson<std::vector<int>>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(JsonUtility::Parse("[1,"));
}

}  // namespace
}  // namespace engine
