#include "game/setup/FileGlob.h"

#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

using namespace frostova;

namespace {

TEST(FileGlob, MatchesStarsAndMarksWithinAFolderAndDoubleStarsAcross) {
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"prefs.json", "prefs.json", true},
        {"prefs.json", "prefs.jsonx", false},
        {"*.json", "prefs.json", true},
        {"*.json", "saves/prefs.json", false},
        {"photo_?.png", "photo_1.png", true},
        {"photo_?.png", "photo_12.png", false},
        {"a?b", "a/b", false},
        {"photos/*", "photos/a.png", true},
        {"photos/*", "photos/2024/a.png", false},
        {"photos/**", "photos/2024/a.png", true},
        {"photos/**/*.png", "photos/a.png", true},
        {"photos/**/*.png", "photos/2024/05/a.png", true},
        {"photos/**/*.png", "photos/2024/a.jpg", false},
        {"**/outbox*", "analytics/outbox.jsonl", true},
        {"**/outbox*", "outbox.jsonl", true},
        {"**", "anything/at/all", true},
        {"", "", true},
        {"*", "", true},
        {"***/a", "a", false},
        {"****/a", "a", true},
        {"*/**/a", "x/a", true},
        {"a*?", "a/", false},
    };
    for (const auto& [pattern, path, match] : cases)
        EXPECT_EQ(FileGlob::Matches(pattern, path), match) << pattern << " ~ " << path;
}

TEST(FileGlob, RunsOfStarsNeitherStallNorExhaustTheStack) {
    const std::string path(40, 'a'), stars(36, '*');
    EXPECT_FALSE(FileGlob::Matches(stars + 'z', path));
    EXPECT_TRUE(FileGlob::Matches(stars + 'a', path));
    EXPECT_TRUE(FileGlob::Matches(std::string(1000000, '*'), "photos/2024/a.png"));
}

TEST(FileGlob, FindsFilesUnderAFolderByRelativePath) {
    fe::test::TempFolder folder;
    const std::filesystem::path& root = folder.path;
    std::filesystem::create_directories(root / "photos/2024");
    for (const char* name : {"photos/2024/b.png", "photos/a.png", "prefs.json"})
        std::ofstream(root / name) << "x";
    // The order counts in this comparison: photos/2024/b.png comes first because '2' sorts before
    // 'a'. prefs.json lies outside photos and must not appear.
    EXPECT_EQ(FileGlob::FindUnder(root, "photos/**/*.png"),
              (std::vector<std::string>{"photos/2024/b.png", "photos/a.png"}));
    EXPECT_TRUE(FileGlob::FindUnder(root, "photos").empty()) << "a folder is no file";
    // A root that does not exist gives an empty result, not an exception.
    EXPECT_TRUE(FileGlob::FindUnder(root / "missing", "*").empty());
}

} // namespace
