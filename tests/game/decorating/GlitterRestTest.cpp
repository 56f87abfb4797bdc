// The glitter that falls at the pull-up lands on the cream that runs down the cake and stays there:
// by the time it freezes, nearly every flake lies on a cream sheet, not slid off onto the plate. The
// sparkle sprinkled into the mould has landed by the time the pull-up can come, so none hangs frozen in
// the air above the rising mould.

#include "DecoratingFixture.h"

#include "game/content/models/creams/FlowSheet.h"

#include "engine/particles/ParticleSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <string>

using namespace frostova;
using frostova::testing::DecoratingRig;

namespace {

// Where a point lies beside a flow path: how far off it and how far along it.
struct Along {
    float distance = std::numeric_limits<float>::max();
    float along = 0.0f;
};

Along Nearest(const std::vector<glm::vec2>& path, glm::vec2 q) {
    Along best;
    float walked = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        glm::vec2 a = path[i - 1], b = path[i];
        float span = glm::length(b - a);
        float f = span > 1e-6f ? std::clamp(glm::dot(q - a, b - a) / (span * span), 0.0f, 1.0f) : 0.0f;
        float d = glm::length(q - (a + (b - a) * f));
        if (d < best.distance) best = {d, walked + span * f};
        walked += span;
    }
    return best;
}

// Lies on one of the cake's cream sheets as they have run out: close over a flow path, no further
// down it than that sheet's drip at its angle.
bool OnCream(const DecoratingRig& rig, glm::vec3 p) {
    float angle = std::atan2(p.z, p.x);
    glm::vec2 q{glm::length(glm::vec2(p.x, p.z)), p.y};
    for (int m = 0; m < static_cast<int>(rig.layout.moulds.size()); ++m) {
        Along at = Nearest(rig.layout.FlowPath(m), q);
        if (at.distance > 0.1f) continue;
        for (int layer : rig.layout.FlowLayersOf(m))
            if (at.along <= rig.cake.flow.shapes[static_cast<std::size_t>(layer)]->DripLength(angle) + 0.02f)
                return true;
    }
    return false;
}

TEST(GlitterRest, NearlyEveryFlakeRestsOnTheCreamWhenTheGlitterFreezes) {
    struct Cake {
        const char* name;
        int layers;
    };
    const Cake cakes[] = {{"CakeDome", 1}, {"CakeDomeTall", 2}, {"CakeDrum", 2},
                          {"CakeCone", 2}, {"CakeCapsule", 3},  {"CakeTower", 3}};
    for (const Cake& cake : cakes) {
        SCOPED_TRACE(cake.name);
        CakeLayout layout =
            CakeLayout::For({cake.name, CakeType::Cylinder, CakeItemData{cake.layers, {}, true}});
        auto rig = std::make_unique<DecoratingRig>();
        rig->Build(layout);
        rig->Start();
        rig->PlaceSticker();
        int pours = std::max(layout.layers, static_cast<int>(layout.moulds.size()));
        for (int p = 0; p < pours; ++p) {
            rig->Pour(IngredientType::Pink);
            rig->StepFor(1.0f + rig->PourSeconds() + 0.2f);
        }
        rig->hub->OnGlitterSelectEvent.Raise(static_cast<int>(IngredientType::Yellow));
        rig->StepFor(3.0f);
        rig->hub->OnPullUpEvent.Raise();
        rig->StepFor(18.6f);
        fe::Transform* root = rig->Cake().transform();
        for (const fe::ParticleSystem* glitter : {rig->cake.flow.glitter, rig->cake.flow.bodyGlitter}) {
            if (!glitter) continue;
            SCOPED_TRACE(glitter->gameObject()->Name());
            ASSERT_TRUE(glitter->IsPaused() || glitter == rig->cake.flow.bodyGlitter);
            int on = 0, count = glitter->ParticleCount();
            ASSERT_GT(count, 100);
            for (const fe::Particle& flake : glitter->Particles())
                on += OnCream(*rig, root->InverseTransformPoint(flake.position)) ? 1 : 0;
            EXPECT_GE(on, count * 9 / 10) << on << " of " << count << " flakes on the cream";
        }
    }
}

// The pull-up may come the moment the glitter stage ends; the sparkle then pauses where it is.
TEST(GlitterRest, TheMouldSparkleHasLandedWhenTheGlitterStageEnds) {
    for (const char* name : {"CakeDome", "CakeDrum"}) {
        SCOPED_TRACE(name);
        DecoratingRig rig;
        rig.Build(CakeLayout::For({name, CakeType::Cylinder, CakeItemData{2, {}, true}}));
        rig.Start();
        rig.PlaceSticker();
        int pours = std::max(rig.layout.layers, static_cast<int>(rig.layout.moulds.size()));
        for (int p = 0; p < pours; ++p) {
            rig.Pour(IngredientType::Pink);
            rig.StepFor(1.0f + rig.PourSeconds() + 0.2f);
        }
        bool over = false;
        rig.hub->OnGlitterPourCompleteEvent.Subscribe([&] { over = true; });
        rig.hub->OnGlitterSelectEvent.Raise(static_cast<int>(IngredientType::Yellow));
        while (!over)
            rig.Frame();
        const fe::ParticleSystem& sparkle = *rig.Mould(0).surfaceParticle;
        const fe::CollisionDisc& cream = sparkle.collision.discs.at(0);
        ASSERT_GT(sparkle.ParticleCount(), 100);
        int inTheAir = 0;
        for (const fe::Particle& flake : sparkle.Particles()) {
            glm::vec3 world = sparkle.SimulationToWorld() * glm::vec4(flake.position, 1.0f);
            if (cream.attachedTo->InverseTransformPoint(world).y > cream.center.y + 0.04f) ++inTheAir;
        }
        EXPECT_EQ(inTheAir, 0) << "of " << sparkle.ParticleCount();
    }
}

} // namespace
