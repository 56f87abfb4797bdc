#include "engine/platform/AtomicFile.h"

#include "PlatformTestSupport.h"

#include <sys/wait.h>

namespace fe::test {

namespace {

void Touch(const std::filesystem::path& path) {
    std::ofstream(path) << "{";
}

// A pid that surely belongs to no running process: a child that has already been reaped.
pid_t DeadPid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(AtomicFile, RemovesOnlyTheTempFilesOfDeadWritersOfThatFile) {
    TempFolder folder;
    const auto prefs = folder.path / "prefs.json";
    const std::string dead = std::to_string(DeadPid());
    const std::vector<std::string> kept{
        "prefs.json.tmp-" + std::to_string(::getpid()), // ours: a write may be under way
        "prefs.json.tmp-1",                             // a running process (init)
        "prefs.json.tmp-notapid",                       // not our naming
        "other.json.tmp-" + dead,                       // another file's
    };
    for (const auto& name : kept)
        Touch(folder.path / name);
    Touch(folder.path / ("prefs.json.tmp-" + dead));

    EXPECT_EQ(AtomicFile::RemoveStaleTemps(prefs), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path / ("prefs.json.tmp-" + dead)));
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.path / name)) << name;
}

TEST(AtomicFile, AFolderSweepRemovesWhatEveryKilledWriterLeft) {
    // A kill during the start-up probe, a purchase or a photo leaves its own temp file behind.
    TempFolder folder;
    const std::string dead = std::to_string(DeadPid());
    const std::vector<std::string> stale{"prefs.json.probe.tmp-" + dead, "shopPurchase.txt.tmp-" + dead,
                                         "frostova_3.png.tmp-" + dead};
    const std::vector<std::string> kept{"prefs.json", "frostova_3.png", "notes.tmp-", "a.tmp-12x",
                                        "shopPurchase.txt.tmp-" + std::to_string(::getpid())};
    for (const auto& name : stale)
        Touch(folder.path / name);
    for (const auto& name : kept)
        Touch(folder.path / name);
    std::filesystem::create_directory(folder.path / ("Pictures.tmp-" + dead)); // not a file of ours

    EXPECT_EQ(AtomicFile::RemoveStaleTempsIn(folder.path), 3);
    for (const auto& name : stale)
        EXPECT_FALSE(std::filesystem::exists(folder.path / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.path / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder.path / ("Pictures.tmp-" + dead)));
}

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNoTemp) {
    TempFolder folder;
    const auto file = folder.path / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, "first, and longer"));
    ASSERT_TRUE(AtomicFile::Write(file, "second"));
    EXPECT_EQ(AtomicFile::Read(file).value(), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(AtomicFile, CountsOnlyWritesThatLanded) {
    // The browser build copies its data folder to IndexedDB when this count moves: a failed write must
    // not start a copy, and a write without fsync must still land whole.
    TempFolder folder;
    const auto before = AtomicFile::Writes();
    ASSERT_TRUE(AtomicFile::Write(folder.path / "a.json", "one"));
    EXPECT_EQ(AtomicFile::Writes(), before + 1);
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(folder.path / "a.json" / "under-a-file.json", "x", &error));
    EXPECT_EQ(AtomicFile::Writes(), before + 1);
    AtomicFile::SetSyncToDisk(false);
    bool written = AtomicFile::Write(folder.path / "a.json", "two");
    AtomicFile::SetSyncToDisk(true);
    ASSERT_TRUE(written);
    EXPECT_EQ(AtomicFile::Read(folder.path / "a.json").value(), "two");
    EXPECT_EQ(AtomicFile::Writes(), before + 2);
}

} // namespace fe::test
