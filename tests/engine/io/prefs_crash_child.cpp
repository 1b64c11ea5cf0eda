// Writes values into the store in a data folder without end, reporting each index on stdout once its Set has
// returned, until the crash-loop test kills it: prefs_crash_child <data dir> <first index>.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/io/Prefs.h"
#include "tests/engine/io/CrashWrites.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (!engine::Prefs::Open(argv[1])) return 3;
    for (int i = std::atoi(argv[2]);; ++i) {
        engine::testing::WriteCrashValue(i);
        const std::string line = std::to_string(i) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 4;
    }
}
