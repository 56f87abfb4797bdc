// The photo set's colour, headless at a fixed frame time over the shipped catalogue: start-up puts the
// shared ground and wall back to colour 0 whatever the last level left, one swatch per colour with
// only colour 0 framed; after each click one frame, the event with the index, the set at the colour
// 0.5 s later; a re-click replays; a quick second click goes on from the colour reached.

#include "game/content/decorating/BackgroundColorPart.h"
#include "game/content/models/sets/PhotoBackdrop.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataFile.h"
#include "game/decorating/BackgroundColorItemUI.h"
#include "game/decorating/BackgroundColorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// Each test builds a rig, calls Start, then drives the colour set through the swatches' own
// buttons. Click raises a button's event, the manager's select event lands in picked, Frames moves
// the world's time on, and ExpectSetAt reads the two shared materials back from the library and
// compares them with the catalogue entry. Start has to come before any Click, because only then
// does picked begin to record. One step is 0.02 s, so 25 steps make half a second.
constexpr float kDt = 0.02f;

struct BackgroundRig {
    fe::World world;
    std::shared_ptr<LevelDataContainer> master =
        LevelDataFile::Load(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
    BackgroundColorPart::Built built;
    std::vector<int> picked;

    // The leftover colour goes into both materials before the part is built, so whatever the set
    // shows after the first step was put there by the start-up and not by a fresh material.
    explicit BackgroundRig(glm::vec4 leftOver = glm::vec4(1.0f)) {
        world.Service<fe::SpriteLibrary>().SetDirectory(std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) /
                                                        "ui");
        // The shared materials as the last level left them.
        PhotoBackdrop::RegisterMaterials(world.Service<fe::MaterialLibrary>());
        Ground()->SetColor(leftOver);
        Wall()->SetColor(leftOver);
        // Stays open until the constructor returns, so MasterData is assigned and the whole panel
        // is built before the batch ends.
        fe::World::BuildBatch batch(world);
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
        fe::RectTransform* canvas = fe::ui::Canvas(world, "GameplayCanvas");
        fe::RectTransform* panel = fe::ui::Rect(world, "BackgroundPanel", canvas, {.size = {980.0f, 160.0f}});
        fe::Transform* cakeSpot =
            world.CreateObject("CakeHolder", world.CreateObject("Set")->transform())->transform();
        built = BackgroundColorPart::Build(world, *panel, *cakeSpot);
    }
    // Subscribing after the first step keeps anything raised during start-up out of picked, which
    // then holds clicks alone. The lambda keeps this, so the rig must stay where it was
    // constructed.
    void Start() {
        world.Step(kDt);
        built.manager->OnBGColorSelectEvent.Subscribe([this](int index) { picked.push_back(index); });
    }
    std::shared_ptr<fe::Material> Ground() {
        return world.Service<fe::MaterialLibrary>().Get(PhotoBackdrop::GroundMaterial);
    }
    std::shared_ptr<fe::Material> Wall() {
        return world.Service<fe::MaterialLibrary>().Get(PhotoBackdrop::WallMaterial);
    }
    const LevelDataContainer::BackgroundColor& Entry(int i) const {
        return master->BackgroundColors.at(static_cast<std::size_t>(i));
    }
    // Raises the button's event directly, without pointer input or layout. An index with no swatch
    // throws from at().
    void Click(int index) {
        built.manager->bgItems.at(static_cast<std::size_t>(index))
            ->gameObject()
            ->GetComponent<fe::Button>()
            ->onClick.Raise();
    }
    // Returns every framed index rather than the first, so a comparison with a one-element list
    // also fails when two frames are left on or none is.
    std::vector<int> Framed() const {
        std::vector<int> framed;
        for (std::size_t i = 0; i < built.manager->bgItems.size(); ++i)
            if (built.manager->bgItems[i]->frame->ActiveSelf()) framed.push_back(static_cast<int>(i));
        return framed;
    }
    void Frames(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.2 s gives 10 steps and 0.5
        // s gives 25. Plain truncation would lose a frame whenever the division fell just short of
        // a whole number.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i)
            world.Step(kDt);
    }
    // The comparison is exact, so a blend has to finish on the catalogue colour itself; stopping
    // very near it fails.
    void ExpectSetAt(int index) {
        EXPECT_EQ(Ground()->GetColor("_Color"), Entry(index).groundColor) << "ground of colour " << index;
        EXPECT_EQ(Wall()->GetColor("_Color"), Entry(index).wallColor) << "wall of colour " << index;
    }
};

TEST(BackgroundColor, StartPutsTheSharedSetBackToColourZeroAtOnceWithOneSwatchPerColour) {
    BackgroundRig rig({0.1f, 0.9f, 0.2f, 1.0f});
    rig.Start();
    rig.ExpectSetAt(0);
    const auto& items = rig.built.manager->bgItems;
    ASSERT_EQ(items.size(), rig.master->BackgroundColors.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->index, static_cast<int>(i));
        EXPECT_EQ(items[i]->gameObject()->Name(), "BackgroundColorItem" + std::to_string(i));
        EXPECT_EQ(items[i]->thumbnail->Color(), rig.Entry(static_cast<int>(i)).groundColor);
        EXPECT_EQ(items[i]->filterNameText->Content(), "");
    }
    EXPECT_EQ(rig.Framed(), std::vector<int>{0});
    EXPECT_EQ(BackgroundColorManager::instance.Get(), rig.built.manager);
}

TEST(BackgroundColor, EachClickFramesOneSwatchRaisesItsIndexAndColoursTheSetInHalfASecond) {
    BackgroundRig rig;
    rig.Start();
    // The repeated 3 is the re-click, and the later 0 returns to the starting colour. The 4 needs
    // a catalogue of at least five colours.
    const int clicks[] = {3, 3, 1, 4, 0, 2};
    std::vector<int> raised;
    for (int index : clicks) {
        SCOPED_TRACE(index);
        rig.Click(index);
        raised.push_back(index);
        EXPECT_EQ(rig.Framed(), std::vector<int>{index});
        // No step has run since the click, so both the frame and the event must change within the
        // click itself.
        EXPECT_EQ(rig.picked, raised) << "a re-click raises again";
        rig.Frames(BackgroundColorManager::ColorDuration);
        rig.ExpectSetAt(index);
        EXPECT_EQ(rig.Framed(), std::vector<int>{index});
    }
}

TEST(BackgroundColor, AQuickSecondClickGoesOnFromTheColourReachedAndEndsOnTheSecond) {
    BackgroundRig rig;
    rig.Start();
    rig.Click(1);
    rig.Frames(0.2f);
    // Ten of the blend's 25 frames have run. The two assertions below make sure the wall is really
    // between colours, as otherwise the second click would not interrupt anything.
    const glm::vec4 reached = rig.Wall()->GetColor("_Color");
    ASSERT_NE(reached, rig.Entry(0).wallColor);
    ASSERT_NE(reached, rig.Entry(1).wallColor);
    rig.Click(2);
    const glm::vec4 target = rig.Entry(2).wallColor;
    float left = glm::distance(reached, target);
    for (int frame = 0; frame < 25; ++frame) {
        rig.world.Step(kDt);
        float now = glm::distance(rig.Wall()->GetColor("_Color"), target);
        // The distance to the second colour may never grow, apart from float rounding. A blend
        // that first jumped back to a colour farther from the target would fail here on its first
        // frame.
        ASSERT_LE(now, left + 1e-6f) << "frame " << frame << ": only ever closer to the second colour";
        left = now;
    }
    rig.ExpectSetAt(2);
    // Another half second would expose the first click's blend if it were still running and
    // writing its own colour over the second.
    rig.Frames(0.5f);
    rig.ExpectSetAt(2);
    EXPECT_EQ(rig.Framed(), std::vector<int>{2});
}

} // namespace
