// The dress templates fitted to the catalogue's cakes: once revealed, no part of a dress (its coarse
// meshes for when it is small on screen too) lies inside the sponge or under the table, a dress
// covers the skirt from near its foot up, and every flower has turned to face outward.

#include "RevealFixture.h"

#include "game/content/decorating/DressPart.h"
#include "game/content/models/cakes/CakeLayout.h"
#include "game/content/models/reveals/DressFit.h"
#include "game/decorating/DressSystemFlower.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>

using namespace frostova;
using frostova::testing::RevealRig;

namespace {

// The outline's widest radius at height y (0 outside it).
float RadiusAt(const std::vector<glm::vec2>& profile, float y) {
    // Outline points hold the radius in x and the height in y. The result stays 0 when no segment
    // reaches this height.
    float r = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        glm::vec2 a = profile[i - 1], b = profile[i];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        // Interpolates along the segment: from (1.0, 0.2) to (0.6, 0.6), height 0.3 gives f = 0.25
        // and a radius of 0.9. A level segment would divide by zero, so it counts with its first
        // point.
        float f = b.y != a.y ? (y - a.y) / (b.y - a.y) : 0.0f;
        // A stepped outline can meet one height several times, at a ledge for example, and the
        // widest crossing is the surface a dress must clear.
        r = std::max(r, a.x + (b.x - a.x) * f);
    }
    return r;
}

// The extreme starting values give way to the first vertex measured. A dress without any vertices
// keeps lowest at 1e9 and so fails the check that it starts near the foot.
struct Reach {
    float deepest = 1e9f; // least distance outside the sponge of any vertex beside it
    float lowest = 1e9f;
    float highest = -1e9f;
};

Reach Measure(fe::Transform& root, const std::vector<glm::vec2>& profile) {
    Reach reach;
    for (auto* renderer : root.gameObject()->GetComponentsInChildren<fe::MeshRenderer>()) {
        glm::mat4 toWorld = renderer->transform()->LocalToWorld();
        for (const auto& mesh : {renderer->SharedMesh(), renderer->FarMesh()}) {
            if (!mesh) continue;
            for (const fe::Vertex& v : mesh->Vertices()) {
                glm::vec3 p = toWorld * glm::vec4(v.position, 1.0f);
                reach.lowest = std::min(reach.lowest, p.y);
                reach.highest = std::max(reach.highest, p.y);
                float surface = RadiusAt(profile, p.y);
                if (surface > 0.0f)
                    reach.deepest = std::min(reach.deepest, glm::length(glm::vec2(p.x, p.z)) - surface);
            }
        }
    }
    return reach;
}

using BuildFn = DressPart::Built (*)(fe::World&, fe::Transform*, const std::vector<glm::vec2>&);

TEST(DressFit, EveryDressSitsOutsideEveryCatalogueCakeFromNearItsFoot) {
    const char* cakes[] = {"CakeDome", "CakeDomeTall", "CakeDrum",       "CakeTower",
                           "CakeCone", "CakeCapsule",  "CakeCapsuleMini"};
    const std::pair<const char*, BuildFn> styles[] = {{"default", &DressPart::BuildDefault},
                                                      {"flower", &DressPart::BuildFlower},
                                                      {"strawberry", &DressPart::BuildStrawberry}};
    for (const char* cake : cakes)
        for (const auto& [style, build] : styles) {
            SCOPED_TRACE(std::string(cake) + ", " + style);
            CakeLayout layout = CakeLayout::For({cake, CakeType::Cylinder, CakeItemData{}});
            std::vector<glm::vec2> profile = layout.Profile(0);
            std::vector<glm::vec2> skirt = DressFit::SkirtOf(profile);
            RevealRig rig;
            DressPart::Built dress;
            // clang 14 cannot capture a structured binding: the function pointer is copied in.
            rig.Build(
                [&, build = build](fe::Transform& holder) { dress = build(rig.world, &holder, skirt); });
            rig.PullUp();
            rig.StepUntil(8.0);
            Reach reach = Measure(*dress.root->transform(), profile);
            EXPECT_GE(reach.deepest, 0.0f) << "inside the sponge";
            EXPECT_GE(reach.lowest, -0.005f) << "under the table";
            EXPECT_LT(reach.lowest, skirt.front().y + 0.12f) << "the dress starts near the foot";
            EXPECT_GT(reach.highest, skirt.back().y - 0.1f) << "and reaches the skirt's top";
            if (!dress.flower) continue;
            for (const auto& ring : dress.flower->rings)
                for (const auto& piece : ring.flowerPieces) {
                    glm::vec3 at = piece->Position();
                    glm::vec3 out = glm::normalize(glm::vec3(at.x, 0.0f, at.z));
                    glm::vec3 facing = piece->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
                    EXPECT_GT(glm::dot(facing, out), 0.7f) << "a flower faces out";
                }
        }
}

} // namespace
