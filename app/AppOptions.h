#pragma once
// The command line of the game: the first scene (or a demo screen), data folder, offscreen runs, window
// size, frame count, fixed frame time, random seed, sound off, autoplay (and its mistakes), a play
// script, a monkey run, a level count to stop after, an exit screenshot and the scene's render scale.

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace frostova {

struct AppOptions {
    static constexpr int kUsageError = 64; // a bad command line (sysexits' EX_USAGE)

    std::string scene = "common"; // common, shop or gameplay
    std::string demo;             // empty: the game; "cake", "ui" or "pour": a demo screen instead
    bool mute = false;
    bool reduceMotion = false;
    bool autoplay = false;
    float autoplayMistakes = 0.0f; // chance, 0..1, that the autoplay gets a choice wrong
    bool autoplayShares = false;   // the autoplay taps share on the results (always when offscreen)
    std::string script;            // a play script to run; empty: none
    std::optional<int> levels;     // quit cleanly once this many levels are completed in this run
    std::optional<int> monkey;     // random gestures to make between autoplay moves, then quit
    std::string dataDir;
    bool offscreen = false;
    glm::ivec2 size{540, 960};
    long frames = -1; // run until the window closes
    std::optional<float> fixedDt;
    std::optional<std::uint32_t> seed;
    std::string screenshot;
    std::optional<float> renderScale; // none: chosen from the measured frame cost

    // The options, or the exit code when the program should stop now (--help, --version, bad input).
    static std::variant<AppOptions, int> Parse(int argc, char** argv);
};

} // namespace frostova
