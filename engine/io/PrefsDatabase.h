#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A stored value: each key holds one value of one type.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The SQLite file behind Prefs: one table of (key, type, value) rows, WAL journal, every change committed on
// its own. Only prepared statements with bound parameters touch keys and values.
class PrefsDatabase {
public:
    enum class Status {
        Ok,
        Damaged,      // not a database, failed its integrity check, or not laid out as a store
        Unavailable,  // could not be opened or written (permissions, missing folder, disk full)
    };

    struct Opened {
        Status status = Status::Unavailable;
        std::string problem;                      // why, when not Ok
        std::unique_ptr<PrefsDatabase> database;  // set when Ok
        PrefMap values;                           // what the file holds, when Ok
    };

    // Opens or creates the store at `file`, checks it and reads every value.
    static Opened Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Each returns whether the change reached the file; a failure logs an error line.
    bool Write(std::string_view key, const PrefValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // Copies the journal into the main file and empties the journal.
    bool Checkpoint();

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

    // The connection is declared first so that it closes after the statements are finalized.
    Connection connection_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

}  // namespace engine
