// Reads one level as the game reads it, into a fresh level record, and prints the record as JSON.
//
//     levelinfo [--assets DIR] [--after FILE2|N2] FILE|N
//
// A whole number names a shipped level ("Levels/<N>" under the asset folder); anything else is a
// file. --after reads another level into the record first, to show what one level keeps of the
// level before it. A failed read prints its error on stderr and exits with 1.
#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>

#include "LevelRecordJson.h"
#include "content/LevelEditorBaseTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "field/LevelData.h"

namespace {

// Whether the argument is a whole number (then a level number, valid or not) rather than a file.
bool IsNumber(const std::string& argument, int& number) {
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    return error == std::errc() && stop == end;
}

// Reads a level by number or from a file into the record; false (with the error logged) when it
// cannot be read.
bool ReadLevel(const std::string& argument) {
    int number = 0;
    if (IsNumber(argument, number)) return LevelData::LoadDataFromLocal(number);
    const std::optional<std::string> text = engine::ReadFile(argument);
    if (!text) {
        std::error_code error;
        const bool notAFile =
            std::filesystem::exists(argument, error) && !std::filesystem::is_regular_file(argument, error);
        engine::LogError("Cannot read the level file \"" + argument + "\"" +
                         (notAFile ? ": it is not a regular file" : ""));
        return false;
    }
    return LevelData::ProcessGameDataFromString(*text);
}

int Run(const std::string& assets, const std::string& before, const std::string& level) {
    engine::Engine::Boot();
    if (!assets.empty()) engine::Resources::SetRoot(assets);
    LevelEditorBaseTemplate::Register();
    LevelEditorBaseTemplate::Instantiate();

    bool read = before.empty() || ReadLevel(before);
    std::vector<engine::LogEntry> log;
    if (read) {
        engine::logging::Capture capture;
        read = ReadLevel(level);
        log = capture.entries();
    }
    if (read) std::cout << LevelRecordJson::Describe(log);
    engine::Engine::Shutdown();
    return read ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Prints the level record that one level file gives, as JSON");
    std::string assets;
    std::string before;
    std::string level;
    app.add_option("--assets", assets, "asset folder of the shipped levels and settings");
    app.add_option("--after", before, "a level (file or number) read into the record first");
    app.add_option("level", level, "a level file, or the number of a shipped level")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);  // prints the help, or the error and a hint
        return code == 0 ? 0 : 2;      // a usage error exits with 2
    }
    return Run(assets, before, level);
}
