#pragma once
// Names the stage of the game a frame belongs to, from the game's own signals: scenes that load, the
// gameplay hub's events and the taps the autoplay (or a script) logs. Read after each frame.

#include "game/setup/FlowEventWatch.h"

#include "engine/core/Log.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fe {
class World;
}

namespace frostova {

class StageTracker {
public:
    // Every stage the benchmark plays through, in the order of the report.
    static const std::vector<std::string>& Stages();

    // The stage after the frame just played; empty before the first scene that counts.
    const std::string& Update(fe::World& world);
    const std::string& Current() const { return stage_; }

private:
    void NoteScenes(fe::World& world);
    void NoteEvents();
    void NoteTaps();
    void Enter(const std::string& signal);

    fe::LogCapture log_;
    FlowEventWatch flow_;
    std::map<std::string, int> raised_;
    std::set<std::string> scenes_;
    std::string stage_;
};

} // namespace frostova
