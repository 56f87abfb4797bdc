/*
 * Checks who stands in the shop's queue, where, and when, over single and repeated visits.
 * ShopWorld supplies the shop; Visit and Leave bring the player in and out, and stepping frames
 * makes the clients walk, greet and order. The queue points run from the counter at points[0]
 * backwards, and a client starts one point behind the one it walks to. The list of client indexes
 * carries over from visit to visit, which is how the second client of one visit comes to lead the
 * next.
 */
#include "ShopFixture.h"

#include "game/services/SettingsManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace frostova;
using shoptest::ShopWorld;

namespace {

// Collects plain pointers to the clients of the current visit. They are borrowed, so ask again
// after the next Visit.
std::vector<ClientEntity*> Clients(const ShopWorld& shop) {
    std::vector<ClientEntity*> clients;
    for (const auto& c : shop.queue.manager->Clients())
        clients.push_back(c.Get());
    return clients;
}

TEST(ClientQueue, DrawsDistinctClientsAndMovesTheQueueOnByOneAfterEachLevel) {
    // The draw is random, so the rules are checked over several seeds, with the trace naming the
    // one that failed.
    for (std::uint32_t seed : {1u, 2u, 3u, 11u, 42u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ShopWorld shop(0, seed);
        // A reference, so it follows the game's list as visits change it; the copy named before,
        // taken below, keeps the old state to compare with.
        std::vector<int>& list = shop.game->clientIndexList;
        shop.Visit();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_NE(list[0], list[1]);
        for (int visit = 0; visit < 8; ++visit) {
            std::vector<ClientEntity*> clients = Clients(shop);
            ASSERT_EQ(clients.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(clients[i]->gameObject()->Name(),
                          shoptest::kClients[static_cast<std::size_t>(list[i])]);
                // Client 0 starts at points[1] and client 1 at points[2], leaving points[0], the
                // counter, free for the first to walk to.
                EXPECT_EQ(clients[i]->transform()->Parent(), shop.set.points[i + 1])
                    << "one point behind its goal";
                EXPECT_EQ(clients[i]->queuePointIndex, static_cast<int>(i) + 1);
                EXPECT_EQ(clients[i]->transform()->LocalPosition(), glm::vec3(0.0f));
            }
            std::vector<int> before = list;
            shop.Leave();
            shop.Visit();
            ASSERT_EQ(list.size(), 2u);
            // From a list of {4, 7}, the next visit must hold {7, x}, where x is neither 4 nor 7.
            EXPECT_EQ(list[0], before[1]) << "the second client moved to the front";
            EXPECT_NE(list[1], before[0]) << "the client who ordered has left";
            EXPECT_NE(list[1], before[1]);
        }
    }
}

TEST(ClientQueue, FewerModelsThanAQueueAndANewcomerSpawnNobody) {
    fe::LogCapture log;
    // Two models can't serve a queue of two: the newcomer must differ from the client who stays
    // and from the one who just left, which takes a third.
    ShopWorld shop(0, 7, shoptest::ShopMaster({"ClientMia", "ClientTheo"}));
    shop.Visit();
    // Past 3.3 s, when the second client of a normal visit sets off, so late arrivals would show
    // as well.
    shop.StepFor(4.0f);
    EXPECT_TRUE(Clients(shop).empty());
    EXPECT_TRUE(shop.game->clientIndexList.empty()) << "no endless draw, nothing half-made";
    EXPECT_EQ(log.Count("SpawnClients: a queue of 2 needs at least 3 client models"), 1);
    EXPECT_FALSE(shop.queue.manager->currentClient);
}

// The first visit, frame by frame: a walk at the client's speed along a straight line, the greeting
// and the one order on arrival, the second client three seconds behind and idle at its spot.
TEST(ClientQueue, FirstVisitTimeline) {
    ShopWorld shop;
    std::vector<std::pair<float, ClientEntity*>> orders;
    float now = 0.0f;
    shop.Visit();
    shop.shop.manager->OnOrderPlacedEvent.Subscribe([&](ClientEntity* c) { orders.emplace_back(now, c); });
    // Steps whole frames, rounding to the nearest count, and keeps the clock in now. The clock
    // moves after the frame, so an order is stamped up to 0.02 s early, within the tolerance used
    // below.
    auto steps = [&](float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i) {
            shop.Frame();
            now += 0.02f;
        }
    };
    std::vector<ClientEntity*> clients = Clients(shop);
    ASSERT_EQ(clients.size(), 2u);
    ClientEntity* front = clients[0];
    ClientEntity* second = clients[1];
    glm::vec3 start = front->transform()->Position();
    glm::vec3 counter = shop.set.points[0]->Position();

    steps(0.26f);
    EXPECT_EQ(front->transform()->Position(), start) << "nobody moves before 0.3 s";
    steps(0.1f);
    // The index drops from 1 to 0 when the walk starts, not on arrival, so it tells the goal and
    // not the present place.
    EXPECT_EQ(front->queuePointIndex, 0);
    EXPECT_EQ(front->anim->CurrentState(), "Walk");
    float walk = glm::length(counter - start) / front->moveSpeed;
    steps(walk * 0.25f);
    glm::vec3 a = front->transform()->Position();
    steps(walk * 0.5f);
    glm::vec3 b = front->transform()->Position();
    // A straight walk at a constant speed: on the line to the counter, half a walk apart.
    glm::vec3 way = glm::normalize(counter - start);
    // Crossing with a unit vector gives the distance from the line, so zero means the client did
    // not stray from it.
    EXPECT_NEAR(glm::length(glm::cross(a - start, way)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::cross(b - start, way)), 0.0f, 1e-3f);
    // The tolerance is the distance walked in 0.021 s, a little over one frame, since the steps
    // are rounded to whole frames.
    EXPECT_NEAR(glm::length(b - a), front->moveSpeed * walk * 0.5f, front->moveSpeed * 0.021f);
    EXPECT_TRUE(orders.empty());

    // The clock is now about 0.16 s past the expected arrival at 0.3 s plus the walk.
    steps(walk * 0.25f + 0.1f);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].second, front);
    EXPECT_NEAR(orders[0].first, 0.3f + walk, 0.05f);
    EXPECT_EQ(shop.queue.manager->currentClient.Get(), front);
    // The greeting may be one of three animations, so the test accepts whichever was picked.
    const std::set<std::string> greetings{"Wave", "Cheer", "Bow"};
    EXPECT_TRUE(greetings.count(front->anim->CurrentState())) << front->anim->CurrentState();
    EXPECT_EQ(front->transform()->Parent(), shop.set.points[1]) << "still a child of its spawn point";
    steps(0.4f);
    EXPECT_NEAR(glm::length(front->transform()->LocalEulerAngles()), 0.0f, 0.05f)
        << "turned back to its spawn point's facing";

    EXPECT_EQ(second->queuePointIndex, 2) << "the second client waits three seconds";
    // Steps to just after 3.3 s, which is 3 s behind the front client's start. This relies on the
    // front walk being short: if now were already past that time, the count would be negative and
    // no frame would run.
    steps(3.3f - now + 0.04f);
    EXPECT_EQ(second->queuePointIndex, 1);
    EXPECT_EQ(second->anim->CurrentState(), "Walk");
    steps(glm::length(shop.set.points[1]->Position() - shop.set.points[2]->Position()) / second->moveSpeed +
          0.1f);
    EXPECT_EQ(second->anim->CurrentState(), "Idle");
    EXPECT_NEAR(glm::length(second->transform()->Position() - shop.set.points[1]->Position()), 0.0f, 1e-3f);
    steps(3.0f);
    EXPECT_EQ(orders.size(), 1u) << "one order a visit";
}

// The queue points face the baker, so a client at rest faces the camera.
TEST(ClientQueue, PointsFaceTheCounterAndTheCamera) {
    ShopWorld shop;
    shop.Visit();
    glm::vec3 eye = shop.set.camera->transform()->Position();
    for (fe::Transform* point : shop.set.points) {
        glm::vec3 toEye = eye - point->Position();
        // Height is dropped, as the camera may sit above the points and only the heading matters.
        // A dot product over 0.999 allows about 2.6 degrees of error.
        toEye.y = 0.0f;
        EXPECT_GT(glm::dot(glm::normalize(toEye), point->Forward()), 0.999f) << point->gameObject()->Name();
    }
}

// While the front client orders, the one waiting at the back stands clear of her in the baker's view,
// so the shop shows a queue of two: the back spot's middle lies outside the front client's head.
TEST(ClientQueue, TheClientWaitingAtTheBackIsNotHiddenBehindTheOneOrdering) {
    ShopWorld shop;
    shop.Visit();
    const fe::Camera& camera = *shop.set.camera;
    const glm::vec3 head{0.0f, 1.1f, 0.0f};
    const float halfHead = 0.35f;
    glm::vec3 front = shop.set.points[0]->Position() + head;
    float frontX = camera.WorldToViewportPoint(front).x;
    // Half the head's width as it appears on screen at the counter, measured by projecting a point
    // 0.35 to the side of its middle.
    float edge = std::abs(camera.WorldToViewportPoint(front + glm::vec3(halfHead, 0.0f, 0.0f)).x - frontX);
    float back = camera.WorldToViewportPoint(shop.set.points[2]->Position() + head).x;
    // Compares the queue points themselves, so no walking is needed. Viewport x runs from 0 to 1
    // across the view, and the limits below keep a margin of 0.05 at both sides.
    EXPECT_GT(std::abs(back - frontX), edge);
    EXPECT_GT(back, 0.05f) << "and inside the view";
    EXPECT_LT(back, 0.95f) << "and inside the view";
}

TEST(ClientQueue, TheGreetingVoiceHonoursTheSoundSetting) {
    for (bool sfx : {true, false}) {
        ShopWorld shop;
        // Written before Visit, so the setting is in place by the time the client greets.
        shop.world.Service<fe::Prefs>().SetInt(SettingsManager::sfxKey, sfx ? 1 : 0);
        shop.Visit();
        shop.StepFor(3.0f); // the front client has greeted
        ClientEntity* front = shop.queue.manager->currentClient.Get();
        ASSERT_TRUE(front);
        // With sound off the audio source has no clip. The four clips are present in both cases,
        // so the silence comes from the setting and not from a lack of voices.
        EXPECT_EQ(front->_audioSource->Clip() != nullptr, sfx) << "sound " << (sfx ? "on" : "off");
        EXPECT_EQ(front->_audioClips.size(), 4u);
    }
}

} // namespace
