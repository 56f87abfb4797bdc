// The stage benchmark: plays the real game in-process (the autoplay by default) through every stage
// and reports, per stage, frame times to GPU completion, fragments shaded per screen pixel and the
// peak resident memory. Options of its own: --json PATH (default stage-bench.json) and --by-shader,
// which also breaks the fragments down by shader and target (its frame times then mean nothing).
// Every other option goes to the game, e.g. --size 1080x1920; unless given, it plays offscreen, muted,
// deterministic (--fixed-dt 0.05 --seed 1) in a fresh data folder where the cash covers an upgrade,
// and stops once it has played every stage (with --levels N: once N levels are done).

#include "bench/stage/DrawCounter.h"
#include "bench/stage/FrameProbe.h"
#include "bench/stage/ResidentMemory.h"
#include "bench/stage/StageTable.h"
#include "bench/stage/StageTracker.h"

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

bool Given(const Args& args, const std::string& name) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& a) { return a == name || a.starts_with(name + "="); });
}

// Takes a flag of the bench's own out of the arguments.
bool TakeFlag(Args& args, const std::string& name) {
    auto found = std::find(args.begin(), args.end(), name);
    if (found == args.end()) return false;
    args.erase(found);
    return true;
}

// Takes "--json PATH" out of the arguments.
std::filesystem::path TakeJsonPath(Args& args) {
    std::filesystem::path path = "stage-bench.json";
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it == "--json" && it + 1 != args.end()) {
            path = *(it + 1);
            args.erase(it, it + 2);
            break;
        }
    }
    return path;
}

// A data folder of its own, with enough cash that the first shop visit opens the upgrade menu.
std::filesystem::path FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "frostova-stage-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    std::ofstream(std::filesystem::path(pattern) / "prefs.json") << R"({"Frostova_Currency": 5000})" << '\n';
    return pattern;
}

void AddDefaults(Args& args, const std::filesystem::path& dataDir) {
    auto add = [&](const std::string& name, const std::string& value = {}) {
        if (Given(args, name)) return;
        args.push_back(name);
        if (!value.empty()) args.push_back(value);
    };
    add("--offscreen");
    add("--mute");
    add("--autoplay");
    add("--fixed-dt", "0.05");
    add("--seed", "1");
    if (!dataDir.empty()) add("--data-dir", dataDir.string());
}

std::string Joined(const Args& args) {
    std::string out;
    for (const std::string& a : args)
        out += (out.empty() ? "" : " ") + a;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    Args args(argv + 1, argv + argc);
    const std::filesystem::path json = TakeJsonPath(args);
    const bool byShader = TakeFlag(args, "--by-shader");
    std::filesystem::path ownData = Given(args, "--data-dir") ? std::filesystem::path{} : FreshDataFolder();
    AddDefaults(args, ownData);
    // Given a level count it plays them all (a long run's memory); else it stops once every stage
    // has been played, with two levels as the bound.
    const bool untilAllSeen = !Given(args, "--levels");
    if (untilAllSeen) args.insert(args.end(), {"--levels", "2"});

    std::vector<char*> argvGame{argv[0]};
    for (std::string& a : args)
        argvGame.push_back(a.data());
    auto parsed = frostova::AppOptions::Parse(static_cast<int>(argvGame.size()), argvGame.data());
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    auto& options = std::get<frostova::AppOptions>(parsed);

    frostova::App app(options);
    frostova::GameRun run;
    frostova::StartGame(app, options, std::nullopt, run);

    std::unique_ptr<frostova::DrawCounter> counter;
    if (byShader) counter = std::make_unique<frostova::DrawCounter>();
    std::unique_ptr<frostova::FrameProbe> probe;
    std::unique_ptr<frostova::StageTable> table;
    frostova::StageTracker tracker;
    const auto& stages = frostova::StageTracker::Stages();
    auto allSeen = [&] {
        return std::all_of(stages.begin(), stages.end(), [&](const std::string& s) { return table->Has(s); });
    };
    auto gameFinished = app.finished;
    app.finished = [&](std::string& message) -> std::optional<int> {
        fe::World& world = fe::World::Current();
        if (!probe) {
            probe = std::make_unique<frostova::FrameProbe>(!counter);
            glm::ivec2 size = world.Service<fe::RenderSystem>().ScreenSize();
            table = std::make_unique<frostova::StageTable>(static_cast<double>(size.x) * size.y);
            frostova::ResidentMemory::ResetPeak();
        }
        std::optional<frostova::FrameSample> sample = probe->End();
        const std::string played = tracker.Current();
        if (counter) {
            std::map<std::string, frostova::DrawTally> drawn = counter->TakeFrame();
            if (sample) {
                for (const auto& [label, tally] : drawn)
                    sample->fragments += tally.fragments;
                if (!played.empty()) table->AddBreakdown(played, drawn);
            }
        }
        if (sample && !played.empty()) table->Add(played, *sample);
        if (tracker.Update(world) != played) {
            if (!played.empty()) table->NotePeak(played, frostova::ResidentMemory::PeakMiB());
            frostova::ResidentMemory::ResetPeak();
            if (untilAllSeen && allSeen()) return 0; // every stage played, the last one to its end
        }
        std::optional<int> end = gameFinished(message);
        // The game ends inside a stage (--levels N): that stage's peak so far is its peak.
        if (end && !tracker.Current().empty())
            table->NotePeak(tracker.Current(), frostova::ResidentMemory::PeakMiB());
        return end;
    };
    int code = app.Run();
    if (table) {
        std::printf("%s", table->Table(stages).c_str());
        if (counter)
            std::printf("\nfragments per pixel, draws and triangles a frame, by shader and target:\n%s",
                        table->Breakdown(stages).c_str());
        std::vector<std::string> missing;
        for (const std::string& s : stages)
            if (!table->Has(s)) missing.push_back(s);
        if (!missing.empty())
            std::fprintf(stderr, "stage-bench: stages not reached: %s\n", Joined(missing).c_str());
        std::map<std::string, std::string> about{{"options", Joined(args)}};
        if (!table->WriteJson(json, stages, about)) {
            std::fprintf(stderr, "stage-bench: cannot write %s\n", json.c_str());
            code = code ? code : 1;
        } else {
            std::printf("written to %s\n", json.c_str());
        }
    }
    if (!ownData.empty()) std::filesystem::remove_all(ownData);
    return code;
}
