#include "engine/platform/Prefs.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <thread>

using namespace fe;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        path = fs::temp_directory_path() / ("frostova-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run with the same process id may have left files here, and they would be
        // loaded as stored preferences.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(Prefs, RoundTripsEveryKindAndFallsBackToDefaults) {
    TempDir dir;
    fs::path file = dir.path / "prefs.json";
    {
        Prefs prefs(file);
        EXPECT_EQ(prefs.GetInt("Frostova_Level"), 0);
        EXPECT_EQ(prefs.GetInt("Frostova_SFX", 1), 1);
        prefs.SetInt("Frostova_Level", 3);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("name", "Mia");
        prefs.SetInt("gone", 9);
        // The key is set first, so its absence after reopening shows that the deletion reached the
        // file.
        prefs.DeleteKey("gone");
    }
    Prefs again(file);
    EXPECT_EQ(again.GetInt("Frostova_Level"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("name"), "Mia");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("name", -1), -1) << "a key of another kind reads as the default";
}

TEST(Prefs, CorruptFileIsKeptAsideLoggedAndDefaultsUsed) {
    TempDir dir;
    fs::path file = dir.path / "prefs.json";
    // The temporary stream closes at the end of the statement, so the truncated JSON is on disk
    // before Prefs opens it.
    std::ofstream(file) << "{\"Frostova_Level\": 4,";
    LogCapture log;
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("Frostova_Level"), 0);
    EXPECT_FALSE(fs::exists(file));
    int aside = 0;
    // The folder is searched by prefix because the rest of the aside file's name is not fixed.
    for (auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) {
            ++aside;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{\"Frostova_Level\": 4,") << "kept exactly as it was";
        }
    EXPECT_EQ(aside, 1);
    // Exactly one line: reading a default after the failed load must not log again.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos);

    prefs.SetInt("Frostova_Level", 1);
    // The first store is still open, so the second one can only see 1 if SetInt has already
    // written the file.
    EXPECT_EQ(Prefs(file).GetInt("Frostova_Level"), 1) << "a fresh file is written";
}

TEST(Prefs, AReaderNeverSeesATornFile) {
    TempDir dir;
    fs::path file = dir.path / "prefs.json";
    Prefs writer(file);
    // The padding makes every rewrite about 20 kB, which gives the reader a real chance to catch a
    // half-written file.
    writer.SetString("padding", std::string(20000, 'x'));
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0, reads = 0;
    std::thread reader([&] {
        while (!stop) {
            auto text = AtomicFile::Read(file);
            // A failed read is not counted as torn; only text that was read and is not valid JSON
            // is.
            if (!text) continue;
            ++reads;
            if (!nlohmann::json::accept(*text)) ++torn;
        }
    });
    for (int i = 0; i < 200; ++i)
        writer.SetInt("counter", i);
    // The flag has to be set before the join, or the reader would loop forever.
    stop = true;
    reader.join();
    // Without at least one successful read, a torn count of zero would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    for (auto& entry : fs::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "no temp file is left behind";
}

TEST(Prefs, AWorldKeepsItsStoreInItsDataFolderOrInMemory) {
    TempDir dir;
    WorldSettings settings;
    settings.dataDir = dir.path;
    {
        World world(settings);
        EXPECT_EQ(&Prefs::Current(), &world.Service<Prefs>());
        Prefs::Current().SetInt("Frostova_Level", 4);
    }
    // The world ended without stepping a frame, so its shutdown must have written the pending
    // change.
    EXPECT_EQ(Prefs(dir.path / "prefs.json").GetInt("Frostova_Level"), 4);
    {
        World world(settings);
        EXPECT_EQ(world.Service<Prefs>().GetInt("Frostova_Level"), 4) << "read back by the next run";
    }
    // Default settings name no data folder, so this store has no file and lives in memory only.
    World memoryOnly;
    memoryOnly.Service<Prefs>().SetInt("Frostova_Level", 2);
    EXPECT_FALSE(memoryOnly.Service<Prefs>().File());
    EXPECT_EQ(memoryOnly.Service<Prefs>().GetInt("Frostova_Level"), 2);
}

int StoredLevel(const fs::path& file) {
    // Gives -1 both for a missing file and for a missing key; malformed JSON makes parse throw,
    // which fails the calling test.
    auto text = AtomicFile::Read(file);
    if (!text) return -1;
    return nlohmann::json::parse(*text).value("Frostova_Level", -1);
}

TEST(Prefs, AWorldWritesAFrameOfChangesAsOneFileAtTheEndOfTheFrame) {
    TempDir dir;
    WorldSettings settings;
    settings.dataDir = dir.path;
    World world(settings);
    Prefs& prefs = world.Service<Prefs>();
    const fs::path file = dir.path / "prefs.json";
    prefs.SetInt("Frostova_Level", 5);
    prefs.SetInt("Frostova_PlayedLevel", 5);
    EXPECT_EQ(StoredLevel(file), -1) << "nothing written mid-frame";
    world.Step(0.02f);
    auto stored = nlohmann::json::parse(AtomicFile::Read(file).value());
    EXPECT_EQ(stored["Frostova_Level"], 5);
    EXPECT_EQ(stored["Frostova_PlayedLevel"], 5);
    prefs.SetInt("Frostova_Level", 6);
    // Memory already holds 6, but the file keeps the previous frame's 5 until the next step ends.
    EXPECT_EQ(StoredLevel(file), 5);
}

TEST(Prefs, IntegersOutsideThe32BitRangeAreCorruptValues) {
    struct Case {
        const char* stored;
        int read;
    };
    // Both 32-bit limits are accepted, and one step beyond either gives the default 7. Plain
    // truncation would be caught: 4294967301 is 2^32 + 5 and would read as 5, while
    // 18446744073709551615 would read as -1.
    const Case cases[] = {{"2147483647", 2147483647}, {"-2147483648", -2147483648},
                          {"4294967301", 7},          {"2147483648", 7},
                          {"-2147483649", 7},         {"18446744073709551615", 7}};
    for (const Case& c : cases) {
        TempDir dir;
        std::ofstream(dir.path / "prefs.json")
            << "{\"name\": \"Mia\", \"volume\": 0.5, \"Frostova_PlayedLevel\": " << c.stored << "}";
        LogCapture log;
        Prefs prefs(dir.path / "prefs.json");
        EXPECT_EQ(prefs.GetInt("Frostova_PlayedLevel", 7), c.read) << c.stored;
        // A result of 7 doubles as the mark of a refused value, which works because no case stores
        // 7 itself.
        EXPECT_EQ(log.Contains("outside the 32-bit range"), c.read == 7) << c.stored;
        EXPECT_EQ(prefs.GetString("name"), "Mia") << "the other keys stay";
        EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    }
}

TEST(Prefs, AFileFarBeyondAnyStoreIsKeptAsideUnparsed) {
    auto nested = [](int depth) {
        return "{\"Frostova_Level\": 4, \"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    struct Case {
        std::string text;
        bool kept;
    };
    const Case cases[] = {{nested(8), true},
                          {nested(100000), false}, // crashed every start
                          {nested(20000), false},  // rewritten at 800 MB
                          {"{\"Frostova_Level\": 4, \"x\": \"" + std::string(5 << 20, 'a') + "\"}", false}};
    for (const Case& c : cases) {
        TempDir dir;
        fs::path file = dir.path / "prefs.json";
        std::ofstream(file) << c.text;
        LogCapture log;
        {
            Prefs prefs(file);
            EXPECT_EQ(prefs.GetInt("Frostova_Level"), c.kept ? 4 : 0) << c.text.size();
            prefs.SetInt("Frostova_Level", 5);
        }
        EXPECT_EQ(log.Contains("unreadable"), !c.kept) << c.text.size();
        EXPECT_LT(fs::file_size(file), c.kept ? 1000u : 100u) << "the rewrite stays small";
        int aside = 0;
        for (auto& entry : fs::directory_iterator(dir.path))
            if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) {
                ++aside;
                EXPECT_EQ(fs::file_size(entry.path()), c.text.size()) << "kept as it was";
            }
        EXPECT_EQ(aside, c.kept ? 0 : 1);
    }
}

TEST(Prefs, AFolderThatCannotBeWrittenIsReportedOnce) {
    WorldSettings settings;
    settings.dataDir = "/proc"; // exists, and not even root may create files in it
    LogCapture log;
    World world(settings);
    Prefs& prefs = world.Service<Prefs>();
    // The problem is known as soon as the store exists, before any change is made.
    EXPECT_EQ(prefs.SaveProblem(), "/proc cannot be written");
    prefs.SetInt("Frostova_Level", 1);
    world.Step(0.02f);
    prefs.SetInt("Frostova_Level", 2);
    world.Step(0.02f);
    // Two frames with changes each meet the same obstacle, yet the log holds a single line.
    EXPECT_EQ(log.Count("preferences cannot be saved: /proc cannot be written"), 1);
    EXPECT_EQ(prefs.GetInt("Frostova_Level"), 2) << "the run plays on from memory";
}

TEST(DataFolder, OverrideWinsAndXdgIsUsedOtherwise) {
    TempDir dir;
    EXPECT_EQ(DataFolder::Resolve((dir.path / "custom").string()), dir.path / "custom");
    EXPECT_TRUE(fs::is_directory(dir.path / "custom"));
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may become invalid when setenv changes the
    // variable.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    EXPECT_EQ(DataFolder::Resolve(), dir.path / "frostova");
    // A variable that was unset is removed again, since leaving it empty would be a different
    // state for later tests.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsAFailedWriteNotAnEnd) {
    LogCapture log;
    EXPECT_EQ(DataFolder::Resolve("/proc/frostova"), fs::path("/proc/frostova"));
    WorldSettings settings;
    settings.dataDir = "/proc/frostova";
    World world(settings);
    EXPECT_EQ(world.Service<Prefs>().SaveProblem(), "/proc/frostova cannot be written");
    EXPECT_EQ(log.Count("preferences cannot be saved"), 1);
}

} // namespace
