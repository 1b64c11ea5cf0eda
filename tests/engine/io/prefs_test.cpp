/*
 * Exercises the Prefs store through its static calls, both in memory and on a real SQLite file,
 * prefs.db, in a temporary folder. The store is shared by the whole process, so the base fixture
 * resets static state before and after each test, and the other fixtures derive from it. Tests of
 * persistence set values, close the store and open it again, so that what they then read has to
 * come from the file. Others go past Prefs between two opens, with raw SQLite connections or plain
 * byte writes, to leave a file that is damaged, locked, read-only or from a newer version.
 * Captured log messages are compared as well, so the wording and number of warnings and errors are
 * part of what is checked.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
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

// GoogleTest builds a new fixture object for each test, so `folder` starts anew each time, while
// the store behind Prefs is static and would carry its values into the next test without the
// resets.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { StaticReset::ResetAll(); }
    // Runs before `folder` is destroyed, so an open store is closed while its folder still exists.
    void TearDown() override { StaticReset::ResetAll(); }

    // Drops what is held in memory, so that later reads show what reached the file. A failed
    // ASSERT here returns from this helper only; the calling test goes on.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.path()));
    }

    // Runs SQL straight on the store file, as another program editing it would.
    void ExecuteOnFile(const char* sql) {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file. The newer-version tests rely on this, as they call
        // this helper in a folder where no store has been opened yet.
        ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
        // sqlite3_exec runs several statements split by semicolons, so a single call can create a
        // table and fill it.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // The store file's version (its user_version), read as another program would.
    int FileVersion() {
        // Stays -1 if the file cannot be opened or the query fails, which matches neither of the
        // versions the tests expect (1 and 2).
        int version = -1;
        sqlite3* db = nullptr;
        // Opened read-only so that asking for the version neither creates a missing file nor
        // changes the one that is there.
        if (sqlite3_open_v2((folder / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, "PRAGMA user_version",
                [](void* out, int, char** values, char**) {
                    *static_cast<int*>(out) = std::atoi(values[0]);
                    // Any other result would make sqlite3_exec stop with SQLITE_ABORT.
                    return 0;
                },
                &version, nullptr);
        }
        // Also needed after a failed open, as SQLite may hand out a handle even then; closing a
        // null handle does nothing.
        sqlite3_close(db);
        return version;
    }

    TempFolder folder;
};

// The same rules hold in memory (before Open) and in the file.
class PrefsValues : public PrefsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter chooses where values live: false leaves the store unopened, true opens it on
    // the file. The base SetUp has to come first, because its reset closes the store and would
    // undo the Open.
    void SetUp() override {
        PrefsTest::SetUp();
        if (GetParam()) {
            ASSERT_TRUE(Prefs::Open(folder.path()));
        }
    }
};

// The floats used here (0.75, 0.25, 1.5) have exact binary forms, so comparing with EXPECT_EQ is
// sound.
TEST_P(PrefsValues, TypedValuesDefaultsAndCase) {
    Prefs::SetInt("Level.007.StarsCount", 3);
    Prefs::SetFloat("Music", 0.75f);
    Prefs::SetString("DateOfExit", "2024-03-05T14:07:09");
    EXPECT_EQ(Prefs::GetInt("Level.007.StarsCount"), 3);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.75f);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), "2024-03-05T14:07:09");

    // Without a default argument a missing key reads as 0, 0.f or the empty string; with one, it
    // reads as that argument.
    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("Missing"), 0.f);
    EXPECT_EQ(Prefs::GetString("Missing"), "");
    EXPECT_EQ(Prefs::GetInt("Missing", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("Missing", "none"), "none");

    // Keys differ by case: "Music" is set at this point and "music" is not, and setting the second
    // must leave the first at 0.75.
    EXPECT_FALSE(Prefs::HasKey("music"));
    Prefs::SetFloat("music", 0.25f);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.75f);
    EXPECT_EQ(Prefs::GetFloat("music"), 0.25f);
}

// A key holds one value of one type. Reading it as another type acts as if the key were missing:
// no conversion is made, even from int to float.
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
    // Deleting a key that is not there must pass without effect on the others.
    Prefs::DeleteKey("NeverWritten");
    EXPECT_FALSE(Prefs::HasKey("First"));
    EXPECT_EQ(Prefs::GetInt("First", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("LoginDate"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("LoginDate"));
    // A cleared store takes new values, also under a key that was deleted before.
    Prefs::SetInt("First", 2);
    EXPECT_EQ(Prefs::GetInt("First"), 2);
}

// The name function turns the bool into a readable suffix, so a failing test shows which of the
// two stores it ran on.
INSTANTIATE_TEST_SUITE_P(InMemoryAndInFile, PrefsValues, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "InFile" : "InMemory"; });

TEST_F(PrefsTest, ValuesSurviveReopening) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::Path(), folder / "prefs.db");
    Prefs::SetInt("Lowest", INT_MIN);
    Prefs::SetInt("Highest", INT_MAX);
    Prefs::SetFloat("RestLifeTimer", 1234.5678f);
    // The smallest denormal, infinity and NaN would show any loss on the way through the file,
    // such as rounding or a detour through short decimal text.
    Prefs::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    Prefs::SetFloat("Endless", std::numeric_limits<float>::infinity());
    // NaN never equals itself, so it is checked with isnan after reopening and not with EXPECT_EQ.
    Prefs::SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("Name", "你输了 <color=#00ff00>ok</color>");
    Prefs::SetString("Empty", "");
    // The explicit length 3 keeps the NUL and the "b"; built from the literal alone, the string
    // would end after "a". The value must likewise be stored and read by length.
    Prefs::SetString("WithNul", std::string("a\0b", 3));
    Prefs::SetInt("Deleted", 1);
    Prefs::DeleteKey("Deleted");

    Prefs::Close();
    // A second Close on a closed store must do nothing.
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
    // The default "x" tells a stored empty string from a missing key: were the empty value lost,
    // this would read "x".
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
    // Order matters here: the clear removes the two keys set before it and must not take away
    // "Score2", which is set after it.
    Prefs::DeleteAll();
    Prefs::SetInt("Score2", 200);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("First"));
    EXPECT_FALSE(Prefs::HasKey("Score1"));
    EXPECT_EQ(Prefs::GetInt("Score2"), 200);
}

// The saves of a running game write the same keys over and over, long and short, in turn with others,
// as the same value or a new one, now and then of another type: each reaches the file as last set.
TEST_F(PrefsTest, KeysWrittenOverAndOverKeepTheirLastValues) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    const std::vector<std::string> keys = {"A", "OnlineTime", "InterstitialCount",
                                           "a rather long key, past any inline room"};
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Shifts the starting key by one each round, so the same key is not written at the
            // same place in the sequence. In round 1 the order is keys 1, 2, 3, 0.
            const std::string& key = keys[(i + round) % keys.size()];
            // In round 3 the first key is keys[(0 + 3) % 4], the long one, so it is deleted here,
            // set as an int in round 4 and as a float in round 5.
            if (round == 3 && i == 0) {
                Prefs::DeleteKey(key);
            } else if (round % 2 == 0) {
                Prefs::SetInt(key, round);
            } else {
                Prefs::SetFloat(key, 0.5f);
                // The repeat covers setting a value that is already held, right after the write
                // that stored it.
                Prefs::SetFloat(key, 0.5f);
            }
        }
        // Clears the floats of round 1, so round 2 writes its ints into an empty store.
        if (round == 1) Prefs::DeleteAll();
    }
    Prefs::DeleteKey(keys[0]);
    Prefs::SetString("OnlineDate", "2026-12-31");
    Prefs::SetString("OnlineDate", "2026-12-31");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey(keys[0]));
    // Round 5 is the last one and is odd, so each key ends as the float 0.5, whatever ints it held
    // before. Only keys[0] is gone, deleted after the loop.
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(Prefs::GetFloat(keys[i], -1.f), 0.5f) << keys[i];
    EXPECT_EQ(Prefs::GetString("OnlineDate"), "2026-12-31");
}

TEST_F(PrefsTest, SaveWritesEverythingIntoTheMainFile) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 12);
    Prefs::SetString("AdsTime", "2024-03-05T14:07:09");
    Prefs::Save();
    // An empty write-ahead log means its content has been moved into prefs.db. file_size throws if
    // the log is missing, so the file itself must still be there.
    EXPECT_EQ(fs::file_size(folder / "prefs.db-wal"), 0u);

    // The main file alone, without its journal, holds the values.
    TempFolder copy;
    // Copied while the store is still open: it is Save, and not the later Close, that has to have
    // brought the values into the main file.
    fs::copy_file(folder / "prefs.db", copy / "prefs.db");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(copy.path()));
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
    EXPECT_EQ(Prefs::GetString("AdsTime"), "2024-03-05T14:07:09");
}

// Keys and values must reach SQLite as plain data. The keys hold quotes, wildcards, parameter
// names, spaces and nothing at all, and each value tries to end the statement and empty the table.
TEST_F(PrefsTest, KeysAndValuesThatLookLikeSqlAreData) {
    const std::vector<std::string> keys = {
        "it's",     "\"quoted\"", "'; DROP TABLE prefs; --", "x' OR '1'='1", "%", "_", "?1", ":key",
        " spaced ", "",
    };
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Other", 7);
    for (const std::string& key : keys)
        Prefs::SetString(key, key + "'); DELETE FROM prefs; --");
    // Taken as a LIKE pattern, "%" would match each key; here just the key of that name may go,
    // and "Other" and the rest must stay.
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

// Open merges two sources: keys found only in the file are loaded, and for a key in both, the
// value set in memory wins. "Both" is 1 in the file and 2 in memory, so it reads 2.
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
    // Reads after the first Open could still be served from memory; a second round trip shows that
    // the early values were written.
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("Early"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("Both"), 2);
}

TEST_F(PrefsTest, StaticResetClosesTheStore) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 3);
    // The reset must close the store without losing "Level", which the next Open reads back from
    // the file.
    StaticReset::ResetAll();
    EXPECT_TRUE(Prefs::Path().empty());
    EXPECT_FALSE(Prefs::HasKey("Level"));
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
}

TEST_F(PrefsTest, UnusableDataFolderKeepsValuesInMemory) {
    WriteBytes(folder / "plain-file", "not a folder");
    logging::Capture log;
    // A folder cannot be made below a regular file, so Open has to fail. It then returns false,
    // logs an error naming the path, leaves Path empty and goes on as a store in memory.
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
    // "Bad" is marked with type 1, the type of an int, but holds text; "Odd" has a type the store
    // does not know. Neither may stop the good rows from loading.
    ExecuteOnFile("INSERT INTO prefs (key, type, value) VALUES ('Bad', 1, 'not a number'), ('Odd', 9, 1)");

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("\"Bad\"", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"Odd\"", LogLevel::Warning));
    EXPECT_EQ(Prefs::GetInt("Bad", -1), -1);
    EXPECT_EQ(Prefs::GetInt("Good"), 1);
    // Setting the key again replaces the unusable row, so the next Open finds a valid int.
    Prefs::SetInt("Bad", 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Bad"), 2);
}

// Builds a damaged store in the folder; returns the names of the files it made.
using Damage = std::vector<std::string> (*)(const TempFolder&);

struct DamageCase {
    const char* name;
    Damage make;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

// Writes about 13 kB of text, so the file is well past the size of an SQLite header but does not
// start with one.
std::vector<std::string> GarbageBytes(const TempFolder& folder) {
    std::string junk;
    for (int i = 0; i < 500; ++i)
        junk += "this is not a database " + std::to_string(i) + "\n";
    WriteBytes(folder / "prefs.db", junk);
    return {"prefs.db"};
}

// Adds a journal and an index that are junk too. Both belong to the damaged database and have to
// move with it, or they would lie beside the fresh one under the names SQLite looks for.
std::vector<std::string> GarbageWithJournal(const TempFolder& folder) {
    GarbageBytes(folder);
    WriteBytes(folder / "prefs.db-wal", "journal junk");
    WriteBytes(folder / "prefs.db-shm", "index junk");
    return {"prefs.db", "prefs.db-wal", "prefs.db-shm"};
}

// Builds a real store first: 2000 values of 40 characters are at least 80,000 bytes, many pages.
// Cutting the closed file in half leaves its header in place, so the damage lies in the missing
// pages and not in the first bytes.
std::vector<std::string> TruncatedDatabase(const TempFolder& folder) {
    Prefs::Open(folder.path());
    for (int i = 0; i < 2000; ++i)
        Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    Prefs::Close();
    const fs::path file = folder / "prefs.db";
    fs::resize_file(file, fs::file_size(file) / 2);
    return {"prefs.db"};
}

// A sound SQLite file whose prefs table has other columns. Its user_version is 0, SQLite's
// default, so it does not count as a newer version's file and is treated as damaged.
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
    // Read before Open, which moves the files; the copies are compared with these bytes later.
    std::vector<std::string> contents;
    for (const std::string& name : made)
        contents.push_back(ReadBytes(folder / name));
    // Fixes the time stamp in the name of the moved file: 2024-03-05 14:07:09 becomes
    // 20240305-140709.
    Clock::SetNowForTests(DateTime(2024, 3, 5, 14, 7, 9));

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    const std::string aside = (folder / "prefs.db.damaged-20240305-140709").string();
    // The closing quote matters: the path of the moved copy begins with the same text, so without
    // the quote this would match even if only the copy were named.
    EXPECT_TRUE(log.Contains((folder / "prefs.db").string() + "\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains(aside, LogLevel::Error));
    for (size_t i = 0; i < made.size(); ++i) {
        // Keeps what follows "prefs.db" and adds it to the new name: "prefs.db-wal" gives "-wal",
        // so the journal is expected at "prefs.db.damaged-20240305-140709-wal". For the main file
        // nothing is added.
        const std::string moved = aside + made[i].substr(std::string("prefs.db").size());
        EXPECT_TRUE(ReadBytes(moved) == contents[i]) << moved << " differs from what was there";
    }

    // "key1" was in the truncated store; the fresh store must not take over rows from the damaged
    // file.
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

// With the clock held still, both damaged files would get the same name. The second must get the
// suffix "-2", and the different fillings, 'a' and 'b', show which file ended up where.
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

// Whatever stands in place of the store and is no regular file is never read (a FIFO would block the game
// for good) but moved aside like a damaged file.
struct NotAFileCase {
    const char* name;
    // Puts something at the store's own path. A plain function pointer is enough, as the lambdas
    // passed below capture nothing.
    void (*make)(const fs::path& place);
    friend void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsNotAFile : public PrefsTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(PrefsNotAFile, IsMovedAsideAndAFreshStoreIsUsed) {
    GetParam().make(folder / "prefs.db");
    struct stat before {};
    // lstat looks at the entry itself without opening it, so it does not block on the FIFO.
    ASSERT_EQ(lstat((folder / "prefs.db").c_str(), &before), 0);
    Clock::SetNowForTests(DateTime(2024, 3, 5, 14, 7, 9));

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Error));
    struct stat aside {};
    ASSERT_EQ(lstat((folder / "prefs.db.damaged-20240305-140709").c_str(), &aside), 0);
    // S_IFMT keeps only the kind of entry, so a FIFO must still be a FIFO and a folder a folder
    // after the move.
    EXPECT_EQ(aside.st_mode & S_IFMT, before.st_mode & S_IFMT) << "the same thing, moved";
    Prefs::SetInt("Level", 8);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Level"), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrefsNotAFile,
    ::testing::Values(NotAFileCase{"Fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
                      NotAFileCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }}),
    [](const auto& param) { return param.param.name; });

// Opens the store file straight through SQLite, as another copy of the game (or a crash) would leave it.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // Lets this connection wait up to two seconds for a lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~OtherConnection() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void Run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    // Closing leaves the journal as it is, as a crash of the writer would.
    void KeepJournal() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(PrefsTest, ADamagedFileWithAPendingJournalIsMovedAsideAsItWas) {
    const fs::path file = folder / "prefs.db";
    {
        // The inner scope closes the connection before the files are read and altered below.
        OtherConnection writer(file);
        writer.KeepJournal();
        writer.Run(
            "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
            "NOT NULL, value)");
        // Makes 3000 rows, each with a 40-digit text (row 7 is 39 zeros and a 7), so the file is
        // over 120,000 bytes and its middle lies far from the header.
        writer.Run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO prefs SELECT 'key' || i, 3, printf('%040d', i) FROM n");
        // Moves everything so far into the main file and cuts the journal to zero bytes, so the
        // "Pending" row inserted next is the one change that exists only in the journal.
        writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        writer.Run("INSERT INTO prefs VALUES ('Pending', 1, 5)");
    }
    ASSERT_GT(fs::file_size(folder / "prefs.db-wal"), 0u) << "the journal holds a change";
    std::string bytes = ReadBytes(file);
    // Overwrites 4096 bytes in the middle with others of the same number. Size and header stay as
    // they were, so the damage cannot be seen from either.
    bytes.replace(bytes.size() / 2, 4096, std::string(4096, '\x5a'));
    WriteBytes(file, bytes);
    // Taken before Open, so the comparison below would show if opening or checking the damaged
    // file had changed or applied its journal.
    const std::string journal = ReadBytes(folder / "prefs.db-wal");
    Clock::SetNowForTests(DateTime(2024, 3, 5, 14, 7, 9));

    logging::Capture log;
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_TRUE(log.Contains("is damaged", LogLevel::Error));
    const std::string aside = (folder / "prefs.db.damaged-20240305-140709").string();
    EXPECT_TRUE(ReadBytes(aside) == bytes) << "the damaged file is moved as it was";
    EXPECT_TRUE(ReadBytes(aside + "-wal") == journal) << "its journal is moved as it was";
    // Only the presence of the index is checked, not its bytes.
    EXPECT_TRUE(fs::exists(aside + "-shm"));
    // The pending row was itself intact, but it belongs to the damaged store and must not appear
    // in the fresh one.
    EXPECT_FALSE(Prefs::HasKey("Pending"));
}

// Makes a file or a folder read-only for as long as it lives, also for a process that runs as root
// (through the file system's immutable flag, where the file system has one).
class ReadOnlyPlace {
public:
    // Permission bits do not hold root back, so they are used only for other users: 0644 becomes
    // 0444, and the old bits are kept for the destructor. fs::permissions throws on failure, so
    // `made_` is set only once the change is done. For root, `made_` tells whether the immutable
    // flag could be set.
    explicit ReadOnlyPlace(const fs::path& place) : place_(place) {
        if (geteuid() != 0) {
            writable_ = fs::status(place_).permissions();
            fs::permissions(place_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            made_ = true;
            return;
        }
        made_ = SetImmutable(true);
    }
    // Undoes exactly what the constructor did, and nothing if that failed. The place has to be
    // writable again after the scope, as the test then opens the store normally, and an immutable
    // file could not be deleted either.
    ~ReadOnlyPlace() {
        if (!made_) return;
        if (geteuid() != 0) {
            fs::permissions(place_, writable_);
        } else {
            SetImmutable(false);
        }
    }
    ReadOnlyPlace(const ReadOnlyPlace&) = delete;
    ReadOnlyPlace& operator=(const ReadOnlyPlace&) = delete;

    bool made() const { return made_; }

private:
    // Reads the flags, changes the immutable bit alone and writes them back, so other flags of the
    // place are kept. Returns false if the place cannot be opened, the file system has no such
    // flags, or the change is refused, as can happen to root in a container.
    bool SetImmutable(bool on) {
        // Reading rights are enough for the flag calls, and a read-only open works on a folder and
        // on a file that is already immutable, which clearing the flag needs.
        const int fd = open(place_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Skipped when the flags could not be read, so that flags built from the initial 0 are
        // never written.
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    fs::path place_;
    fs::perms writable_ = fs::perms::none;
    bool made_ = false;
};

// The store's file, or the whole data folder, is read-only.
class PrefsReadOnly : public PrefsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The parameter is a const char*; comparing through std::string compares the text, where == on
    // two pointers would compare addresses.
    fs::path Place() const { return GetParam() == std::string("File") ? folder / "prefs.db" : folder.path(); }
};

TEST_P(PrefsReadOnly, LoadsTheProgressAndKeepsChangesInMemory) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 12);
    Prefs::SetString("Picture", "aGVsbG8=");
    Prefs::Close();
    const std::string stored = ReadBytes(folder / "prefs.db");
    {
        ReadOnlyPlace readOnly(Place());
        // Skipping returns from the test at once; `readOnly` then has nothing to undo.
        if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a place read-only for root";

        logging::Capture log;
        // False here means that changes will not be stored, not that nothing was read: the stored
        // values are loaded and can be used.
        EXPECT_FALSE(Prefs::Open(folder.path())) << "nothing reaches the file";
        EXPECT_EQ(Prefs::GetInt("Level"), 12);
        EXPECT_EQ(Prefs::GetString("Picture"), "aGVsbG8=");
        Prefs::SetInt("Level", 13);
        Prefs::DeleteKey("Picture");
        Prefs::Save();
        EXPECT_EQ(Prefs::GetInt("Level"), 13);
        EXPECT_FALSE(Prefs::HasKey("Picture"));
        Prefs::Close();
        // Counted after Close, so the set, the delete, Save and Close are covered as well: the one
        // warning must not be repeated by any of them.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("read-only", LogLevel::Warning));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    EXPECT_TRUE(ReadBytes(folder / "prefs.db") == stored);
    ASSERT_TRUE(Prefs::Open(folder.path()));
    // The 13 lived only in memory and went with Close, so the file still gives 12.
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
}

INSTANTIATE_TEST_SUITE_P(Places, PrefsReadOnly, ::testing::Values("File", "Folder"),
                         [](const auto& param) { return std::string(param.param); });

TEST_F(PrefsTest, AWriteRefusedByAnotherProgramsLockIsWrittenOnceItLetsGo) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Gems", 1);
    logging::Capture log;
    {
        OtherConnection other(folder / "prefs.db");
        // Takes SQLite's write lock at once without changing anything: other connections can still
        // read, but their writes are refused until the ROLLBACK.
        other.Run("BEGIN IMMEDIATE");
        Prefs::SetInt("Gems", 2);
        Prefs::SetInt("Level", 5);
        Prefs::DeleteKey("Missing");
        EXPECT_EQ(Prefs::GetInt("Gems"), 2) << "the game reads what it set";
        other.Run("ROLLBACK");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning for the whole wait";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The lock is gone by now, so the changes held back can be written.
    Prefs::Save();
    {
        OtherConnection reader(folder / "prefs.db");
        reader.Run("SELECT 1");
    }
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 2);
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
}

// A value set again as it is kept changes nothing, so it does not wait for another program's lock.
TEST_F(PrefsTest, AValueSetAgainAsItIsDoesNotWaitForTheFile) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetFloat("OnlineTime", 12.5f);
    logging::Capture log;
    {
        OtherConnection other(folder / "prefs.db");
        other.Run("BEGIN IMMEDIATE");
        Prefs::SetFloat("OnlineTime", 12.5f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "nothing was written";
        // Memory now holds 13 while the file still has 12.5, as this write is refused.
        Prefs::SetFloat("OnlineTime", 13.f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a new value is written, and waits";
        other.Run("ROLLBACK");
    }
    // Equal to the value in memory, but not to the one in the file. With the lock gone it must not
    // add a second warning.
    Prefs::SetFloat("OnlineTime", 13.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("OnlineTime"), 13.f) << "the same value set again tried the waiting change";
}

// Closing waits a while for another program's lock: what it let go of in time is written, what it held
// past the wait is reported as lost.
TEST_F(PrefsTest, ClosingWaitsForAnotherProgramsLock) {
    for (const bool letGoInTime : {true, false}) {
        SCOPED_TRACE(letGoInTime ? "let go in time" : "held past the wait");
        // Each case has its own data folder, so the second does not see what the first one stored.
        const fs::path data = folder / (letGoInTime ? "in-time" : "too-late");
        ASSERT_TRUE(Prefs::Open(data));
        Prefs::SetInt("Level", 3);
        OtherConnection other(data / "prefs.db");
        other.Run("BEGIN IMMEDIATE");
        Prefs::SetInt("Level", 4);
        // The clear covers the change of "Level" to 4, so what waits is the clear and one key,
        // "Gems". That is the count the error message below must give.
        Prefs::DeleteAll();
        Prefs::SetInt("Gems", 9);
        // Lets go of the lock from a second thread while this one is inside Close; 400 ms has to
        // be shorter than the time Close waits.
        std::thread letGo([&other, letGoInTime] {
            if (!letGoInTime) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            other.Run("ROLLBACK");
        });
        logging::Capture log;
        Prefs::Close();
        // Joined before `other` is used again here, so the two threads do not use the connection
        // at the same time.
        letGo.join();
        if (!letGoInTime) other.Run("ROLLBACK");
        // Checks both directions: the error must appear when the lock was held too long, and must
        // be absent when the changes were written.
        EXPECT_EQ(log.Contains("stayed locked by another program; clearing it and 1 changed keys of this "
                               "session are lost",
                               LogLevel::Error),
                  !letGoInTime);
        ASSERT_TRUE(Prefs::Open(data));
        // In time, the clear and "Gems" arrive: "Level" is missing and reads 0, not 4. Too late,
        // the file is as before the lock, with "Level" 3 and no "Gems".
        EXPECT_EQ(Prefs::GetInt("Level"), letGoInTime ? 0 : 3);
        EXPECT_EQ(Prefs::GetInt("Gems"), letGoInTime ? 9 : 0);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, TheFileCarriesItsLayoutVersion) {
    ASSERT_TRUE(Prefs::Open(folder.path()));
    Prefs::SetInt("Level", 2);
    Prefs::Close();
    // Read after Close, straight from the file, so it shows the stored stamp and not a value Prefs
    // keeps.
    EXPECT_EQ(FileVersion(), 1);

    // A store from before the version was kept is the same layout: it is read and stamped.
    ExecuteOnFile("PRAGMA user_version = 0");
    ASSERT_TRUE(Prefs::Open(folder.path()));
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
    Prefs::Close();
    EXPECT_EQ(FileVersion(), 1);
}

// A newer game's file is read where it can be, and never written, moved or repaired.
struct NewerCase {
    const char* name;
    const char* layout;  // run on a fresh file with user_version 2
    int level;           // what the game reads for "Level" (-1: nothing)
    friend void PrintTo(const NewerCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsNewerVersion : public PrefsTest, public ::testing::WithParamInterface<NewerCase> {};

TEST_P(PrefsNewerVersion, IsReadButNotRewritten) {
    // Creates the file, since no store has been opened in this folder; the version is set
    // afterwards, on the finished layout.
    ExecuteOnFile(GetParam().layout);
    ExecuteOnFile("PRAGMA user_version = 2");
    const std::string made = ReadBytes(folder / "prefs.db");

    logging::Capture log;
    EXPECT_FALSE(Prefs::Open(folder.path()));
    // Newer data is still read where the known columns are found, although Open returned false.
    EXPECT_EQ(Prefs::GetInt("Level", -1), GetParam().level);
    Prefs::SetInt("Level", 40);
    Prefs::Save();
    Prefs::Close();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("newer version", LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Compared byte for byte at the original path, which shows both that the file was not moved
    // and that setting, saving and closing left it alone.
    EXPECT_TRUE(ReadBytes(folder / "prefs.db") == made);
    EXPECT_EQ(FileVersion(), 2);
}

// "SameTable" has the known columns plus an extra one, so "Level" reads 17. "OtherTables" has no
// prefs table, so the default -1 comes back; the higher version keeps it from being moved aside as
// damaged.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PrefsNewerVersion,
    ::testing::Values(
        NewerCase{"SameTable",
                  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, "
                  "changed TEXT); INSERT INTO prefs VALUES ('Level', 1, 17, 'today')",
                  17},
        NewerCase{"OtherTables", "CREATE TABLE progress (level INTEGER, stars INTEGER)", -1}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace engine
