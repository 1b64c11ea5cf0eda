#include "engine/io/PrefsDatabase.h"

#include <array>
#include <fstream>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The type column of a row.
enum TypeCode : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct Problem {
    PrefsDatabase::Status status;
    std::string text;
};
using Outcome = std::optional<Problem>;  // none when the step went well

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Problem FromCode(sqlite3* db, int code, std::string_view doing) {
    const auto status = IsDamage(code) ? PrefsDatabase::Status::Damaged : PrefsDatabase::Status::Unavailable;
    return {status, std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

PrefsDatabase::Statement Prepare(sqlite3* db, const char* sql, int* code) {
    sqlite3_stmt* raw = nullptr;
    *code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return PrefsDatabase::Statement(raw);
}

// Runs fixed SQL (a pragma, the table definition) to the end; `firstValue` receives the first row's first
// column.
int RunFixed(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    int code = SQLITE_OK;
    PrefsDatabase::Statement statement = Prepare(db, sql, &code);
    if (code != SQLITE_OK) return code;
    bool first = true;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (first && firstValue) *firstValue = ColumnText(statement.get(), 0);
        first = false;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A file that does not start as an SQLite database is refused before SQLite opens it, so that neither it nor
// the journal files next to it are touched before they are moved aside. An empty file is a new database.
Outcome CheckHeader(const fs::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;  // no file yet; one that cannot be read is reported by SQLite
    std::array<char, kMagic.size()> header{};
    in.read(header.data(), header.size());
    const auto length = static_cast<size_t>(in.gcount());
    if (length == 0 || std::string_view(header.data(), length) == kMagic) return std::nullopt;
    return Problem{PrefsDatabase::Status::Damaged, "not a database"};
}

Outcome Connect(const fs::path& file, PrefsDatabase::Connection& connection) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(raw);
    if (code != SQLITE_OK) return FromCode(raw, code, "opening the file");
    sqlite3_extended_result_codes(raw, 1);
    // A second copy of the game on the same data folder holds the write lock only for a moment.
    sqlite3_busy_timeout(raw, 250);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return Problem{PrefsDatabase::Status::Unavailable, "the file is read-only"};
    }
    return std::nullopt;
}

Outcome CheckIntegrity(sqlite3* db) {
    std::string verdict;
    const int code = RunFixed(db, "PRAGMA integrity_check", &verdict);
    if (code != SQLITE_OK) return FromCode(db, code, "reading the file");
    if (verdict != "ok") return Problem{PrefsDatabase::Status::Damaged, "integrity check: " + verdict};
    return std::nullopt;
}

// WAL keeps every committed change through a crash of the process; a change also survives a power cut once
// a checkpoint (Save, Close) has written it into the main file.
Outcome SetUpStore(sqlite3* db) {
    std::string mode;
    int code = RunFixed(db, "PRAGMA journal_mode=WAL", &mode);
    if (code == SQLITE_OK && mode != "wal") {
        LogWarning("The key-value store could not use a write-ahead log here; it keeps a rollback journal");
    }
    if (code == SQLITE_OK) code = RunFixed(db, "PRAGMA synchronous=NORMAL");
    if (code == SQLITE_OK) code = RunFixed(db, kCreateTable);
    if (code != SQLITE_OK) return FromCode(db, code, "setting up the file");
    return std::nullopt;
}

// A statement of the store that will not prepare means the table is not laid out as ours.
Outcome PrepareStore(sqlite3* db, const char* sql, PrefsDatabase::Statement& out) {
    int code = SQLITE_OK;
    out = Prepare(db, sql, &code);
    if (code == SQLITE_OK) return std::nullopt;
    Problem problem = FromCode(db, code, "preparing its statements");
    if ((code & 0xff) == SQLITE_ERROR) problem.status = PrefsDatabase::Status::Damaged;
    return problem;
}

std::optional<PrefValue> DecodeValue(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
        case kInt: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            const bool fits =
                number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
            if (storage == SQLITE_INTEGER && fits) return static_cast<int>(number);
            break;
        }
        case kFloat:
            // SQLite keeps a not-a-number as NULL.
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                return static_cast<float>(sqlite3_column_double(row, 2));
            }
            break;
        case kString:
            if (storage == SQLITE_TEXT) return std::string(ColumnText(row, 2));
            break;
        default:
            break;
    }
    return std::nullopt;
}

// Reads every value of the table; a database without the table is a new store.
Outcome LoadValues(sqlite3* db, PrefMap& values) {
    std::string tables;
    int code = RunFixed(db, kHasTable, &tables);
    if (code != SQLITE_OK) return FromCode(db, code, "reading its tables");
    if (tables == "0") return std::nullopt;
    PrefsDatabase::Statement select;
    if (Outcome problem = PrepareStore(db, kSelectAll, select)) return problem;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key(ColumnText(select.get(), 0));
        if (std::optional<PrefValue> value = DecodeValue(select.get())) {
            values.insert_or_assign(key, std::move(*value));
        } else {
            LogWarning("Ignoring the stored value of \"" + key + "\": its type and value do not match");
        }
    }
    if (code != SQLITE_DONE) return FromCode(db, code, "reading its values");
    return std::nullopt;
}

PrefsDatabase::Opened Refused(Problem problem) {
    PrefsDatabase::Opened refused;
    refused.status = problem.status;
    refused.problem = std::move(problem.text);
    return refused;
}

// Steps a statement of the store once and makes it ready for its next use.
bool StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool ReportFailure(sqlite3* db, const std::string& what) {
    LogError("The key-value store could not " + what + ": " + sqlite3_errmsg(db));
    return false;
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, kInt);
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kFloat);
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, kString);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

void PrefsDatabase::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Opened PrefsDatabase::Open(const fs::path& file) {
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase());
    Opened opened;
    // Nothing is written to the file before it has passed its checks and its values have been read.
    Outcome problem = CheckHeader(file);
    if (!problem) problem = Connect(file, store->connection_);
    sqlite3* db = store->connection_.get();
    if (!problem) problem = CheckIntegrity(db);
    if (!problem) problem = LoadValues(db, opened.values);
    if (!problem) problem = SetUpStore(db);
    if (!problem) problem = PrepareStore(db, kUpsert, store->upsert_);
    if (!problem) problem = PrepareStore(db, kDelete, store->remove_);
    if (!problem) problem = PrepareStore(db, kDeleteAll, store->removeAll_);
    if (problem) return Refused(std::move(*problem));
    opened.status = Status::Ok;
    opened.database = std::move(store);
    return opened;
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
    BindKey(upsert_.get(), key);
    BindValue(upsert_.get(), value);
    return StepOnce(upsert_.get()) || ReportFailure(connection_.get(), "write \"" + std::string(key) + "\"");
}

bool PrefsDatabase::Delete(std::string_view key) {
    BindKey(remove_.get(), key);
    return StepOnce(remove_.get()) || ReportFailure(connection_.get(), "delete \"" + std::string(key) + "\"");
}

bool PrefsDatabase::DeleteAll() {
    return StepOnce(removeAll_.get()) || ReportFailure(connection_.get(), "delete all values");
}

bool PrefsDatabase::Checkpoint() {
    const int code =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return code == SQLITE_OK || ReportFailure(connection_.get(), "write its journal into the main file");
}

}  // namespace engine
