#include "engine/io/Prefs.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/PrefsDatabase.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// How long the last write at Close waits for another program to let go of the file.
constexpr int kLockWaitAtCloseMs = 2000;
// At most this many list entries of keys written before are kept for the keys written next.
constexpr std::size_t kSpareKeys = 32;

struct Store {
    PrefMap values;
    std::unique_ptr<PrefsDatabase> database;  // none while the store is in memory
    fs::path file;
    PrefsDatabase::Changes pending;  // what the file has not taken yet
    bool waitingForLock = false;     // the last write found the file locked by another program
    bool writeFailed = false;        // a write of this session failed: the file may lack a value it holds
    std::vector<decltype(pending.keys)::node_type> spareKeys;  // entries of the pending list, kept for reuse
};

Store g_store;
StaticReset g_reset([] { Prefs::Close(); });

template <typename T>
T Read(std::string_view key, T defaultValue) {
    const auto found = g_store.values.find(key);
    if (found == g_store.values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

std::string Quoted(const fs::path& path) {
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

// Lists `key` among the pending changes, in an entry of a key written before where one is spare: the
// periodic saves of a running game take no memory.
void MarkPending(std::string_view key) {
    auto& keys = g_store.pending.keys;
    if (keys.find(key) != keys.end()) return;
    if (g_store.spareKeys.empty()) {
        keys.emplace(key);
        return;
    }
    auto entry = std::move(g_store.spareKeys.back());
    g_store.spareKeys.pop_back();
    entry.value().assign(key);
    keys.insert(std::move(entry));
}

void ClearPending() {
    auto& keys = g_store.pending.keys;
    while (!keys.empty()) {
        auto entry = keys.extract(keys.begin());
        if (g_store.spareKeys.size() < kSpareKeys) g_store.spareKeys.push_back(std::move(entry));
    }
    g_store.pending.deleteAll = false;
}

// Hands the pending changes to the file. A file locked by another program keeps them pending, to be tried
// again with the next change, at Save and at Close; any other failure is logged by the database, and the
// values stay readable for the rest of the session.
void Flush() {
    if (!g_store.database || g_store.pending.empty()) {
        ClearPending();
        return;
    }
    switch (g_store.database->Apply(g_store.pending, g_store.values)) {
        case PrefsDatabase::Result::Busy:
            if (!g_store.waitingForLock) {
                LogWarning("The key-value store " + Quoted(g_store.file) +
                           " is locked by another program; its changes are written once it lets go");
            }
            g_store.waitingForLock = true;
            return;
        case PrefsDatabase::Result::Written:
            if (g_store.waitingForLock) Log("The key-value store took the changes that waited for its lock");
            break;
        case PrefsDatabase::Result::Failed:
            g_store.writeFailed = true;
            break;
    }
    g_store.waitingForLock = false;
    ClearPending();
}

// Keeps `value` under `key` and hands the change to the file. The value already kept is not written
// again (unless a write of this session failed and the file may lack it); changes waiting for the
// file's lock are still tried again.
template <typename T, typename V>
void Write(std::string_view key, const V& value) {
    const auto found = g_store.values.find(key);
    if (found == g_store.values.end()) {
        g_store.values.emplace(std::string(key), T(value));
    } else if (T* kept = std::get_if<T>(&found->second)) {
        if (*kept == value && !g_store.writeFailed) {
            if (!g_store.pending.empty()) Flush();
            return;
        }
        *kept = value;
    } else {
        found->second = T(value);
    }
    MarkPending(key);
    Flush();
}

bool MakeFolder(const fs::path& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (!error && fs::is_directory(dataDir, error)) return true;
    LogError("Could not use " + Quoted(dataDir) + " as the data folder (" +
             (error ? error.message() : std::string("not a folder")) +
             "); the key-value store keeps its values in memory for this session");
    return false;
}

// "prefs.db.damaged-20240305-140709", with "-2", "-3", ... when a file of that name is already there.
fs::path DamagedName(const fs::path& file) {
    const DateTime now = Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    const std::string base = file.string() + ".damaged-" + stamp;
    fs::path name = base;
    std::error_code error;
    for (int copy = 2; fs::exists(name, error); ++copy)
        name = base + "-" + std::to_string(copy);
    return name;
}

// Moves the damaged file and its journal files out of the way; nothing of them is deleted.
bool MoveAside(const fs::path& file, const std::string& problem) {
    const fs::path target = DamagedName(file);
    std::error_code error;
    fs::rename(file, target, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file.string() + suffix;
        if (!error && fs::exists(companion, error)) fs::rename(companion, target.string() + suffix, error);
    }
    if (error) {
        LogError("The key-value store " + Quoted(file) + " is damaged (" + problem +
                 ") and could not be moved to " + Quoted(target) + ": " + error.message());
        return false;
    }
    LogError("The key-value store " + Quoted(file) + " is damaged (" + problem + "); moved it to " +
             Quoted(target) + " and started a fresh store");
    return true;
}

PrefsDatabase::Opened OpenOrReplace(const fs::path& file) {
    PrefsDatabase::Opened opened = PrefsDatabase::Open(file);
    if (opened.status != PrefsDatabase::Status::Damaged) return opened;
    if (!MoveAside(file, opened.problem)) return {};
    return PrefsDatabase::Open(file);
}

// A store that is read but not written: its values, with what the session set before, in memory.
void KeepInMemory(const fs::path& file, PrefsDatabase::Opened& opened) {
    LogWarning("The key-value store " + Quoted(file) + " is only read (" + opened.problem +
               "); the player's progress is loaded from it, and changes are kept in memory for this session");
    for (auto& [key, value] : g_store.values) {
        opened.values.insert_or_assign(key, std::move(value));
    }
    g_store.values = std::move(opened.values);
}

}  // namespace

bool Prefs::Open(const fs::path& dataDir) {
    PrefMap carried = g_store.database ? PrefMap{} : std::move(g_store.values);
    Close();
    g_store.values = std::move(carried);
    if (!MakeFolder(dataDir)) return false;

    const fs::path file = dataDir / "prefs.db";
    PrefsDatabase::Opened opened = OpenOrReplace(file);
    if (opened.status == PrefsDatabase::Status::ReadOnly) {
        KeepInMemory(file, opened);
        return false;
    }
    if (!opened.database) {
        if (!opened.problem.empty()) {
            LogError("Could not open the key-value store " + Quoted(file) + " (" + opened.problem +
                     "); its values are kept in memory for this session");
        }
        return false;
    }
    carried = std::exchange(g_store.values, std::move(opened.values));
    g_store.database = std::move(opened.database);
    g_store.file = file;
    for (auto& [key, value] : carried) {
        g_store.values.insert_or_assign(key, std::move(value));
        MarkPending(key);
    }
    Flush();
    return true;
}

void Prefs::Close() {
    if (g_store.database && !g_store.pending.empty()) {
        g_store.database->SetLockWait(kLockWaitAtCloseMs);
        Flush();
        if (!g_store.pending.empty()) {
            LogError("The key-value store " + Quoted(g_store.file) + " stayed locked by another program; " +
                     std::string(g_store.pending.deleteAll ? "clearing it and " : "") +
                     std::to_string(g_store.pending.keys.size()) + " changed keys of this session are lost");
        }
    }
    // A file still locked is left to write its journal into the main file another time.
    if (g_store.database && g_store.pending.empty()) g_store.database->Checkpoint();
    g_store = Store{};
}

const fs::path& Prefs::Path() {
    return g_store.file;
}

void Prefs::SetInt(std::string_view key, int value) {
    Write<int>(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Write<float>(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Write<std::string>(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, std::string(defaultValue));
}

bool Prefs::HasKey(std::string_view key) {
    return g_store.values.find(key) != g_store.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = g_store.values.find(key);
    if (found != g_store.values.end()) g_store.values.erase(found);
    MarkPending(key);
    Flush();
}

void Prefs::DeleteAll() {
    g_store.values.clear();
    ClearPending();
    g_store.pending.deleteAll = true;
    Flush();
}

void Prefs::Save() {
    Flush();
    if (g_store.database) g_store.database->Checkpoint();
}

}  // namespace engine
