#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Prefs.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { StaticReset::ResetAll(); }
    void TearDown() override { StaticReset::ResetAll(); }

    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.path()));
    }

    // Runs SQL straight on the store file, as another program editing it would.
    void ExecuteOnFile(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempFolder folder;
};

// The same rules hold in memory (before Open) and in the file.
class PrefsValues : public PrefsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        if (GetParam()) {
            ASSERT_TRUE(Prefs::Open(folder.path()));
        }
    }
};

TEST_P(PrefsValues, TypedValuesDefaultsAndCase) {
    Prefs::SetInt("Level.007.StarsCount", 3);
    Prefs::SetFloat("Music", 0.75f);
    Prefs::SetString("DateOfExit", "2024-03-05T14:07:09");
    EXPECT_EQ(Prefs::GetInt("Level.007.StarsCount"), 3);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.75f);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), "2024-03-05T14:07:09");

    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("Missing"), 0.f);
    EXPECT_EQ(Prefs::GetString("Missing"), "");
    EXPECT_EQ(Prefs::GetInt("Missing", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("Missing", "none"), "none");

    EXPECT_FALSE(Prefs::HasKey("music"));
    Prefs::SetFloat("music", 0.25f);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.75f);
    EXPECT_EQ(Prefs::GetFloat("music"), 0.25f);
}

TEST_P(PrefsValues, ReadingAnotherTypeGivesTheDefault) {
    Prefs::SetString("Picture", "aGVsbG8=");
    EXPECT_EQ(Prefs::GetInt("Picture", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("Picture", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetString("Picture"), "aGVsbG8=");

    // The last write decides the type.
    Prefs::SetInt("Picture", 1);
    EXPECT_EQ(Prefs::GetString("Picture", "gone"), "gone");
    EXPECT_EQ(Prefs::GetFloat("Picture", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetInt("Picture"), 1);
}

TEST_P(PrefsValues, DeleteKeyDeleteAllAndHasKey) {
    Prefs::SetInt("First", 1);
    Prefs::SetString("LoginDate", "2024-03-05");
    EXPECT_TRUE(Prefs::HasKey("First"));
    EXPECT_FALSE(Prefs::HasKey("first"));

    Prefs::DeleteKey("First");
    Prefs::DeleteKey("NeverWritten");
    EXPECT_FALSE(Prefs::HasKey("First"));
    EXPECT_EQ(Prefs::GetInt("First", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("LoginDate"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("LoginDate"));
    Prefs::SetInt("First", 2);
    EXPECT_EQ(Prefs::GetInt("First"), 2);
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndInFile, PrefsValues, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "InFile" : "InMemory"; });

TEST_F(PrefsTest, ValuesSurviveReopening) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::Path(), folder / "prefs.db");
    Prefs::SetInt("Lowest", INT_MIN);
    Prefs::SetInt("Highest", INT_MAX);
    Prefs::SetFloat("RestLifeTimer", 1234.5678f);
    Prefs::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    Prefs::SetFloat("Endless", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("Name", "你输了 <color=#00ff00>ok</color>");
    Prefs::SetString("Empty", "");
    Prefs::SetString("WithNul", std::string("a\0b", 3));
    Prefs::SetInt("Deleted", 1);
    Prefs::DeleteKey("Deleted");

    Prefs::Close();
    Prefs::Close();
    EXPECT_TRUE(Prefs::Path().empty());
    EXPECT_FALSE(Prefs::HasKey("Lowest")) << "a closed store is empty";

    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Highest"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("RestLifeTimer"), 1234.5678f);
    EXPECT_EQ(Prefs::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Prefs::GetFloat("Endless"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("NotANumber")));
    EXPECT_EQ(Prefs::GetString("Name"), "你输了 <color=#00ff00>ok</color>");
    EXPECT_TRUE(Prefs::HasKey("Empty"));
    EXPECT_EQ(Prefs::GetString("Empty", "x"), "");
    EXPECT_EQ(Prefs::GetString("WithNul"), std::string("a\0b", 3));
    EXPECT_FALSE(Prefs::HasKey("Deleted"));
    EXPECT_EQ(Prefs::GetInt("Lowest", 0), INT_MIN) << "types are kept: an int stays an int";
    EXPECT_EQ(Prefs::GetString("Lowest", "x"), "x");
}

TEST_F(PrefsTest, DeleteAllReachesTheFile) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("First", 1);
    Prefs::SetInt("Score1", 100);
    Prefs::DeleteAll();
    Prefs::SetInt("Score2", 200);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("First"));
    EXPECT_FALSE(Prefs::HasKey("Score1"));
    EXPECT_EQ(Prefs::GetInt("Score2"), 200);
}

TEST_F(PrefsTest, SaveWritesEverythingIntoTheMainFile) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 12);
    Prefs::SetString("AdsTime", "2024-03-05T14:07:09");
    Prefs::Save();
    EXPECT_EQ(fs::file_size(folder / "prefs.db-wal"), 0u);

    // The main file alone, without its journal, holds the values.
    TempFolder copy;
    fs::copy_file(folder / "prefs.db", copy / "prefs.db");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(copy.path()));
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
    EXPECT_EQ(Prefs::GetString("AdsTime"), "2024-03-05T14:07:09");
}

TEST_F(PrefsTest, KeysAndValuesThatLookLikeSqlAreData) {
    const std::vector<std::string> keys = {
        "it's",     "\"quoted\"", "'; DROP TABLE prefs; --", "x' OR '1'='1", "%", "_", "?1", ":key",
        " spaced ", "",
    };
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Other", 7);
    for (const std::string& key : keys)
        Prefs::SetString(key, key + "'); DELETE FROM prefs; --");
    Prefs::DeleteKey("%");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Other"), 7);
    EXPECT_FALSE(Prefs::HasKey("%"));
    for (const std::string& key : keys) {
        if (key != "%") {
            EXPECT_EQ(Prefs::GetString(key), key + "'); DELETE FROM prefs; --") << key;
        }
    }
}

TEST_F(PrefsTest, ValuesSetBeforeOpenAreWrittenIntoTheStore) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Stored", 1);
    Prefs::SetInt("Both", 1);
    Prefs::Close();

    Prefs::SetInt("Both", 2);
    Prefs::SetFloat("Early", 0.5f);
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::GetInt("Stored"), 1);
    EXPECT_EQ(Prefs::GetInt("Both"), 2);
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("Early"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("Both"), 2);
}

TEST_F(PrefsTest, StaticResetClosesTheStore) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 3);
    StaticReset::ResetAll();
    EXPECT_TRUE(Prefs::Path().empty());
    EXPECT_FALSE(Prefs::HasKey("Level"));
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
}

TEST_F(PrefsTest, UnusableDataFolderKeepsValuesInMemory) {
    WriteBytes(folder / "plain-file", "not a folder");
    logging::Capture log;
    EXPECT_FALSE(Prefs::Open(folder / "plain-file" / "data"));
    EXPECT_TRUE(log.Contains("plain-file", LogLevel::Error));
    EXPECT_TRUE(Prefs::Path().empty());
    Prefs::SetInt("Level", 4);
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
}

TEST_F(PrefsTest, MismatchedRowIsIgnoredWithAWarning) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Good", 1);
    Prefs::Close();
    ExecuteOnFile("INSERT INTO prefs (key, type, value) VALUES ('Bad', 1, 'not a number'), ('Odd', 9, 1)");

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("\"Bad\"", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"Odd\"", LogLevel::Warning));
    EXPECT_EQ(Prefs::GetInt("Bad", -1), -1);
    EXPECT_EQ(Prefs::GetInt("Good"), 1);
    Prefs::SetInt("Bad", 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Bad"), 2);
}

// Builds a damaged store in the folder; returns the names of the files it made.
using Damage = std::vector<std::string> (*)(const TempFolder&);

struct DamageCase {
    const char* name;
    Damage make;
    friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

std::vector<std::string> GarbageBytes(const TempFolder& folder) {
    std::string junk;
    for (int i = 0; i < 500; ++i)
        junk += "this is not a database " + std::to_string(i) + "\n";
    WriteBytes(folder / "prefs.db", junk);
    return {"prefs.db"};
}

std::vector<std::string> GarbageWithJournal(const TempFolder& folder) {
    GarbageBytes(folder);
    WriteBytes(folder / "prefs.db-wal", "journal junk");
    WriteBytes(folder / "prefs.db-shm", "index junk");
    return {"prefs.db", "prefs.db-wal", "prefs.db-shm"};
}

std::vector<std::string> TruncatedDatabase(const TempFolder& folder) {
    Prefs::Open(folder.path());
    for (int i = 0; i < 2000; ++i)
        Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    Prefs::Close();
    const fs::path file = folder / "prefs.db";
    fs::resize_file(file, fs::file_size(file) / 2);
    return {"prefs.db"};
}

std::vector<std::string> AnotherLayout(const TempFolder& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, amount REAL)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return {"prefs.db"};
}

class PrefsDamaged : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamaged, IsMovedAsideAndAFreshStoreIsUsed) {
    const std::vector<std::string> made = GetParam().make(folder);
    std::vector<std::string> contents;
    for (const std::string& name : made)
        contents.push_back(ReadBytes(folder / name));
    Clock::SetNowForTests(DateTime(2024, 3, 5, 14, 7, 9));

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    const std::string aside = (folder / "prefs.db.damaged-20240305-140709").string();
    EXPECT_TRUE(log.Contains((folder / "prefs.db").string() + "\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains(aside, LogLevel::Error));
    for (size_t i = 0; i < made.size(); ++i) {
        const std::string moved = aside + made[i].substr(std::string("prefs.db").size());
        EXPECT_TRUE(ReadBytes(moved) == contents[i]) << moved << " differs from what was there";
    }

    EXPECT_FALSE(Prefs::HasKey("key1"));
    Prefs::SetInt("Level", 8);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Level"), 8);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamaged,
                         ::testing::Values(DamageCase{"GarbageBytes", GarbageBytes},
                                           DamageCase{"GarbageWithJournal", GarbageWithJournal},
                                           DamageCase{"TruncatedDatabase", TruncatedDatabase},
                                           DamageCase{"AnotherLayout", AnotherLayout}),
                         [](const auto& param) { return param.param.name; });

TEST_F(PrefsTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    Clock::SetNowForTests(DateTime(2024, 3, 5, 14, 7, 9));
    WriteBytes(folder / "prefs.db", std::string(3000, 'a'));
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::Close();
    WriteBytes(folder / "prefs.db", std::string(3000, 'b'));
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(ReadBytes(folder / "prefs.db.damaged-20240305-140709"), std::string(3000, 'a'));
    EXPECT_EQ(ReadBytes(folder / "prefs.db.damaged-20240305-140709-2"), std::string(3000, 'b'));
}

}  // namespace
}  // namespace engine
