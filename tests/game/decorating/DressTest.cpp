// The three dress styles after the pull-up, on small hand-built dresses: when each ring and piece
// starts, what it ends at, and that a level without a dress neither subscribes nor shows one.

#include "RevealFixture.h"

#include "game/decorating/DressSystemDefault.h"
#include "game/decorating/DressSystemFlower.h"
#include "game/decorating/DressSystemStrawberry.h"

#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace frostova;
using frostova::testing::RevealRig;

namespace {

// Builds small dresses by hand on a reveal rig, raises the pull-up and steps the world frame by
// frame, noting when rings or pieces first change and what they end at. Each rig struct extends
// RevealRig with a BuildDress that sets the level's dress flag, then gives Build a callback that
// hangs the dress under the holder and keeps pointers to its rings. A test calls BuildDress first
// and PullUp after it; times are read from Since, which counts from the pull-up. Checks on times
// allow one and a half frames, because a change can only be seen between steps.
constexpr float kFrame = RevealRig::kFrame;

fe::Transform* Piece(fe::World& world, fe::Transform* parent, const std::string& name,
                     glm::vec3 scale = glm::vec3(1.0f)) {
    fe::Transform* t = world.CreateObject(name, parent)->transform();
    t->SetLocalScale(scale);
    return t;
}

// Steps until `shown` holds, and returns the time since the pull-up (or -1 if it never did).
double FirstTime(RevealRig& rig, double until, const std::function<bool()>& shown) {
    // The check comes before the step, so a condition that already holds is reported at the
    // present time. One that turns true in the step that reaches `until` is not looked at again
    // and gives -1.
    while (rig.Since() < until) {
        if (shown()) return rig.Since();
        rig.Frame();
    }
    return -1.0;
}

// --- the plain dress

struct PlainDress : RevealRig {
    DressSystemDefault* dress = nullptr;
    std::vector<fe::Transform*> rings;

    void BuildDress(int ringCount, bool hasDress = true) {
        // Set before Build, because the dress acts on the flag at start-up: the no-dress test
        // finds the object switched off as soon as BuildDress returns.
        Level().hasDress = hasDress;
        Build([&](fe::Transform& holder) {
            fe::GameObject* root = world.CreateObject("Dress", &holder);
            dress = root->AddComponent<DressSystemDefault>();
            for (int i = 0; i < ringCount; ++i) {
                // Rings are made at scale one, so the half size found right after the build was
                // set by the dress.
                rings.push_back(Piece(world, root->transform(), "Ring" + std::to_string(i)));
                dress->dressRings.emplace_back(rings.back());
            }
        });
    }
};

TEST(DefaultDress, RingsBelowTheFirstGrowOneAfterAnotherAndTheFirstStaysAtHalfSize) {
    PlainDress rig;
    rig.BuildDress(4);
    for (fe::Transform* ring : rig.rings)
        EXPECT_EQ(ring->LocalScale(), glm::vec3(0.5f));
    rig.PullUp();
    // -1 marks a ring that has not grown yet; the first frame above half size is stored and later
    // frames leave it alone.
    std::vector<double> grew(4, -1.0);
    while (rig.Since() < 5.0) {
        rig.Frame();
        for (std::size_t i = 0; i < 4; ++i)
            if (grew[i] < 0.0 && rig.rings[i]->LocalScale().x > 0.5f) grew[i] = rig.Since();
    }
    EXPECT_EQ(grew[0], -1.0) << "the first ring never grows";
    EXPECT_EQ(rig.rings[0]->LocalScale(), glm::vec3(0.5f));
    for (std::size_t i = 1; i < 4; ++i) {
        auto f = static_cast<float>(i);
        // Ring 1 starts at 1.1 seconds, ring 2 at 1.6 and ring 3 at 2.1. One frame is added
        // because growth shows only once a step has moved the scale past 0.5.
        EXPECT_NEAR(grew[i], 0.6 + 0.5 * f + kFrame, 1.5 * kFrame) << "ring " << i;
        // The rings end at 0.98, 0.99 and 1.00. The comparison is exact, so the growth has to
        // finish on its end value and not just come near it.
        EXPECT_EQ(rig.rings[i]->LocalScale(), glm::vec3(0.97f + 0.01f * f)) << "ring " << i;
    }
}

TEST(DefaultDress, ASingleRingShowsNoGrowthAtAll) {
    PlainDress rig;
    rig.BuildDress(1);
    rig.PullUp();
    // One frame past the 0.6 second delay that the ring times build on; with no ring below the
    // first, no tween may be running here.
    rig.StepUntil(0.6 + kFrame);
    EXPECT_EQ(rig.world.Service<fe::TweenManager>().ActiveCount(), 0);
    rig.StepUntil(5.0);
    EXPECT_EQ(rig.rings[0]->LocalScale(), glm::vec3(0.5f));
}

// --- flowers

// Shown and growing: a piece waits at scale 0 until its pair's turn.
bool Opening(const fe::Transform& piece) {
    return piece.gameObject()->ActiveSelf() && piece.LocalScale().x > 0.0f;
}

struct FlowerDress : RevealRig {
    DressSystemFlower* dress = nullptr;
    std::vector<std::vector<fe::Transform*>> rings;

    // One ring per entry, with that many pieces; piece scales vary within a ring.
    void BuildDress(std::vector<int> pieces, bool hasDress = true) {
        Level().hasDress = hasDress;
        Build([&](fe::Transform& holder) {
            fe::GameObject* root = world.CreateObject("Dress", &holder);
            dress = root->AddComponent<DressSystemFlower>();
            for (std::size_t r = 0; r < pieces.size(); ++r) {
                rings.emplace_back();
                DressSystemFlower::Ring ring;
                for (int j = 0; j < pieces[r]; ++j) {
                    fe::Transform* spot = Piece(world, root->transform(), "Spot");
                    // The pieces get 0.8, 1.05, 1.3 and so on, so a test can tell a piece that
                    // ends at its own scale from one that ends at the first piece's.
                    fe::Transform* piece =
                        Piece(world, spot, "Flower", glm::vec3(0.8f + 0.25f * static_cast<float>(j)));
                    // The start is tilted about two axes, so that adding a turn to the rotation
                    // and summing Euler angles give different results.
                    piece->SetLocalEulerAngles({10.0f, 30.0f, 0.0f});
                    rings.back().push_back(piece);
                    ring.flowerPieces.emplace_back(piece);
                }
                // An entry of 0 still adds a ring here and to the rig's own list, so an index
                // means the same ring in both.
                dress->rings.push_back(std::move(ring));
            }
        });
    }
};

TEST(FlowerDress, PiecesOpenInPairsTwelveHundredthsApartAndRingsFollowAFifthOfASecondLater) {
    FlowerDress rig;
    rig.BuildDress({5, 5});
    for (const auto& ring : rig.rings)
        for (fe::Transform* piece : ring)
            EXPECT_FALSE(piece->gameObject()->ActiveSelf());
    rig.PullUp();
    // Delays within a ring: piece 0 opens alone, then 1 with 2 and 3 with 4, which is (j + 1) / 2
    // in whole numbers times 0.12.
    const double expected[] = {0.0, 0.12, 0.12, 0.24, 0.24};
    std::vector<double> seen(10, -1.0);
    while (rig.Since() < 3.0) {
        for (std::size_t r = 0; r < 2; ++r)
            for (std::size_t j = 0; j < 5; ++j)
                if (seen[r * 5 + j] < 0.0 && Opening(*rig.rings[r][j])) seen[r * 5 + j] = rig.Since();
        rig.Frame();
    }
    // Ring 1 starts at 2.2 seconds, so its piece 3 is due at 2.0 + 0.2 + 0.24 = 2.44.
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(seen[r * 5 + j], 2.0 + 0.2 * static_cast<double>(r) + expected[j], 1.5 * kFrame)
                << "ring " << r << " piece " << j;
}

TEST(FlowerDress, PiecesOvershootThenSettleAtTheFirstPiecesScaleOnceTheTurnEnds) {
    FlowerDress rig;
    rig.BuildDress({3});
    // Copied before the pull-up, because the expected end rotation is built on where the piece
    // stood.
    const glm::quat start = rig.rings[0][0]->LocalRotation();
    rig.PullUp();
    fe::Transform& first = *rig.rings[0][0];
    rig.StepUntil(2.0 + 0.8);
    // The overshoot is a tenth over the end scale: 1.1 times 0.8 is 0.88.
    EXPECT_NEAR(first.LocalScale().x, 1.1f * 0.8f, 1e-5f) << "the scale back waits for the longer turn";
    rig.StepUntil(2.0 + 0.24 + 1.3 + kFrame);
    for (fe::Transform* piece : rig.rings[0])
        EXPECT_EQ(piece->LocalScale(), glm::vec3(0.8f)) << "every piece ends at the first piece's scale";
    // The turn is added about the piece's own axes: (its x, 90, 0) after where it stood.
    glm::quat expected = start * fe::Transform::FromEuler({10.0f, 90.0f, 0.0f});
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared; near one means the same orientation.
    EXPECT_GT(std::abs(glm::dot(first.LocalRotation(), expected)), 0.99999f);
    glm::quat added = fe::Transform::FromEuler(glm::vec3(10.0f, 30.0f, 0.0f) + glm::vec3(10.0f, 90.0f, 0.0f));
    EXPECT_LT(std::abs(glm::dot(first.LocalRotation(), added)), 0.999f) << "not the Euler angles summed";
}

// An empty ring has nothing to reveal: it is skipped, and the rings after it keep their times.
TEST(FlowerDress, AnEmptyRingIsSkippedAndTheNextRingsKeepTheirTimes) {
    FlowerDress rig;
    rig.BuildDress({2, 0, 2});
    rig.PullUp();
    double ring2 = FirstTime(rig, 4.0, [&] { return Opening(*rig.rings[2][0]); });
    // Ring 2 is due two steps of 0.2 after the first, so the empty ring still takes up its step.
    EXPECT_NEAR(ring2, 2.0 + 0.4, 1.5 * kFrame);
}

// --- strawberries

struct StrawberryDress : RevealRig {
    DressSystemStrawberry* dress = nullptr;
    std::vector<std::vector<fe::Transform*>> rings;

    void BuildDress(int ringCount, int pieces, bool hasDress = true) {
        Level().hasDress = hasDress;
        Build([&](fe::Transform& holder) {
            fe::GameObject* root = world.CreateObject("Dress", &holder);
            root->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
            dress = root->AddComponent<DressSystemStrawberry>();
            for (int r = 0; r < ringCount; ++r) {
                rings.emplace_back();
                DressSystemStrawberry::Ring ring;
                for (int j = 0; j < pieces; ++j) {
                    fe::Transform* place = Piece(world, root->transform(), "Place");
                    place->SetLocalPosition({static_cast<float>(j), 0.2f * static_cast<float>(r), 1.0f});
                    fe::Transform* berry = Piece(world, place, "Berry");
                    berry->SetLocalPosition({0.0f, 0.3f, 0.0f}); // the model sits above its place
                    rings.back().push_back(berry);
                    ring.pieces.emplace_back(berry);
                }
                dress->rings.push_back(std::move(ring));
            }
        });
    }
};

TEST(StrawberryDress, BerriesDropFromThreeUpAndBounceOntoTheirPlacesAtVariedSizes) {
    StrawberryDress rig;
    rig.BuildDress(3, 4);
    fe::Transform& first = *rig.rings[0][0];
    // The berry is built 0.3 above its place, so this is the height of the place itself, read
    // before the pull-up moves anything.
    float restY = first.Position().y - 0.3f;
    rig.PullUp();
    double dropped = FirstTime(rig, 3.0, [&] { return first.gameObject()->ActiveSelf(); });
    EXPECT_NEAR(dropped, 2.0 + kFrame, 1.5 * kFrame);
    // The bound is 2.9 and not 3, which leaves room for a little fall before the berry is seen.
    EXPECT_GT(first.Position().y, restY + 2.9f) << "raised three above";
    // The third ring starts 1.3 after the first.
    double third = FirstTime(rig, 5.0, [&] { return rig.rings[2][0]->gameObject()->ActiveSelf(); });
    // Both times are first sightings, so the frame of delay they share cancels out.
    EXPECT_NEAR(third - dropped, 1.3, 1.5 * kFrame);
    // The third ring starts at 3.3 seconds and its last piece, the fourth, 0.2 later; two more
    // seconds are left for that drop to finish.
    rig.StepUntil(2.0 + 1.3 + 0.2 + 2.0 + kFrame);
    std::vector<float> sizes;
    for (const auto& ring : rig.rings)
        for (fe::Transform* berry : ring) {
            EXPECT_NEAR(berry->LocalPosition().y, 0.0f, 1e-5f) << "on its place, not at its editor height";
            glm::vec3 s = berry->LocalScale();
            EXPECT_EQ(s.x, s.y);
            EXPECT_EQ(s.x, s.z);
            EXPECT_GE(s.x, 0.9f);
            EXPECT_LE(s.x, 1.2f);
            sizes.push_back(s.x);
        }
    // The smallest and largest of the twelve sizes must differ, which rules out one shared size
    // but lets some berries match.
    EXPECT_NE(*std::min_element(sizes.begin(), sizes.end()), *std::max_element(sizes.begin(), sizes.end()));
    EXPECT_EQ(rig.world.Service<fe::TweenManager>().ActiveCount(), 0);
}

TEST(StrawberryDress, PairsLandATenthApart) {
    StrawberryDress rig;
    rig.BuildDress(1, 5);
    rig.PullUp();
    const double expected[] = {0.0, 0.1, 0.1, 0.2, 0.2};
    std::vector<double> moved(5, -1.0);
    std::vector<float> raised;
    // Stops a frame short of two seconds and then takes one step, so the heights are recorded when
    // the berries are raised and the fall has hardly begun.
    rig.StepUntil(2.0 - kFrame);
    rig.Frame();
    for (fe::Transform* berry : rig.rings[0])
        raised.push_back(berry->LocalPosition().y);
    while (rig.Since() < 2.6) {
        rig.Frame();
        for (std::size_t j = 0; j < 5; ++j)
            if (moved[j] < 0.0 && rig.rings[0][j]->LocalPosition().y < raised[j] - 1e-4f)
                moved[j] = rig.Since();
    }
    // Times are taken relative to piece 0, so only the spacing of the pairs is checked here and
    // not the start of the ring.
    for (std::size_t j = 0; j < 5; ++j)
        EXPECT_NEAR(moved[j] - moved[0], expected[j], 1.5 * kFrame) << "piece " << j;
}

// --- no dress on the level

void ExpectNothingShown(RevealRig& rig, const std::function<bool()>& shown) {
    // Read before the pull-up: a dress that had subscribed would make the count two.
    EXPECT_EQ(rig.hub->OnPullUpEvent.SubscriberCount(), 1u) << "only the hub's own step";
    rig.PullUp();
    rig.StepUntil(6.0);
    // Looked at once, at six seconds, so `shown` must describe a state that lasts once it is
    // reached.
    EXPECT_FALSE(shown());
}

TEST(Dresses, ALevelWithoutADressNeitherSubscribesNorShowsOne) {
    {
        SCOPED_TRACE("default");
        PlainDress rig;
        rig.BuildDress(3, false);
        EXPECT_FALSE(rig.dress->gameObject()->ActiveSelf()) << "switched off on start-up";
        // The rings were made at scale one, so this also needs the dress to have halved them
        // although it is switched off.
        ExpectNothingShown(rig, [&] { return rig.rings[2]->LocalScale().x > 0.5f; });
    }
    {
        SCOPED_TRACE("flower");
        FlowerDress rig;
        rig.BuildDress({3, 3}, false);
        ExpectNothingShown(rig, [&] { return rig.rings[0][0]->gameObject()->ActiveSelf(); });
    }
    {
        SCOPED_TRACE("strawberry");
        StrawberryDress rig;
        rig.BuildDress(2, 3, false);
        ExpectNothingShown(rig, [&] { return rig.rings[1][2]->gameObject()->ActiveSelf(); });
    }
}

} // namespace
