#include "PlatformTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

using namespace fe;
using namespace fe::test;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> AsideCopies(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(name + ".corrupt-")) found.push_back(entry.path());
    return found;
}

TEST(SaveFile, RoundTripsInTheWorldsDataFolder) {
    TempFolder dir;
    // The world comes first, because InDataFolder takes no path and has to find this world's
    // folder.
    World world(WorldSettings{dir.path, {}});
    SaveFile saves = SaveFile::InDataFolder();
    EXPECT_FALSE(saves.Exists("shopPurchase.txt"));
    EXPECT_FALSE(saves.Load("shopPurchase.txt"));
    ASSERT_TRUE(saves.Save("shopPurchase.txt", {3, 0, 2, -7, 2147483647}));
    EXPECT_TRUE(fs::exists(dir.path / "shopPurchase.txt"));
    EXPECT_TRUE(saves.Exists("shopPurchase.txt"));
    EXPECT_EQ(saves.Load("shopPurchase.txt"), (std::vector<int>{3, 0, 2, -7, 2147483647}));
    ASSERT_TRUE(saves.Save("shopPurchase.txt", {}));
    EXPECT_EQ(saves.Load("shopPurchase.txt"), std::vector<int>{}) << "an empty list is a list, not absent";
}

TEST(SaveFile, CorruptContentIsReportedKeptAsideAndAbsent) {
    struct Case {
        std::string content;
        const char* reason;
    };
    std::string longList = "[0";
    for (int i = 0; i < 40000; ++i)
        longList += ", 1";
    const Case cases[] = {
        {"[1, 2,", "parse"},
        {longList + "]", "bytes"},           // well formed, but no save is that long
        {std::string(30000, '['), "nested"}, // refused before it is built
        {"{\"a\": 1}", "expected a JSON array of integers"},
        {"[1, \"two\"]", "element 1 is not a 32-bit integer"},
        {"[1, 2.5]", "element 1"},
        {"[4294967296]", "element 0"},
        {"", "parse"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        SaveFile saves(dir.path);
        WriteAll(dir.path / "shopPurchase.txt", c.content);
        LogCapture log;
        EXPECT_FALSE(saves.Exists("shopPurchase.txt")) << c.content.size();
        EXPECT_FALSE(fs::exists(dir.path / "shopPurchase.txt"));
        auto aside = AsideCopies(dir.path, "shopPurchase.txt");
        ASSERT_EQ(aside.size(), 1u) << c.content.size();
        EXPECT_EQ(ReadAll(aside[0]), c.content) << "kept exactly as it was";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains((dir.path / "shopPurchase.txt").string()));
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0].text;
        EXPECT_FALSE(saves.Load("shopPurchase.txt")) << "afterwards simply absent";
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(SaveFile, NamesThatWouldLeaveTheFolderAreRefused) {
    TempFolder dir;
    fs::path data = dir.path / "data";
    fs::create_directories(data);
    // Valid content, so a Load that followed "../victim" would succeed and be noticed.
    WriteAll(dir.path / "victim", "[1]");
    SaveFile saves(data);
    // The explicit length 5 keeps the zero byte inside the last name; built from a plain literal
    // it would end at "nul".
    const std::vector<std::string> badNames = {
        "", ".", "..", "../victim", "sub/file", "..\\victim", "/tmp/abs", std::string("nul\0x", 5)};
    for (const std::string& bad : badNames) {
        // A new capture for each name, so an earlier refusal cannot stand in for this one.
        LogCapture log;
        EXPECT_FALSE(saves.Save(bad, {9})) << bad;
        EXPECT_FALSE(saves.Load(bad)) << bad;
        EXPECT_FALSE(saves.Exists(bad)) << bad;
        EXPECT_TRUE(log.Contains("refused")) << bad;
    }
    EXPECT_EQ(ReadAll(dir.path / "victim"), "[1]");
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_TRUE(saves.Save("..dots are fine", {1})) << "a plain name that merely starts with dots";
    EXPECT_TRUE(fs::exists(data / "..dots are fine"));
}

} // namespace
