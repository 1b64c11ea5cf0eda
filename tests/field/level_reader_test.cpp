/*
 * Checks the reader that turns a level text into the static level data: key lines such as SIZE or
 * STARS set fields, and other lines are rows of cell codes. When the text has been read to its
 * end, the colour table and the target total are worked out from the cells. Fields without a line
 * keep their values from the read before, while the map starts empty, so the order of reads within
 * a test matters. A malformed line ends the read with one logged error and leaves what was stored
 * up to then. A second, smaller reader takes just the MODE lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "KindTableFixture.h"
#include "engine/core/Random.h"

namespace {

using C = BallColor;
using engine::LogLevel;

class LevelReader : public KindTableTest {
protected:
    // The result lands in static data, so a second Read in the same test works on what the first
    // one left behind.
    static bool Read(const std::string& text) { return LevelData::ProcessGameDataFromString(text); }
    // A row of `cells` empty cells.
    static std::string ZeroRow(int cells) {
        std::string row;
        for (int i = 0; i < cells; ++i)
            row += "0 ";
        return row;
    }
};

// --- Key lines -------------------------------------------------------------------------------------

TEST_F(LevelReader, KeyLinesSetTheirFields) {
    ASSERT_TRUE(
        Read("MODE 1\nSIZE 11/70\nLIMIT 0/25\nRANDOMCOLOR 2/7/3\nCOMPLETE 1\nCOLOR LIMIT 4\n"
             "STARS 100/200/300\nPOWERUPS 1/2/3/4\n"));
    EXPECT_EQ(LevelData::GetTarget(), LevelTargetType::Round);
    EXPECT_EQ(LevelData::maxCols, 11);
    EXPECT_EQ(LevelData::maxRows, 70);
    EXPECT_EQ(LevelData::LimitAmount(), 25.0f);
    EXPECT_EQ(LevelData::randomColors, (std::vector<int32_t>{2, 7, 3}));
    EXPECT_EQ(LevelData::LevelType(), 1);
    EXPECT_EQ(LevelData::colors, 4);
    EXPECT_EQ(LevelData::star1, 100);
    EXPECT_EQ(LevelData::star2, 200);
    EXPECT_EQ(LevelData::star3, 300);
    // A POWERUPS line is accepted as a key line, but its values are not stored.
    EXPECT_EQ(LevelData::powerups, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// Which handler takes a line depends on the prefix and the order of the tests: "COLOR LIMIT" is not
// a LIMIT line, RANDOMCOLOR needs no blank, and the tests are case-sensitive.
TEST_F(LevelReader, LinePrefixesAreTestedInOrder) {
    ASSERT_TRUE(Read("COLOR LIMIT 4\n"));
    EXPECT_EQ(LevelData::colors, 4);
    // The limit is not 4, so the line was not taken for a LIMIT line.
    EXPECT_EQ(LevelData::LimitAmount(), 40.0f);

    ASSERT_TRUE(Read("RANDOMCOLOR5/1\n"));
    EXPECT_EQ(LevelData::randomColors, (std::vector<int32_t>{5, 1}));

    // Without its blank a key word is no key line: the line is read as a row and fails.
    for (const char* line : {"MODE2", "mode 2", "STARS1/2/3", " SIZE 11/70"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Read(line));
        EXPECT_TRUE(log_.Contains("is not a 32-bit whole number", LogLevel::Error));
        log_.Clear();
    }
}

TEST_F(LevelReader, KeyWordsAreRemovedWhereverTheyStand) {
    // The key word is removed without its blank, as 300STARS has none. The first line becomes "
    // 100/ 200/300", and the blanks left over do no harm because numbers may have white space
    // around them.
    ASSERT_TRUE(Read("STARS 100/STARS 200/300STARS\nLIMIT LIMIT 0/30\nSIZE 11/SIZE 9\n"));
    EXPECT_EQ(LevelData::star1, 100);
    EXPECT_EQ(LevelData::star2, 200);
    EXPECT_EQ(LevelData::star3, 300);
    EXPECT_EQ(LevelData::LimitAmount(), 30.0f);
    EXPECT_EQ(LevelData::maxRows, 9);
}

TEST_F(LevelReader, EmptyListEntriesAreDropped) {
    // Empty pieces are dropped before the values are counted: 100//200///300 gives three values,
    // and the 12 after 0// is still the second value of LIMIT.
    ASSERT_TRUE(Read("STARS 100//200///300\nSIZE /11/9/\nRANDOMCOLOR //4//5\nLIMIT 0//12\n"));
    EXPECT_EQ(LevelData::star2, 200);
    EXPECT_EQ(LevelData::star3, 300);
    EXPECT_EQ(LevelData::maxCols, 11);
    EXPECT_EQ(LevelData::maxRows, 9);
    EXPECT_EQ(LevelData::randomColors, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(LevelData::LimitAmount(), 12.0f);
}

TEST_F(LevelReader, NumbersTakeSignsAndSurroundingWhiteSpace) {
    // Pieces after the second one of SIZE are not even parsed, so words may stand there.
    ASSERT_TRUE(Read("STARS  +5 / -6 /\t7 \nSIZE 11/9/extra/ignored\nLIMIT 0/-3\n"));
    EXPECT_EQ(LevelData::star1, 5);
    EXPECT_EQ(LevelData::star2, -6);
    EXPECT_EQ(LevelData::star3, 7);
    EXPECT_EQ(LevelData::maxRows, 9);
    EXPECT_EQ(LevelData::LimitAmount(), 0.0f) << "a negative limit is stored as 0";
}

TEST_F(LevelReader, RandomColorWithoutValuesEmptiesTheQueueAndAMissingLineKeepsIt) {
    ASSERT_TRUE(Read("RANDOMCOLOR 1/2\n"));
    ASSERT_TRUE(Read("MODE 0\n"));
    EXPECT_EQ(LevelData::randomColors, (std::vector<int32_t>{1, 2}));
    // The bare key word is a valid line with an empty list, unlike a bare MODE, which is read as a
    // row and fails.
    ASSERT_TRUE(Read("RANDOMCOLOR\n"));
    EXPECT_TRUE(LevelData::randomColors.empty());
}

TEST_F(LevelReader, OmittedLinesKeepThePreviousLevelsValues) {
    ASSERT_TRUE(Read("MODE 2\nSIZE 11/12\nLIMIT 0/20\nCOMPLETE 0\nCOLOR LIMIT 3\nSTARS 1/2/3\n"));
    ASSERT_TRUE(Read("1 2 3\n"));
    EXPECT_EQ(LevelData::GetTarget(), LevelTargetType::RescuePets);
    EXPECT_EQ(LevelData::maxRows, 12);
    EXPECT_EQ(LevelData::LimitAmount(), 20.0f);
    EXPECT_EQ(LevelData::colors, 3);
    EXPECT_EQ(LevelData::star3, 3);
}

// --- Rows ------------------------------------------------------------------------------------------

TEST_F(LevelReader, RowsAreStoredWithTheColumnCountInForce) {
    ASSERT_TRUE(Read("SIZE 11/70\n1 2\n"));
    // Rows before the SIZE line use the previous column count, wherever the rows stand.
    ASSERT_TRUE(Read("3  3\n4 4\nSIZE 5/70\n5 5\n\n\n"));
    // The two blanks between the codes act as one, so the second 3 lands in cell 1 and not in cell
    // 2.
    EXPECT_EQ(LevelData::map[0], 3);
    EXPECT_EQ(LevelData::map[1], 3);
    // Row 1 was stored at 11 x 1, in cells 11 and 12. Row 2, after the change to 5 columns,
    // overwrites cell 11 and leaves this one.
    EXPECT_EQ(LevelData::map[12], 4);
    EXPECT_EQ(LevelData::map[10], 5) << "row 2 at 5 x 2 = 10 writes cells 10 and 11";
    EXPECT_EQ(LevelData::map[11], 5);
    EXPECT_EQ(LevelData::maxCols, 5);
}

TEST_F(LevelReader, AFullReadStartsFromAnEmptyMap) {
    // The second row has ten codes, yet the third still starts at cell 22, since a row's start
    // comes from the column count and not from the length of the rows above.
    ASSERT_TRUE(Read("SIZE 11/70\n1 1 1 1 1 1 1 1 1 1 1\n2 2 2 2 2 2 2 2 2 2\n3 3 3 3 3 3 3 3 3 3 3\n"));
    ASSERT_TRUE(Read("SIZE 11/70\n4 4\n"));
    EXPECT_EQ(LevelData::map[0], 4);
    EXPECT_EQ(LevelData::map[1], 4);
    EXPECT_EQ(std::count(LevelData::map.begin(), LevelData::map.end(), 0), LevelData::kMapSize - 2)
        << "a short level keeps none of the previous level's bubbles";
}

TEST_F(LevelReader, ALineOfBlanksIsAnEmptyRow) {
    // The blank line takes up row 0, which puts the 1 at the start of row 1, cell 11.
    ASSERT_TRUE(Read("SIZE 11/70\n   \n1\n"));
    EXPECT_EQ(LevelData::map[0], 0);
    EXPECT_EQ(LevelData::map[11], 1);
}

TEST_F(LevelReader, CodesBeyondTheTableAreKeptAndColourAsTheSubstitute) {
    ASSERT_TRUE(Read("SIZE 11/70\n99 0 16\n"));
    EXPECT_EQ(LevelData::map[0], 99);
    EXPECT_EQ(LevelData::map[2], kinds::COUNT);
    EXPECT_EQ(ColourTable(), (std::vector<C>{C::VIOLET}));

    // A table too short to hold the substitute gives such codes no colour.
    settings_->items.resize(7);
    // Code 3 still lies within the seven entries and gives red, while 99 finds no substitute and
    // adds nothing.
    ASSERT_TRUE(Read("SIZE 11/70\n99 3\nCOLOR LIMIT 2\n"));
    EXPECT_EQ(ColourTable(), (std::vector<C>{C::RED}));
    settings_->items.clear();
    // This text has no COLOR LIMIT line, so the 2 from the read before still holds. With no
    // entries even code 3 has no colour, and the drawn table gets its two fixed colours.
    ASSERT_TRUE(Read("SIZE 11/70\n99 3\n"));
    EXPECT_EQ(ColourTable(), (std::vector<C>{C::YELLOW, C::RED}))
        << "no colour source at all: the drawn table";
}

// --- Colour table ----------------------------------------------------------------------------------

TEST_F(LevelReader, ColourTableFollowsReadingOrderAndHoldsEachColourOnce) {
    using namespace kinds;
    // The two-colour bubble comes first and gives green and then yellow; blue follows. The last
    // three codes repeat colours already in the table and add nothing.
    const std::string row = std::to_string(GREEN_YELLOW) + " " + std::to_string(BLUE) + " " +
                            std::to_string(YELLOW) + " " + std::to_string(GREEN) + " " + std::to_string(BLUE);
    ASSERT_TRUE(Read("SIZE 11/70\n" + row + "\n"));
    EXPECT_EQ(ColourTable(), (std::vector<C>{C::GREEN, C::YELLOW, C::BLUE}));
}

TEST_F(LevelReader, OnlyPlainPetAndCoveredKindsGiveColours) {
    struct Case {
        int code;
        std::vector<C> colours;
    };
    const Case cases[] = {
        {kinds::PET_RED, {C::RED}}, {kinds::ICE_BLUE, {C::BLUE}}, {kinds::FROG_RED, {C::RED}},
        {kinds::FIRE, {}},          {kinds::STONE, {}},           {kinds::RANDOM, {}},
        {kinds::CHANGE_GREEN, {}},  {kinds::PET_RANDOM, {}},      {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A second row with a red bubble keeps the drawn table out of the way.
        ASSERT_TRUE(Read("SIZE 11/70\n" + std::to_string(c.code) + "\n" + std::to_string(kinds::RED) + "\n"));
        std::vector<C> expected = c.colours;
        // The red of the second row comes last unless the case itself gave red: ICE_BLUE expects
        // blue and red, PET_RED a single red, FIRE just the red of the second row.
        if (expected.empty() || expected.back() != C::RED) expected.push_back(C::RED);
        EXPECT_EQ(ColourTable(), expected);
    }
}

TEST_F(LevelReader, AFieldWithoutColoursGetsTheDrawnTable) {
    // Neither random bubbles nor stones give a colour. The text ends without a line break because
    // the COLOR LIMIT part brings its own.
    const std::string randomRow =
        "SIZE 11/70\n" + std::to_string(kinds::RANDOM) + " " + std::to_string(kinds::STONE);
    for (int limit : {0, 2, 3, 4, 5}) {
        SCOPED_TRACE(limit);
        // The limit stands below the row and still counts, because the table is made after the
        // last line has been read.
        ASSERT_TRUE(Read(randomRow + "\nCOLOR LIMIT " + std::to_string(limit) + "\n"));
        const std::vector<C> table = ColourTable();
        // Two colours are the least: limits 0 and 2 both give two, limit 3 gives three.
        ASSERT_EQ(table.size(), static_cast<size_t>(std::max(limit, 2)));
        EXPECT_EQ(table[0], C::YELLOW);
        EXPECT_EQ(table[1], C::RED);
        // From the third place on the colours are drawn from the remaining three without repeats,
        // so a limit of 5 uses all of them, in an order left to chance.
        for (size_t i = 2; i < table.size(); ++i) {
            EXPECT_TRUE(table[i] == C::BLUE || table[i] == C::GREEN || table[i] == C::VIOLET);
            EXPECT_EQ(std::count(table.begin(), table.end(), table[i]), 1);
        }
    }
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(LevelReader, TheDrawnTableStopsAtFiveColours) {
    // Nine colours are asked for but five exist, so the table ends at five and a warning is
    // logged; the read itself succeeds.
    ASSERT_TRUE(Read("COLOR LIMIT 9\nSIZE 11/70\n" + std::to_string(kinds::RANDOM) + "\n"));
    EXPECT_EQ(ColourTable().size(), 5u);
    EXPECT_TRUE(log_.Contains("COLOR LIMIT 9 with no coloured bubble", LogLevel::Warning));
}

TEST_F(LevelReader, TheDrawnTableRepeatsWithTheSameSeed) {
    const std::string text = "COLOR LIMIT 4\nSIZE 11/70\n" + std::to_string(kinds::RANDOM) + "\n";
    engine::Random::InitState(7);
    ASSERT_TRUE(Read(text));
    const std::vector<C> first = ColourTable();
    // The first read has used up random numbers, so the generator must be set back right before
    // the second.
    engine::Random::InitState(7);
    ASSERT_TRUE(Read(text));
    EXPECT_EQ(ColourTable(), first);
}

// --- Pets and targets ------------------------------------------------------------------------------

TEST_F(LevelReader, TargetTotalsFollowTheTargetKind) {
    // Two red pets and a random one make three; the plain red is no pet, and 40 has no entry in
    // the table.
    const std::string pets = std::to_string(kinds::PET_RED) + " " + std::to_string(kinds::PET_RANDOM) + " " +
                             std::to_string(kinds::RED) + " 40 " + std::to_string(kinds::PET_RED);
    ASSERT_TRUE(Read("MODE 2\nSIZE 11/70\n" + pets + "\n"));
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 3) << "pets beyond the table are not counted";
    EXPECT_FALSE(LevelData::CheckTargetComplete());

    ASSERT_TRUE(Read("MODE 1\nSIZE 11/70\n" + pets + "\n"));
    // In this mode the total is 1, whatever bubbles the rows hold.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 1);

    log_.Clear();
    ASSERT_TRUE(Read("MODE 0\nSIZE 11/70\n" + pets + "\n"));
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 0);
    EXPECT_TRUE(log_.Contains("设置目标个数6 (已修改)"));
}

TEST_F(LevelReader, APetLevelWithoutPetsIsCompleteFromTheStart) {
    ASSERT_TRUE(Read("MODE 2\nSIZE 11/70\n1 2 3\n"));
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 0);
    // None of zero pets is missing, so the target counts as reached at once.
    EXPECT_TRUE(LevelData::CheckTargetComplete());
}

TEST_F(LevelReader, AModeOutsideTheTargetKindsIsWarnedAndHasNoCounter) {
    ASSERT_TRUE(Read("MODE 7\n"));
    EXPECT_TRUE(log_.Contains("MODE 7 is not a target kind", LogLevel::Warning));
    // The total is 0 as in the pet level without pets, but here there is no counter to reach it,
    // so the level is not complete.
    EXPECT_FALSE(LevelData::CheckTargetComplete());
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 0);
}

// --- Malformed texts -------------------------------------------------------------------------------

// Each malformed line stops the read with an error naming its line; what came before it stays and
// nothing after it is read, not even the end-of-read steps.
TEST_F(LevelReader, MalformedLinesStopTheRead) {
    struct Case {
        std::string line;
        std::string problem;
    };
    // Some cases turn on a detail. COMPLETE takes the whole rest of its line as one number and
    // does not split at the slash. Rows are split at blanks but not at tabs, so 1, tab, 2 stays
    // one piece. 2147483648 is one more than a 32-bit number can hold. A row is not cut at the
    // column count, so 771 cells run on from row 0 until cell 770, the first beyond 11 x 70.
    const Case cases[] = {
        {"SIZE 11/x", "\"x\" is not a 32-bit whole number"},
        {"SIZE 11", "expected SIZE columns/rows"},
        {"LIMIT 30", "expected LIMIT kind/moves"},
        {"LIMIT 0/99999999999", "\"99999999999\" is not a 32-bit whole number"},
        {"STARS 5/6", "expected STARS one/two/three"},
        {"STARS 5/-/7", "\"-\" is not a 32-bit whole number"},
        {"COMPLETE 1/2", "\"1/2\" is not a 32-bit whole number"},
        {"COLOR LIMIT 2147483648", "is not a 32-bit whole number"},
        {"MODE", "\"MODE\" is not a 32-bit whole number"},
        {"RANDOMCOLOR 1/a", "\"a\" is not a 32-bit whole number"},
        {"0 0 -3", "cell code -3 is negative"},
        {"0 3x", "\"3x\" is not a 32-bit whole number"},
        {"1\t2", "is not a 32-bit whole number"},
        {ZeroRow(771), "cell 770 of row 0 lies outside the field's 770 cells"},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        // The reset brings the colour limit back to 0, so the check below can tell whether the
        // COLOR LIMIT line after the error was read.
        LevelData::Reset();
        log_.Clear();
        EXPECT_FALSE(Read("MODE 2\nSIZE 11/70\n" + c.line + "\nCOLOR LIMIT 3\n"));
        EXPECT_TRUE(log_.Contains("Level text line 3", LogLevel::Error));
        EXPECT_TRUE(log_.Contains(c.problem, LogLevel::Error));
        // The read gives up at the first error, so one bad line logs exactly one.
        EXPECT_EQ(log_.Count(LogLevel::Error), 1);
        EXPECT_EQ(LevelData::GetTarget(), LevelTargetType::RescuePets) << "lines before the error stay read";
        EXPECT_EQ(LevelData::colors, 0) << "lines after the error are not read";
        EXPECT_TRUE(LevelData::colorsDict.empty()) << "no drawn table after an error";
    }
}

TEST_F(LevelReader, FieldsSetBeforeTheFailingValueKeepTheirValues) {
    // Values are stored one by one as they are parsed, and an error does not take them back: the 5
    // stays, and the 7 after the x is not reached.
    EXPECT_FALSE(Read("STARS 5/x/7\n"));
    EXPECT_EQ(LevelData::star1, 5);
    EXPECT_EQ(LevelData::star2, 0);
    EXPECT_FALSE(Read("SIZE 11/70\n1 2\n3 4 -1\n"));
    // Row 1 starts at cell 11; the 3 and the 4 are stored before the -1 meant for cell 13 stops
    // the read.
    EXPECT_EQ(LevelData::map[11], 3);
    EXPECT_EQ(LevelData::map[12], 4);
}

TEST_F(LevelReader, RowsOutsideTheFieldStopTheRead) {
    // Row 70 of 11 columns starts at cell 770.
    std::string seventyRows = "SIZE 11/70\n";
    for (int row = 0; row < 70; ++row)
        seventyRows += "1\n";
    // The last of the seventy rows starts at 69 x 11 = 759 and still fits.
    EXPECT_TRUE(Read(seventyRows));
    EXPECT_FALSE(Read(seventyRows + "1\n"));
    EXPECT_TRUE(log_.Contains("cell 0 of row 70 lies outside", LogLevel::Error));
}

// The field holds 1 to 11 columns and 1 to 70 rows; any other SIZE stops the read at its own line and
// leaves the size read before.
TEST_F(LevelReader, ASizeTheFieldCannotHoldStopsTheRead) {
    // The two extreme values are valid 32-bit numbers, so they pass the parsing and have to be
    // refused by the range check.
    for (const char* size : {"0/22", "12/22", "-5/70", "2147483647/70", "11/0", "11/71", "11/-2147483648"}) {
        SCOPED_TRACE(size);
        LevelData::Reset();
        log_.Clear();
        // A valid size is read first, so that the 11 and 9 checked below show that the refused
        // line changed neither value.
        ASSERT_TRUE(Read("SIZE 11/9\n"));
        EXPECT_FALSE(Read("MODE 0\nSIZE " + std::string(size) + "\n1 1\n"));
        EXPECT_TRUE(log_.Contains("Level text line 2 \"SIZE " + std::string(size) + "\": SIZE " + size +
                                      " is not 1 to 11 columns and 1 to 70 rows",
                                  LogLevel::Error));
        EXPECT_EQ(log_.Count(LogLevel::Error), 1);
        EXPECT_EQ(LevelData::maxCols, 11);
        EXPECT_EQ(LevelData::maxRows, 9);
        EXPECT_EQ(LevelData::map[0], 0) << "no row is read";
    }
    // The smallest and the largest size are both accepted, so the limits belong to the range.
    for (const char* size : {"1/1", "11/70"})
        EXPECT_TRUE(Read("SIZE " + std::string(size) + "\n1\n")) << size;
}

// --- The target-only read --------------------------------------------------------------------------

TEST_F(LevelReader, TheTargetOnlyReadReadsModeLinesOnly) {
    ASSERT_TRUE(Read("SIZE 11/70\nLIMIT 0/20\n1 2 3\n"));
    ASSERT_FALSE(LevelData::colorsDict.empty());
    // The broken SIZE line and the negative cell code would stop a full read; here they are
    // skipped unread.
    EXPECT_TRUE(LevelData::ProcesDataFromString("MODE 1\nLIMIT 0/5\nSIZE x\n9 -9 nonsense\n"));
    EXPECT_EQ(LevelData::GetTarget(), LevelTargetType::Round);
    EXPECT_EQ(LevelData::LimitAmount(), 20.0f);
    EXPECT_EQ(LevelData::map[0], 1) << "the map is kept";
    EXPECT_TRUE(LevelData::colorsDict.empty()) << "the colour table is emptied";
    // A full read with MODE 1 would set the total to 1.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 0) << "no totals are set";
    // A MODE line is still parsed strictly, so a bad value fails this read too.
    EXPECT_FALSE(LevelData::ProcesDataFromString("MODE x\n"));
    EXPECT_TRUE(log_.Contains("\"x\" is not a 32-bit whole number", LogLevel::Error));
}

}  // namespace
