#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's persistent key-value store. Each key (case-sensitive) holds one value of one type; a read of a
// missing key, or of a key that holds another type, gives the reader's default.
//
// After Open(dataDir) the values live in the SQLite file `<dataDir>/prefs.db` and every Set, DeleteKey and
// DeleteAll reaches the file before it returns, so a crash of the game at any moment keeps every value
// written so far. Save also makes them safe from a power cut (it writes the journal into the main file).
// While another program holds the file's lock, changes wait in memory and are written with the next
// change, at Save or at Close.
//
// Before Open, after Close, and when the file cannot be opened at all, values are kept in memory only. A
// file that is read-only, or that a newer version of the game wrote, is read and left as it is: its values
// are loaded and changes stay in memory, with one warning. Anything in place of the file that is not a
// regular file, is not a store, or fails its integrity check is moved aside with its journal files, as
// they were (prefs.db.damaged-<yyyyMMdd-HHmmss>), and a fresh store is used.
class Prefs {
public:
    // Opens (or creates) the store in `dataDir`, creating the folder when needed, and reads it. Values set
    // while the store was in memory are written into it. Returns whether values now reach a file.
    static bool Open(const std::filesystem::path& dataDir);
    // Writes everything into the main file and closes it; the store is then empty and in memory, as before
    // Open. Safe to call at any time, any number of times.
    static void Close();
    // The file in use; empty while the store is in memory.
    static const std::filesystem::path& Path();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits whatever is pending and writes the journal into the main file.
    static void Save();
};

}  // namespace engine
