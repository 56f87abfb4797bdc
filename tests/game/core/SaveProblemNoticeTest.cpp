/*
 * Checks that the notice appears when the world's data folder cannot be written, goes away again,
 * and stays hidden when the folder is usable. NoticeScene builds a world on a chosen folder with
 * the notice on a canvas, and the tests then let time pass and read the notice's text and its
 * group's alpha.
 */
#include "game/core/SaveProblemNotice.h"
#include "game/content/core/SaveProblemNoticePart.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace frostova;

namespace {

struct NoticeScene {
    fe::World world;
    SaveProblemNotice* notice;

    // The folder is given to the world before the notice is built, and the member order guarantees
    // that sequence.
    explicit NoticeScene(std::filesystem::path dataDir)
        : world({.dataDir = std::move(dataDir), .seed = {}}),
          notice(SaveProblemNoticePart::Build(world, *fe::ui::Canvas(world, "Canvas"))) {}
    void StepFor(float seconds) {
        // Adding a half rounds to the nearest frame count, so 1 second is 50 steps even if the
        // division lands just below 50.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i)
            world.Step(0.02f);
    }
    float Alpha() const { return notice->group->Alpha(); }
};

TEST(SaveProblemNotice, AnUnwritableFolderIsNamedOnScreenOnceThenTheBannerGoes) {
    NoticeScene scene("/proc"); // exists, and not even root may write in it
    scene.StepFor(1.0f);
    ASSERT_TRUE(scene.notice->Shown());
    EXPECT_EQ(scene.notice->label->Content(), "Progress cannot be saved: /proc cannot be written");
    EXPECT_FLOAT_EQ(scene.Alpha(), 1.0f);
    // Eight seconds in all: the banner must be fully visible after the first and completely faded
    // by now.
    scene.StepFor(7.0f);
    EXPECT_FLOAT_EQ(scene.Alpha(), 0.0f) << "it does not stay over the game";
    // An invisible group that still caught touches would block the game underneath.
    EXPECT_FALSE(scene.notice->group->BlocksRaycasts());
}

TEST(SaveProblemNotice, AWritableFolderShowsNothing) {
    auto folder = std::filesystem::temp_directory_path() / "frostova-notice-writable";
    NoticeScene scene(folder);
    scene.StepFor(1.0f);
    EXPECT_FALSE(scene.notice->Shown());
    EXPECT_FLOAT_EQ(scene.Alpha(), 0.0f);
    // EXPECT checks do not return early, so the folder is removed even when one of them fails.
    std::filesystem::remove_all(folder);
}

} // namespace
