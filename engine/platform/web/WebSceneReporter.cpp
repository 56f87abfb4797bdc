/*
 * Joins the names of the loaded scenes at the end of each frame and passes them to the page only
 * when the joined text differs from the last one sent.
 */
#include "engine/platform/web/WebSceneReporter.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <emscripten.h>

namespace fe {

namespace {
EM_JS(void, FeReportScenes, (const char* names), {
    Module.frostova.scenes = UTF8ToString(names).split(',');
    console.log('page: scenes ' + Module.frostova.scenes.join(', '));
});
} // namespace

WebSceneReporter::WebSceneReporter(World& world) : world_(world) {
    hook_ = world.AddFrameHook(FramePhase::EndOfFrame, [this](float) {
        std::string names;
        SceneManager& scenes = world_.Scenes();
        for (int i = 0; i < scenes.SceneCount(); ++i)
            names += (i ? "," : "") + scenes.GetSceneAt(i)->Name();
        // reported_ starts empty, so nothing is sent until a first scene is loaded.
        if (names == reported_) return;
        reported_ = names;
        FeReportScenes(names.c_str());
    });
}

WebSceneReporter::~WebSceneReporter() {
    // The hook captures this, so it must not outlive the reporter.
    world_.RemoveFrameHook(hook_);
}

} // namespace fe
