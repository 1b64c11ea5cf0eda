#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A stored value: each key holds one value of one type.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The SQLite file behind Prefs: one table of (key, type, value) rows, WAL journal, every batch of changes
// committed on its own. Only prepared statements with bound parameters touch keys and values. The file
// carries the version of its layout (SQLite's user_version), so that a later game can migrate it.
class PrefsDatabase {
public:
    // The layout this game writes. A file of an earlier version is brought up to it; a file of a later
    // one (a newer game wrote it) is only read.
    static constexpr int kSchemaVersion = 1;

    enum class Status {
        Ok,
        ReadOnly,     // its values were read, but it is not to be written: the file is read-only, or a
                      // newer version of the game made it
        Damaged,      // not a regular file, not a database, failed its integrity check, or not laid out as
                      // a store
        Unavailable,  // could not be opened or written (permissions, missing folder, disk full)
    };

    struct Opened {
        Status status = Status::Unavailable;
        std::string problem;                      // why, when not Ok
        std::unique_ptr<PrefsDatabase> database;  // set when Ok
        PrefMap values;                           // what the file holds, when Ok or ReadOnly
    };

    // Opens or creates the store at `file`, checks it and reads every value. Nothing is written to a file
    // that is not Ok, and its journal is left as it was.
    static Opened Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Changes the file has not taken yet: everything deleted first, then each key written with its
    // current value, or deleted when it has none.
    struct Changes {
        bool deleteAll = false;
        std::set<std::string, std::less<>> keys;

        bool empty() const { return !deleteAll && keys.empty(); }
    };

    enum class Result {
        Written,
        Busy,    // another program held the file's lock for longer than the wait; nothing was written
        Failed,  // any other failure (logged as an error)
    };

    // Writes `changes` in one transaction, taking each key's value from `values`.
    Result Apply(const Changes& changes, const PrefMap& values);
    // Copies the journal into the main file and empties the journal.
    bool Checkpoint();
    // How long a write waits for another program's lock before it gives up.
    void SetLockWait(int milliseconds);

    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

private:
    PrefsDatabase() = default;

    static Opened OpenToWrite(const std::filesystem::path& file);
    int ApplyInTransaction(const Changes& changes, const PrefMap& values);

    // The connection is declared first so that it closes after the statements are finalized.
    Connection connection_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

}  // namespace engine
