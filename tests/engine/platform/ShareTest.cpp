#include "PlatformTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/RecordingShareSheet.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/Subprocess.h"
#include "engine/platform/sdl/SdlShareSheet.h"

using namespace fe;
using namespace fe::test;
namespace fs = std::filesystem;

namespace {

// The names cover climbing out of the folder, shell syntax, option look-alikes, Windows
// separators, percent escapes, non-ASCII bytes and the empty name.
const char* const kHostileNames[] = {
    "../../.bashrc",
    "..",
    ".",
    "; rm -rf ~ ;.png",
    "$(reboot).png",
    "`id`.png",
    "a b\n'c\".png",
    "-rf",
    "--help.png",
    "..\\..\\x.png",
    "photo%2F..%2F.png",
    "\xc3\xa9t\xc3\xa9.png",
    "",
};

TEST(DesktopShare, HostileFileNamesStayInsideTheFrostovaFolder) {
    fs::path pictures = "/home/mia/Pictures";
    for (const char* name : kHostileNames) {
        fs::path source = fs::path("/data") / name;
        fs::path destination = DesktopShare::Destination(source, pictures);
        EXPECT_EQ(destination.parent_path(), pictures / "Frostova") << name;
        std::string file = destination.filename().string();
        EXPECT_FALSE(file.empty()) << name;
        EXPECT_NE(file.front(), '.') << name;
        EXPECT_NE(file.front(), '-') << "cannot be taken for an option: " << name;
        // An allowed set is checked instead of a forbidden one, so any character not listed here
        // fails.
        EXPECT_EQ(file.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-"),
                  std::string::npos)
            << name;
    }
    EXPECT_EQ(DesktopShare::Destination("/data/frostova_12.png", pictures),
              pictures / "Frostova/frostova_12.png");
}

TEST(DesktopShare, TheOpenerGetsOneEncodedFileUrl) {
    EXPECT_EQ(DesktopShare::FileUrl("/home/mia/Pictures/Frostova/frostova_1.png"),
              "file:///home/mia/Pictures/Frostova/frostova_1.png");
    // Slashes stay as separators, while every other special byte becomes % and two hex digits: the
    // space is %20, the newline %0A and the percent sign itself %25.
    std::string url = DesktopShare::FileUrl("/home/a b/$(x);`y`'\"\n%/p.png");
    EXPECT_EQ(url, "file:///home/a%20b/%24%28x%29%3B%60y%60%27%22%0A%25/p.png");
    EXPECT_EQ(DesktopShare::PicturesQuery(), (std::vector<std::string>{"xdg-user-dir", "PICTURES"}))
        << "a fixed argument vector: nothing from the request reaches a command";
}

TEST(DesktopShare, PicturesFolderFallsBackToHomePictures) {
    EXPECT_EQ(DesktopShare::PicturesFolderFrom("/home/mia/Bilder\n", "/home/mia"), "/home/mia/Bilder");
    EXPECT_EQ(DesktopShare::PicturesFolderFrom("relative/path\n", "/home/mia"), "/home/mia/Pictures");
    EXPECT_EQ(DesktopShare::PicturesFolderFrom(std::nullopt, "/home/mia"), "/home/mia/Pictures");
    // xdg-user-dir answers the home folder for a folder nobody set: the copy must not land in ~/Frostova.
    for (const char* unset : {"/home/mia\n", "/home/mia/\n", "/home/mia/./\n"})
        EXPECT_EQ(DesktopShare::PicturesFolderFrom(unset, "/home/mia"), "/home/mia/Pictures") << unset;
}

TEST(Subprocess, RunsAnArgumentVectorWithoutAShell) {
    std::string error;
    // printf repeats its format for each remaining argument, so the bars show where arguments end.
    // "a b" stays one argument and $(echo no) is not expanded.
    auto out = Subprocess::Capture({"printf", "%s|", "a b", "$(echo no)", ";"}, error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(*out, "a b|$(echo no)|;|");
    // This program starts and runs but exits with a non-zero status, which counts as failure just
    // like a program that cannot be found.
    EXPECT_FALSE(Subprocess::Capture({"false"}, error));
    EXPECT_FALSE(Subprocess::Capture({"no-such-program-frostova"}, error));
    EXPECT_FALSE(error.empty());
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Subprocess::Capture({"sleep", "30"}, error, 0.2));
    // The shell closes its standard output and sleeps on, so the end of the output must not be
    // taken for the end of the process.
    EXPECT_FALSE(Subprocess::Capture({"sh", "-c", "exec >&-; sleep 30"}, error, 0.2))
        << "closed output, still running";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "a hung program is killed";
    EXPECT_NE(error.find("in time"), std::string::npos) << error;
}

struct DesktopShareFixture : ::testing::Test {
    TempFolder dir;
    World world;
    std::vector<std::string> opened;
    bool openerWorks = true;
    SdlShareSheet& sheet = world.Service<ShareSheet>().Install(
        std::make_unique<SdlShareSheet>(world, dir.path / "Pictures", [this](const std::string& url) {
            opened.push_back(url);
            return openerWorks;
        }));

    std::pair<ShareResult, std::string> ShareAndWait(const fs::path& file) {
        std::optional<std::pair<ShareResult, std::string>> answer;
        world.Service<ShareSheet>().Share(
            {file, "#Frostova", "Look at my cake", "https://example.invalid/frostova",
             [&](ShareResult r, const std::string& app) { answer.emplace(r, app); }});
        EXPECT_FALSE(answer) << "never inside Share";
        EXPECT_TRUE(StepUntil(world, [&] { return answer.has_value(); }));
        // If no answer came, this pair makes the caller's comparisons fail instead of reading an
        // empty optional.
        return answer.value_or(std::pair{ShareResult::Failed, std::string("timeout")});
    }
};

TEST_F(DesktopShareFixture, CopiesIntoPicturesAndOpensTheCopy) {
    fs::path source = dir.path / "a b;$(x).png";
    WriteAll(source, "png bytes");
    auto [result, app] = ShareAndWait(source);
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(app, SdlShareSheet::targetName);
    // Each refused character becomes one underscore: the space gives one, then ; $ and ( give
    // three, and ) gives the last.
    fs::path copy = dir.path / "Pictures/Frostova/a_b___x_.png";
    EXPECT_EQ(ReadAll(copy), "png bytes");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], DesktopShare::FileUrl(fs::absolute(copy)));
}

TEST_F(DesktopShareFixture, AnOpenerThatFailsFailsTheShareAndNamesTheKeptCopy) {
    openerWorks = false;
    LogCapture log;
    fs::path source = dir.path / "frostova_3.png";
    WriteAll(source, "png bytes");
    auto [result, where] = ShareAndWait(source);
    EXPECT_EQ(result, ShareResult::Failed);
    fs::path copy = dir.path / "Pictures/Frostova/frostova_3.png";
    EXPECT_EQ(where, copy.string());
    EXPECT_EQ(ReadAll(copy), "png bytes");
    EXPECT_TRUE(log.Contains("nothing opened the photo"));
}

TEST_F(DesktopShareFixture, AMissingFileFailsAndOpensNothing) {
    LogCapture log;
    auto [result, app] = ShareAndWait(dir.path / "frostova_9.png");
    EXPECT_EQ(result, ShareResult::Failed);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("frostova_9.png"));
}

TEST(RecordingShareSheet, KeepsRequestsUntilAnswered) {
    World world;
    auto& fake = world.Service<ShareSheet>().Install(std::make_unique<RecordingShareSheet>());
    std::vector<std::string> answers;
    // Each callback keeps its own copy of the file pointer, so the answers show which request they
    // belong to.
    for (const char* file : {"1.png", "2.png"})
        world.Service<ShareSheet>().Share(
            {file, "s", "t", "l", [&answers, file](ShareResult r, const std::string& app) {
                 answers.push_back(std::string(file) + " " + std::string(ShareResultName(r)) + " " + app);
             }});
    ASSERT_EQ(fake.requests.size(), 2u);
    EXPECT_EQ(fake.requests[1].file, "2.png");
    // Respond answers the oldest waiting request, so Mail goes to 1.png; the third call finds none
    // left and returns false.
    EXPECT_TRUE(fake.Respond(ShareResult::Shared, "Mail"));
    EXPECT_TRUE(fake.Respond(ShareResult::Cancelled, ""));
    EXPECT_FALSE(fake.Respond(ShareResult::Shared, ""));
    EXPECT_EQ(answers, (std::vector<std::string>{"1.png Shared Mail", "2.png Cancelled "}));
}

} // namespace
