// What the moulds show around a pour: only the mould being poured into has its piping bag over it, the
// stream runs dry when a pour stops, and the drips left on a lifted mould end as round drops.

#include "DecoratingFixture.h"

#include "game/content/models/moulds/MouldMeshes.h"
#include "game/decorating/PipingBag.h"

#include "engine/render/MeshRenderer.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace frostova;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

// The bags a player sees: grown past half their size.
std::vector<int> BagsInView(const DecoratingRig& rig) {
    std::vector<int> shown;
    for (int m = 0; m < static_cast<int>(rig.cake.moulds.size()); ++m) {
        const PipingBag& bag = *rig.cake.moulds[static_cast<std::size_t>(m)].bag;
        if (bag.gameObject()->ActiveInHierarchy() && bag.transform()->LocalScale().x > 0.5f)
            shown.push_back(m);
    }
    return shown;
}

float StreamLength(const DecoratingRig& rig, int mould) {
    return rig.cake.moulds[static_cast<std::size_t>(mould)].stream->Parent()->LocalScale().y;
}

TEST(PipingBags, OnlyTheMouldBeingPouredIntoShowsItsBagAndNoneOnceTheCreamsAreDone) {
    struct Cake {
        int moulds, layers;
        std::vector<int> pouredMould; // by pour
    };
    const Cake cakes[] = {{3, 3, {0, 1, 2}}, {1, 2, {0, 0}}, {2, 3, {0, 1, 1}}};
    const IngredientType creams[] = {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow};
    for (const Cake& c : cakes) {
        SCOPED_TRACE(std::to_string(c.moulds) + " moulds x " + std::to_string(c.layers) + " layers");
        auto rig = std::make_unique<DecoratingRig>();
        rig->Build(Tiered(c.moulds, c.layers));
        rig->Start();
        rig->PlaceSticker();
        for (std::size_t p = 0; p < c.pouredMould.size(); ++p) {
            SCOPED_TRACE("pour " + std::to_string(p));
            EXPECT_EQ(BagsInView(*rig), std::vector<int>{c.pouredMould[p]}) << "while choosing";
            rig->Pour(creams[p]);
            rig->StepFor(1.0f + rig->PourSeconds() * 0.5f);
            EXPECT_EQ(BagsInView(*rig), std::vector<int>{c.pouredMould[p]}) << "while pouring";
            rig->StepFor(rig->PourSeconds() * 0.5f + 0.5f);
        }
        EXPECT_TRUE(BagsInView(*rig).empty()) << "the creams are done";
    }
}

TEST(PipingBags, TheStreamRunsDryWhenAPourStopsAndHangsAgainAtTheNext) {
    DecoratingRig rig;
    rig.Build(Tiered(2, 2));
    rig.Start();
    rig.PlaceSticker();
    rig.Pour(IngredientType::Pink);
    rig.StepFor(1.0f + rig.PourSeconds() - 0.1f);
    EXPECT_FLOAT_EQ(StreamLength(rig, 0), 1.0f) << "pouring";
    rig.StepFor(0.2f);
    EXPECT_TRUE(rig.cake.moulds[0].stream->gameObject()->ActiveSelf()) << "the stream object stays shown";
    EXPECT_LT(StreamLength(rig, 0), 1.0f) << "running down as soon as the pour stops";
    rig.StepFor(0.4f);
    EXPECT_FLOAT_EQ(StreamLength(rig, 0), 0.0f) << "run dry before the next cream is chosen";
    rig.Pour(IngredientType::Blue);
    rig.Frame();
    EXPECT_FLOAT_EQ(StreamLength(rig, 1), 1.0f) << "the next mould's stream hangs at once";
    EXPECT_FLOAT_EQ(StreamLength(rig, 0), 0.0f) << "the first stays dry in the new colour";
}

// A drip holder ends at DripEndScale along its z: there every drip must be a drop, as tall round its
// widest part as it is wide, and not a flattened disc on a peg.
TEST(Drips, AtTheEndOfTheLiftEachDripIsARoundDrop) {
    const float radius = 0.6f;
    for (unsigned seed : {17u, 18u, 19u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto mesh = MouldMeshes::Drips(radius, 9, seed);
        // Vertices by drip: the drips stand apart round the circle.
        std::map<int, std::vector<glm::vec3>> drips;
        for (const fe::Vertex& v : mesh->Vertices()) {
            glm::vec3 p = v.position;
            p.z *= MouldMeshes::DripEndScale;
            float a = std::atan2(p.y, p.x);
            int slot = static_cast<int>(std::lround((a + glm::pi<float>()) / (glm::two_pi<float>() / 90.0f)));
            drips[slot].push_back(p);
        }
        // Merge neighbouring slots into drips.
        std::vector<std::vector<glm::vec3>> groups;
        int last = -10;
        for (auto& [slot, points] : drips) {
            if (slot - last > 2 || groups.empty()) groups.emplace_back();
            groups.back().insert(groups.back().end(), points.begin(), points.end());
            last = slot;
        }
        if (groups.size() > 9) { // the first and last slots are one drip across the seam
            groups.front().insert(groups.front().end(), groups.back().begin(), groups.back().end());
            groups.pop_back();
        }
        ASSERT_EQ(groups.size(), 9u);
        for (const auto& points : groups) {
            glm::vec3 centre(0.0f);
            for (const glm::vec3& p : points)
                centre += p;
            centre /= static_cast<float>(points.size());
            glm::vec2 axis = glm::normalize(glm::vec2(centre)) * radius;
            float bottom = 0.0f;
            for (const glm::vec3& p : points)
                bottom = std::min(bottom, p.z);
            // The bead: the lower part of the drip.
            float beadWidth = 0.0f, beadTop = bottom, beadLow = 0.0f;
            for (const glm::vec3& p : points)
                if (p.z < bottom * 0.3f) beadWidth = std::max(beadWidth, glm::length(glm::vec2(p) - axis));
            for (const glm::vec3& p : points)
                if (p.z < bottom * 0.3f && glm::length(glm::vec2(p) - axis) > beadWidth * 0.7f) {
                    beadTop = std::max(beadTop, p.z);
                    beadLow = std::min(beadLow, p.z);
                }
            EXPECT_GT(-bottom, 0.05f) << "long enough to read as a drip";
            EXPECT_LT(-bottom, 0.15f) << "short once the mould has lifted";
            EXPECT_GT(beadTop - beadLow, beadWidth) << "the bead is round, not flattened";
        }
    }
}

} // namespace
