#include "game/setup/Script.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace frostova;
using Kind = ScriptStep::Kind;

namespace {

// A parse error is recorded with ADD_FAILURE because gtest's fatal assertions need a function
// returning void. The empty list returned after it makes the caller's size check fail before a
// step is indexed.
std::vector<ScriptStep> StepsOf(const std::string& text) {
    auto parsed = Script::Parse(text, "t.script");
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << error->What();
        return {};
    }
    return std::get<Script>(parsed).Steps();
}

TEST(Script, ReadsEveryStepSkippingCommentsAndBlankLines) {
    auto steps = StepsOf("# a round\n"
                         "\n"
                         "wait 1.5   # settle\n"
                         "wait-frames 3\n"
                         "wait-for scene Gameplay timeout 12\n"
                         "wait-for event OnGameStartEvent\n"
                         "tap StartButton\n"
                         "tap PhotoTab 2\n"
                         "tap 540 960\n"
                         "press 10 20\r\n"
                         "release\n"
                         "drag Piping -200 50 0.8\n"
                         "hold CreamButtonPink 2\n"
                         "expect pref Frostova_Level 1\n"
                         "expect file photos/**/*.png\n"
                         "expect log autoplay: scene Shop loaded   # rest of the line\n"
                         "expect log \"level #2\"\n"
                         "expect widget NextButton hidden\n"
                         "screenshot out/shop.png\n"
                         "quit");
    ASSERT_EQ(steps.size(), 18u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].seconds, 1.5f);
    EXPECT_EQ(steps[0].line, 3);
    // The text drops the trailing comment together with the spaces before it.
    EXPECT_EQ(steps[0].text, "wait 1.5");
    EXPECT_EQ(steps[1].frames, 3);
    EXPECT_EQ(steps[2].kind, Kind::WaitForScene);
    EXPECT_EQ(steps[2].name, "Gameplay");
    EXPECT_FLOAT_EQ(steps[2].timeout, 12.0f);
    EXPECT_EQ(steps[3].kind, Kind::WaitForEvent);
    // Without a timeout on the line, the step takes the default instead of 0.
    EXPECT_FLOAT_EQ(steps[3].timeout, Script::kDefaultTimeout);
    EXPECT_EQ(steps[4].kind, Kind::Tap);
    // An unset index is kept apart from index 0, which would ask for the first widget of that
    // name.
    EXPECT_FALSE(steps[4].index);
    EXPECT_EQ(steps[5].index, 2);
    // The first word decides the form: two numbers tap a point, while a name with a number taps a
    // widget by index.
    EXPECT_EQ(steps[6].kind, Kind::TapAt);
    EXPECT_EQ(steps[6].point, glm::vec2(540.0f, 960.0f));
    EXPECT_EQ(steps[7].kind, Kind::Press);
    // This line ends in "\r\n", and the carriage return must not reach the text or the last
    // number.
    EXPECT_EQ(steps[7].text, "press 10 20");
    EXPECT_EQ(steps[8].kind, Kind::Release);
    EXPECT_EQ(steps[9].kind, Kind::Drag);
    EXPECT_EQ(steps[9].point, glm::vec2(-200.0f, 50.0f));
    EXPECT_FLOAT_EQ(steps[9].seconds, 0.8f);
    EXPECT_EQ(steps[10].kind, Kind::Hold);
    EXPECT_EQ(steps[11].name, "Frostova_Level");
    // The expected value stays text, so "1" is not turned into a number here.
    EXPECT_EQ(steps[11].value, "1");
    EXPECT_EQ(steps[12].name, "photos/**/*.png");
    EXPECT_EQ(steps[13].name, "autoplay: scene Shop loaded");
    // Quotes keep the # from starting a comment, and are themselves removed.
    EXPECT_EQ(steps[14].name, "level #2");
    EXPECT_EQ(steps[15].kind, Kind::ExpectWidget);
    EXPECT_FALSE(steps[15].shown);
    EXPECT_EQ(steps[16].name, "out/shop.png");
    EXPECT_EQ(steps[17].kind, Kind::Quit);
    // The last line has no newline and still gives its step.
    EXPECT_EQ(steps[17].line, 20);
}

TEST(Script, AnIndentedLogExpectationKeepsItsWholeText) {
    // Leading blanks once shifted the rest of the line: a wrong text, or past the end a crash.
    for (const char* indent : {"  ", "\t", "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"}) {
        auto steps = StepsOf(std::string(indent) + "expect log level completed  # note");
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].name, "level completed");
        EXPECT_EQ(steps[0].text, "expect log level completed");
    }
}

TEST(Script, AMalformedLineFailsWithItsFileLineAndWhatIsWrong) {
    // Pairs of a bad line and the message expected after the file and line. Some near misses
    // differ on purpose: "wait -1" is a number but out of range, "wait nan" is no number at all,
    // and "Tap" fails because step names are case-sensitive. In "tap 100 down" the leading number
    // makes the second word a Y coordinate, whereas in "tap StartButton first" it is read as an
    // index.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"jump 3", "unknown step \"jump\""},
        {"Tap StartButton", "unknown step \"Tap\""},
        {"wait", "wait: expected \"wait SECONDS\""},
        {"wait 1 2", "wait: expected \"wait SECONDS\""},
        {"wait soon", "wait: \"soon\" is not a number of seconds"},
        {"wait -1", "wait: seconds must not be negative, got -1"},
        {"wait nan", "wait: \"nan\" is not a number of seconds"},
        {"wait-frames 2.5", "wait-frames: \"2.5\" is not a whole number of 0 or more"},
        {"wait-for scene", "wait-for: expected \"wait-for scene|widget|event NAME [timeout SECONDS]\""},
        {"wait-for door Shop", "wait-for: expected scene, widget or event, got \"door\""},
        {"wait-for event OnNothingEvent", "wait-for: unknown event \"OnNothingEvent\""},
        {"wait-for scene Shop timeout",
         "wait-for: expected \"wait-for scene|widget|event NAME [timeout SECONDS]\""},
        {"wait-for scene Shop after 3",
         "wait-for: expected \"wait-for scene|widget|event NAME [timeout SECONDS]\""},
        {"wait-for widget Next timeout later", "wait-for: \"later\" is not a number of seconds"},
        {"tap", "tap: expected \"tap NAME [INDEX]\" or \"tap X Y\""},
        {"tap 100", "tap: expected \"tap NAME [INDEX]\" or \"tap X Y\""},
        {"tap StartButton 1 2", "tap: expected \"tap NAME [INDEX]\" or \"tap X Y\""},
        {"tap StartButton first", "tap: \"first\" is not a whole number of 0 or more"},
        {"tap StartButton -1", "tap: \"-1\" is not a whole number of 0 or more"},
        {"tap 100 down", "tap: \"down\" is not a number"},
        {"press 1", "press: expected \"press X Y\""},
        {"release now", "release: expected \"release\""},
        {"drag Piping 100 0", "drag: expected \"drag NAME DX DY SECONDS\""},
        {"drag Piping right 0 1", "drag: \"right\" is not a number"},
        {"hold CreamButtonPink", "hold: expected \"hold NAME SECONDS\""},
        {"expect pref Frostova_Level",
         "expect: expected \"expect pref KEY VALUE | file GLOB | log TEXT | widget "
         "NAME shown|hidden\""},
        {"expect log", "expect: expected \"expect pref KEY VALUE | file GLOB | log TEXT | widget NAME "
                       "shown|hidden\""},
        {"expect widget NextButton visible", "expect: expected shown or hidden, got \"visible\""},
        {"expect sound ding", "expect: expected pref, file, log or widget, got \"sound\""},
        {"screenshot", "screenshot: expected \"screenshot PATH\""},
        {"quit now", "quit: expected \"quit\""},
        {"tap \"Start", "unterminated quote"},
    };
    for (const auto& [line, message] : cases) {
        // Two good lines and a comment first, so the number is the file's line, not the step's.
        auto parsed = Script::Parse(std::string("wait 1\n# note\n\ntap StartButton\n") + line + "\nquit\n",
                                    "tests/scripts/t.script");
        auto* error = std::get_if<ScriptError>(&parsed);
        // The fatal check leaves the whole test at the first line that parses, since there is no
        // error to read from then on; a wrong message below lets the other cases run.
        ASSERT_TRUE(error) << line;
        EXPECT_EQ(error->What(), std::string("tests/scripts/t.script:5: ") + message) << line;
    }
}

TEST(Script, AMissingFileIsAnErrorNamingIt) {
    // No line was read, so the message has the path but no line number.
    auto loaded = Script::Load("no/such/file.script");
    auto* error = std::get_if<ScriptError>(&loaded);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->What(), "no/such/file.script: cannot be read");
}

TEST(Script, TheExampleCycleParses) {
    auto loaded = Script::Load(FROSTOVA_SOURCE_ASSET_DIR "/../tests/scripts/cycle.script");
    // The streamed error is evaluated only when the assertion fails, so std::get does not throw
    // when a Script is held.
    ASSERT_TRUE(std::holds_alternative<Script>(loaded)) << std::get<ScriptError>(loaded).What();
    EXPECT_FALSE(std::get<Script>(loaded).Steps().empty());
}

} // namespace
