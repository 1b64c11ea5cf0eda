#include "engine/io/PrefsDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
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
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";
constexpr const char* kStampVersion = "PRAGMA user_version = 1";
static_assert(PrefsDatabase::kSchemaVersion == 1, "kStampVersion writes the current version");

// A second copy of the game on the same data folder holds the write lock only for a moment.
constexpr int kLockWaitMs = 250;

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

// Only a regular file can be a store: anything else in its place (a folder, a FIFO, a device) counts as
// damaged, and is never opened for reading, so that nothing can block the game. A file that does not start
// as an SQLite database is refused before SQLite opens it, so that neither it nor the journal files next
// to it are touched before they are moved aside. An empty file is a new database.
Outcome CheckHeader(const fs::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;  // no file yet; one that cannot be read is reported by SQLite
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::array<char, kMagic.size()> header{};
    const ssize_t length = regular ? ::read(fd, header.data(), header.size()) : 0;
    ::close(fd);
    if (!regular) return Problem{PrefsDatabase::Status::Damaged, "not a regular file"};
    if (length <= 0 || std::string_view(header.data(), static_cast<size_t>(length)) == kMagic) {
        return std::nullopt;
    }
    return Problem{PrefsDatabase::Status::Damaged, "not a database"};
}

// Until the file has passed its checks, closing the connection leaves its journal as it is: a damaged
// file and its pending journal are moved aside exactly as they were found.
void KeepJournalOnClose(sqlite3* db, bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

Outcome Connect(const fs::path& file, PrefsDatabase::Connection& connection) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(raw);
    if (code != SQLITE_OK) return FromCode(raw, code, "opening the file");
    KeepJournalOnClose(raw, true);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kLockWaitMs);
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
    if (code == SQLITE_OK) code = RunFixed(db, kStampVersion);
    if (code != SQLITE_OK) return FromCode(db, code, "setting up the file");
    return std::nullopt;
}

Outcome ReadVersion(sqlite3* db, int& version) {
    std::string text;
    const int code = RunFixed(db, "PRAGMA user_version", &text);
    if (code != SQLITE_OK) return FromCode(db, code, "reading its version");
    version = std::atoi(text.c_str());
    return std::nullopt;
}

// A file that this game must not write: read-only on disk, or laid out by a newer version of the game.
Outcome RefuseWrites(sqlite3* db, int version) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        return Problem{PrefsDatabase::Status::ReadOnly, "the file is read-only"};
    }
    if (version > PrefsDatabase::kSchemaVersion) {
        return Problem{
            PrefsDatabase::Status::ReadOnly,
            "it was written by a newer version of the game (store version " + std::to_string(version) + ")"};
    }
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

PrefsDatabase::Opened Refused(Problem problem, PrefMap values) {
    PrefsDatabase::Opened refused;
    refused.status = problem.status;
    refused.problem = std::move(problem.text);
    if (refused.status == PrefsDatabase::Status::ReadOnly) refused.values = std::move(values);
    return refused;
}

// Steps a statement of the store once and makes it ready for its next use; SQLite's result code.
int StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool ReportFailure(sqlite3* db, const std::string& what) {
    LogError("The key-value store could not " + what + ": " + sqlite3_errmsg(db));
    return false;
}

PrefsDatabase::Result ResultOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
            return PrefsDatabase::Result::Written;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefsDatabase::Result::Busy;
        default:
            return PrefsDatabase::Result::Failed;
    }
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

// "file:" URI of a path: the characters that end or escape a path in a URI are escaped.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

// Opens the file for reading only. Without a journal next to it nothing can be waiting to be merged, so
// it is read as it is on disk, which needs no file of its own beside it.
Outcome ConnectToRead(const fs::path& file, PrefsDatabase::Connection& connection) {
    std::error_code error;
    const bool journal = fs::exists(file.string() + "-wal", error);
    const std::string uri = FileUri(file) + (journal ? "?mode=ro" : "?mode=ro&immutable=1");
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection.reset(raw);
    if (code != SQLITE_OK) return FromCode(raw, code, "opening the file to read");
    KeepJournalOnClose(raw, true);
    return std::nullopt;
}

PrefsDatabase::Opened OpenToRead(const fs::path& file) {
    PrefsDatabase::Connection connection;
    PrefMap values;
    int version = 0;
    Outcome problem = ConnectToRead(file, connection);
    if (!problem) problem = CheckIntegrity(connection.get());
    if (!problem) problem = ReadVersion(connection.get(), version);
    if (!problem) problem = LoadValues(connection.get(), values);
    if (problem) return Refused(std::move(*problem), {});
    return Refused({PrefsDatabase::Status::ReadOnly, "its folder is read-only"}, std::move(values));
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
    Opened opened = OpenToWrite(file);
    std::error_code error;
    if (opened.status != Status::Unavailable || !fs::is_regular_file(file, error)) return opened;
    // The file is there but cannot be opened for writing (its folder is read-only): it may still be read.
    Opened read = OpenToRead(file);
    return read.status == Status::ReadOnly ? std::move(read) : std::move(opened);
}

PrefsDatabase::Opened PrefsDatabase::OpenToWrite(const fs::path& file) {
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase());
    Opened opened;
    int version = 0;
    // Nothing is written to the file before it has passed its checks and its values have been read.
    Outcome problem = CheckHeader(file);
    if (!problem) problem = Connect(file, store->connection_);
    sqlite3* db = store->connection_.get();
    if (!problem) problem = CheckIntegrity(db);
    if (!problem) problem = ReadVersion(db, version);
    if (!problem) problem = LoadValues(db, opened.values);
    if (problem && version > kSchemaVersion) {
        // A newer layout that this game cannot read: no values, and the file stays as it is.
        opened.values.clear();
        problem = std::nullopt;
    }
    if (!problem) problem = RefuseWrites(db, version);
    if (!problem) problem = SetUpStore(db);
    const std::array<std::pair<const char*, Statement*>, 6> statements{{{kBegin, &store->begin_},
                                                                        {kCommit, &store->commit_},
                                                                        {kRollback, &store->rollback_},
                                                                        {kUpsert, &store->upsert_},
                                                                        {kDelete, &store->remove_},
                                                                        {kDeleteAll, &store->removeAll_}}};
    for (const auto& [sql, statement] : statements) {
        if (!problem) problem = PrepareStore(db, sql, *statement);
    }
    if (problem) return Refused(std::move(*problem), std::move(opened.values));
    KeepJournalOnClose(db, false);
    opened.status = Status::Ok;
    opened.database = std::move(store);
    return opened;
}

PrefsDatabase::Result PrefsDatabase::Apply(const Changes& changes, const PrefMap& values) {
    if (changes.empty()) return Result::Written;
    const int code = ApplyInTransaction(changes, values);
    const Result result = ResultOf(code);
    if (result == Result::Failed) ReportFailure(connection_.get(), "write its changes");
    return result;
}

int PrefsDatabase::ApplyInTransaction(const Changes& changes, const PrefMap& values) {
    int code = StepOnce(begin_.get());
    if (code != SQLITE_OK) return code;
    if (changes.deleteAll) code = StepOnce(removeAll_.get());
    for (auto key = changes.keys.begin(); code == SQLITE_OK && key != changes.keys.end(); ++key) {
        const auto found = values.find(*key);
        if (found == values.end()) {
            BindKey(remove_.get(), *key);
            code = StepOnce(remove_.get());
        } else {
            BindKey(upsert_.get(), *key);
            BindValue(upsert_.get(), found->second);
            code = StepOnce(upsert_.get());
        }
    }
    if (code == SQLITE_OK) code = StepOnce(commit_.get());
    if (code != SQLITE_OK && !sqlite3_get_autocommit(connection_.get())) StepOnce(rollback_.get());
    return code;
}

bool PrefsDatabase::Checkpoint() {
    const int code =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return code == SQLITE_OK || ReportFailure(connection_.get(), "write its journal into the main file");
}

void PrefsDatabase::SetLockWait(int milliseconds) {
    sqlite3_busy_timeout(connection_.get(), milliseconds);
}

}  // namespace engine
