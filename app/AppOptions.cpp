#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <regex>

namespace frostova {

namespace {

// NaN passes every range check (all its comparisons are false), so it is refused on its own.
const CLI::Validator Finite(
    [](const std::string& text) {
        try {
            return std::isfinite(std::stod(text)) ? std::string() : "expected a finite number, got " + text;
        } catch (const std::exception&) {
            // stod throws both for text that starts with no number and for a number out of range,
            // so either ends as this message.
            return "expected a number, got " + text;
        }
    },
    "FINITE");

// "auto" or a finite scale from 0.25 to 1.
const CLI::Validator ScaleOrAuto(
    [](const std::string& text) {
        if (text == "auto") return std::string();
        try {
            std::size_t used = 0;
            double v = std::stod(text, &used);
            if (used == text.size() && v >= 0.25 && v <= 1.0) return std::string();
        } catch (const std::exception&) {
        }
        return "expected auto or a scale from 0.25 to 1, got " + text;
    },
    "auto|0.25..1");

// An empty path would silently mean "nothing written" or "the default folder".
const CLI::Validator NonEmpty([](const std::string& text) { return text.empty() ? "expected a path" : ""; },
                              "PATH");

} // namespace

std::variant<AppOptions, int> AppOptions::Parse(int argc, char** argv) {
    AppOptions o;
    CLI::App cli{"Frostova - decorate cakes to order"};
    cli.set_version_flag("--version", std::string("frostova ") + FROSTOVA_VERSION);
    std::string size;
    float fixedDt = 0.0f;
    std::uint32_t seed = 0;
    auto* sceneOption =
        cli.add_option("--scene", o.scene, "Scene to open first: common (then the shop), shop or gameplay")
            ->check(CLI::IsMember({"common", "shop", "gameplay"}))
            ->capture_default_str();
    cli.add_option("--demo", o.demo, "Show a demo screen instead of the game: cake, ui or pour")
        ->check(CLI::IsMember({"cake", "ui", "pour"}))
        ->excludes(sceneOption);
    cli.add_flag("--mute", o.mute, "Play no sound");
    cli.add_flag("--reduce-motion", o.reduceMotion,
                 "Less motion this run: short camera moves, no endless pulses or particle bursts");
    cli.add_flag("--autoplay", o.autoplay, "Tap the start and next buttons by itself, scene after scene")
        ->excludes("--demo");
    cli.add_option("--autoplay-mistakes", o.autoplayMistakes,
                   "Chance from 0 to 1 that the autoplay makes a wrong choice")
        ->check(Finite)
        ->check(CLI::Range(0.0f, 1.0f))
        ->needs("--autoplay");
    cli.add_flag("--autoplay-shares", o.autoplayShares, "Let the autoplay tap share on every results screen")
        ->needs("--autoplay");
    cli.add_option("--script", o.script, "Play the steps of this script file; exit code 6 when one fails")
        ->check(CLI::ExistingFile)
        ->excludes("--demo")
        ->excludes("--autoplay");
    int monkey = 0;
    auto* monkeyOption = cli.add_option("--monkey", monkey,
                                        "Make this many random gestures between autoplay moves, then quit; "
                                        "exit code 7 when the game gets stuck")
                             ->check(CLI::Range(1, 100000000))
                             ->excludes("--demo")
                             ->excludes("--autoplay")
                             ->excludes("--script");
    int levels = 0;
    auto* levelsOption =
        cli.add_option("--levels", levels, "Quit once this many levels have been completed in this run")
            ->check(CLI::Range(1, 1000000))
            ->excludes("--demo");
    cli.add_option("--data-dir", o.dataDir, "Folder for preferences, photos and saves")->check(NonEmpty);
    cli.add_flag("--offscreen", o.offscreen, "Render without a visible window");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 540x960)")
        ->check([](const std::string& v) {
            return std::regex_match(v, std::regex("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}"))
                       ? std::string()
                       : "expected WIDTHxHEIGHT, e.g. 540x960";
        });
    // A billion frames is over six months at 60 a second: anything longer is a typo.
    cli.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::Range(1L, 1000000000L));
    auto* dtOption = cli.add_option("--fixed-dt", fixedDt, "Advance every frame by exactly this many seconds")
                         ->check(Finite)
                         ->check(CLI::Range(0.0001f, 1.0f));
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--screenshot", o.screenshot, "Write the last rendered frame to this PNG file on exit")
        ->check(NonEmpty);
    std::string renderScale = "auto";
    cli.add_option("--render-scale", renderScale,
                   "Share of the window size the scene draws at, 0.25 to 1, or auto to fit the frame budget")
        ->check(ScaleOrAuto)
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with CLI11's 0; every real error gets the one usage code.
        int code = cli.exit(e);
        return code == 0 ? 0 : kUsageError;
    }
    if (!size.empty()) {
        auto x = size.find('x');
        o.size = {std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))};
    }
    if (*dtOption) o.fixedDt = fixedDt;
    if (*seedOption) o.seed = seed;
    if (*levelsOption) o.levels = levels;
    if (renderScale != "auto") o.renderScale = std::stof(renderScale);
    if (*monkeyOption) o.monkey = monkey;
    return o;
}

} // namespace frostova
