/*
 * Writes files of awkward kinds into a temporary folder and checks that ReadFile returns the exact
 * bytes of regular files and nullopt for the rest.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/io/Resources.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(ReadFile, ReadsRegularFilesWholeAndRefusesEverythingElseWithoutWaiting) {
    TempFolder folder;
    // The explicit length 12 keeps the NUL and 0xff bytes, since a plain C string would end at the
    // NUL.
    const std::string bytes = std::string("SIZE 11/2\n\0\xff", 12) + std::string(200000, 'x');
    WriteBytes(folder / "level.txt", bytes);
    WriteBytes(folder / "empty.txt", "");
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
    // hang here.
    ASSERT_EQ(mkfifo((folder / "fifo.txt").c_str(), 0600), 0);

    EXPECT_EQ(ReadFile(folder / "level.txt"), bytes);
    EXPECT_EQ(ReadFile(folder / "empty.txt"), "");
    for (const std::filesystem::path& refused :
         {folder / "fifo.txt", folder.path(), std::filesystem::path("/dev/null"), folder / "missing.txt"}) {
        SCOPED_TRACE(refused.string());
        EXPECT_EQ(ReadFile(refused), std::nullopt);
    }
}

}  // namespace
}  // namespace engine
