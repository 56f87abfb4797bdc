#include "bench/stage/StageTracker.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <regex>
#include <utility>

namespace frostova {

namespace {

// A signal, and the stage it opens. Taps match by prefix (EffectItem0, EffectItem1...).
const std::vector<std::pair<std::string, std::string>>& Rules() {
    static const std::vector<std::pair<std::string, std::string>> rules{
        {"scene Shop", "shop"},
        {"tap UpgradeButton", "upgrade menu"},
        {"tap UpgradeCloseButton", "shop"},
        {"tap GalleryButton", "gallery"},
        {"tap GalleryBackButton", "shop"},
        {"scene Gameplay", "opening"},
        {"event OnStickerSelectEvent", "topping"},
        {"event OnStickerPlaceCompleteEvent", "cream choice"},
        {"event OnCreamSelect", "pour"},
        {"event OnCreamPourCompleteEvent", "cream choice"},
        {"event OnGlitterSelectEvent", "glitter"},
        {"event OnPullUpEvent", "pull-up reveal"},
        {"event OnPhotoModeStartEvent", "photo mode"},
        {"tap EffectItem", "photo effect"},
        {"tap CameraButton", "shutter"},
        {"event OnPhotoModeEndEvent", "results"},
    };
    return rules;
}

} // namespace

const std::vector<std::string>& StageTracker::Stages() {
    static const std::vector<std::string> stages{
        "shop",    "upgrade menu",   "gallery",    "opening",      "topping", "cream choice", "pour",
        "glitter", "pull-up reveal", "photo mode", "photo effect", "shutter", "results"};
    return stages;
}

const std::string& StageTracker::Update(fe::World& world) {
    NoteScenes(world);
    flow_.Poll();
    NoteEvents();
    NoteTaps();
    return stage_;
}

void StageTracker::NoteScenes(fe::World& world) {
    fe::SceneManager& scenes = world.Scenes();
    std::set<std::string> now;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        now.insert(scenes.GetSceneAt(i)->Name());
    for (const std::string& name : now)
        if (!scenes_.contains(name)) Enter("scene " + name);
    scenes_ = std::move(now);
}

void StageTracker::NoteEvents() {
    for (const std::string& name : FlowEventWatch::Names()) {
        int count = flow_.Count(name);
        if (count > raised_[name]) Enter("event " + name);
        raised_[name] = count;
    }
}

void StageTracker::NoteTaps() {
    // "autoplay: tap NAME at (x, y)" or the script's "script: tap NAME at ...".
    static const std::regex tap(R"(: (tap|press) (\w+))");
    for (const fe::LogLine& line : log_.Lines()) {
        std::smatch found;
        if (std::regex_search(line.text, found, tap)) Enter("tap " + found[2].str());
    }
    log_.Clear();
}

void StageTracker::Enter(const std::string& signal) {
    for (const auto& [prefix, stage] : Rules())
        if (signal.starts_with(prefix)) {
            stage_ = stage;
            return;
        }
}

} // namespace frostova
