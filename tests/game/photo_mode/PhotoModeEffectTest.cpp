// The photo effects built by their parts: which effect shows and which button is framed after the
// pull-up, each press and the photo; prewarmed looping systems; the pick reaching the scoring; and
// every effect framed by the photo's square from the photo views around the cake.

#include "PhotoWorld.h"

#include "game/content/scoring/AccuracyManagerPart.h"
#include "game/scoring/AccuracyManager.h"

#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace frostova;
using namespace frostova::testing;

namespace {

struct Step {
    enum Kind { PullUp, Press, PhotoTaken } kind;
    int index = 0;
};

TEST(PhotoModeEffect, ThePullUpEachPressAndThePhotoShowAndFrameAsTheTableSays) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> shown, framed;
    } cases[] = {
        {"scene start: none shown, the first button framed", {}, {}, {0}},
        {"the pull-up shows the first", {{Step::PullUp}}, {0}, {0}},
        {"a press", {{Step::PullUp}, {Step::Press, 2}}, {2}, {2}},
        {"another press", {{Step::PullUp}, {Step::Press, 2}, {Step::Press, 3}}, {3}, {3}},
        {"the shown one again", {{Step::PullUp}, {Step::Press, 1}, {Step::Press, 1}}, {1}, {1}},
        {"back to the first", {{Step::PullUp}, {Step::Press, 3}, {Step::Press, 0}}, {0}, {0}},
        {"the photo taken: none shown", {{Step::PullUp}, {Step::Press, 2}, {Step::PhotoTaken}}, {}, {2}},
        {"the photo taken on the first", {{Step::PullUp}, {Step::PhotoTaken}}, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoWorld rig;
        PhotoParts parts = rig.Build();
        for (const Step& step : c.steps) {
            if (step.kind == Step::PullUp) parts.hub->OnPullUpEvent.Raise();
            if (step.kind == Step::Press) parts.PressEffect(step.index);
            if (step.kind == Step::PhotoTaken) parts.hub->OnPhotoModeEndEvent.Raise();
            rig.Frames(0.5f);
        }
        EXPECT_EQ(parts.ShownEffects(), c.shown);
        EXPECT_EQ(parts.FramedEffects(), c.framed);
        for (int shown : c.shown) {
            const fe::ParticleSystem& system = *parts.effects.effects[shown].effectParticle;
            EXPECT_TRUE(system.IsPlaying());
            EXPECT_GT(system.ParticleCount(), 0);
        }
    }
}

TEST(PhotoModeEffect, APressShowsItsEffectFullAtOnceAndThePickReachesTheScoring) {
    PhotoWorld rig;
    AccuracyManager* scorer = nullptr;
    PhotoParts parts;
    {
        fe::World::BuildBatch batch(rig.world);
        parts = BuildPhotoParts(rig.world);
        scorer = AccuracyManagerPart::Build(rig.world).manager;
    }
    rig.world.Step(0.02f);
    ASSERT_EQ(parts.effects.effects.size(), 4u) << "one per EffectType";
    parts.hub->OnPullUpEvent.Raise();
    for (int index : {3, 1, 2, 0, 2}) {
        SCOPED_TRACE(index);
        parts.PressEffect(index);
        const fe::ParticleSystem& system = *parts.effects.effects[index].effectParticle;
        EXPECT_TRUE(system.main.looping) << "prewarm runs a looping system only";
        // Before any frame has passed: most of a full cycle's particles already there.
        float life = std::min(system.main.startLifetime.min, system.main.duration);
        EXPECT_GE(system.ParticleCount(), static_cast<int>(0.7f * system.emission.rateOverTime * life));
        EXPECT_EQ(scorer->selecteEffect, index);
        rig.Frames(0.3f);
    }
}

// --- the photo's square

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

// The square the photo keeps of a tall screen: the full width, its bottom (H - W) / 1.45 up.
constexpr float kSquareBottom = 579.0f;

struct View {
    float pitch, yaw; // degrees, the photo orbit's turn of the rig about the world origin
};

// The views of the photo: the set's camera turned all the way round and tipped down and up a little.
std::vector<View> PhotoViews() {
    std::vector<View> views;
    for (float pitch : {-10.0f, 0.0f, 10.0f, 20.0f})
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 30.0f)
            views.push_back({pitch, yaw});
    return views;
}

struct Framing {
    int inside = 0, total = 0;
    float aboveTop = -1e9f; // how far the highest particle centre is over the square's top, pixels
};

// Where the particle centres of the system and its children land on the screen.
Framing Frame(const fe::ParticleSystem& effect, const fe::Camera& camera) {
    Framing framing;
    for (const fe::ParticleSystem* system :
         effect.gameObject()->GetComponentsInChildren<fe::ParticleSystem>()) {
        glm::mat4 toWorld = system->SimulationToWorld();
        for (const fe::Particle& p : system->Particles()) {
            glm::vec3 s = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(p.position, 1.0f)));
            ++framing.total;
            if (s.x >= 0.0f && s.x <= kScreen.x && s.y >= kSquareBottom && s.y <= kSquareBottom + kScreen.x)
                ++framing.inside;
            framing.aboveTop = std::max(framing.aboveTop, s.y - (kSquareBottom + kScreen.x));
        }
    }
    return framing;
}

// Particles around the cake may pass the square's sides where they come close to the camera; the
// effect as a whole is in the photo, and nothing rises out over its top.
TEST(PhotoModeEffect, EveryEffectIsInThePhotosSquareFromEveryPhotoView) {
    PhotoWorld rig;
    PhotoParts parts = rig.Build();
    fe::Transform* eye = parts.set.camera->transform();
    const glm::vec3 position = eye->Position();
    const glm::quat rotation = eye->Rotation();
    parts.hub->OnPullUpEvent.Raise();
    for (std::size_t index = 0; index < parts.effects.effects.size(); ++index) {
        SCOPED_TRACE(parts.effects.effects[index].title);
        parts.PressEffect(static_cast<int>(index));
        const fe::ParticleSystem& effect = *parts.effects.effects[index].effectParticle;
        rig.Frames(4.0f); // the first effect started fresh at the pull-up: let it fill
        float worstShare = 1.0f, highest = -1e9f;
        for (int sample = 0; sample < 16; ++sample) { // over a few cycles of every system
            rig.Frames(0.5f);
            for (View view : PhotoViews()) {
                glm::quat turn(glm::radians(glm::vec3(view.pitch, view.yaw, 0.0f)));
                eye->SetPosition(turn * position);
                eye->SetRotation(turn * rotation);
                Framing framing = Frame(effect, *parts.set.camera);
                ASSERT_GT(framing.total, 0);
                worstShare = std::min(worstShare, float(framing.inside) / float(framing.total));
                highest = std::max(highest, framing.aboveTop);
            }
        }
        EXPECT_GE(worstShare, 0.9f) << "of the particles in the photo, at worst";
        EXPECT_LE(highest, 0.0f) << "pixels above the photo's top, at worst";
    }
}

} // namespace
