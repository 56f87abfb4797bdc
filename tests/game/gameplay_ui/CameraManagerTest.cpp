// The camera rig: the opening approach, the stage moves onto the cake's anchors and what each completes,
// interrupted moves, smooth travel, the end of photo mode, and the photo-mode orbit under a real finger.

#include "game/gameplay_ui/CameraManager.h"
#include "game/content/gameplay_ui/CameraRigPart.h"
#include "game/core/GameFlowManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/gameplay_ui/CameraPointHolder.h"
#include "game/services/ReducedMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

using namespace frostova;

namespace {

// Durations below are turned into frames of this length: 3.8 s is 190 frames.
constexpr float kFrame = 0.02f;

// A quaternion and its negative are the same rotation, hence the absolute value. The tolerances
// allow a thousandth of a unit and about half a degree.
bool SamePose(const fe::Transform& a, const fe::Transform& b) {
    return glm::length(a.Position() - b.Position()) < 1e-3f &&
           std::abs(glm::dot(a.Rotation(), b.Rotation())) > 1.0f - 1e-5f;
}

// The rig as the gameplay set builds it, the hub, and a cake whose four anchors stand round it, each
// looking at it, as the cake models carry them.
struct RigFixture : ::testing::Test {
    fe::World world;
    GameFlowManager* hub = nullptr;
    CameraRigPart::Built rig;
    CameraPointHolder* points = nullptr;
    int readyToPull = 0;

    // The hub gets its cake and the cake its anchors inside the batch, before the first frame
    // starts the rig. The holder has to be added before the anchors, because Anchor parents them
    // to it and aims them from it.
    RigFixture() {
        {
            fe::World::BuildBatch batch(world);
            hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
            rig = CameraRigPart::Build(world, {{0.0f, 3.0f, 7.0f}, {0.0f, 1.0f, 0.0f}},
                                       {{1.0f, 2.0f, 9.0f}, {0.0f, 1.0f, 0.0f}}, 38.0f, glm::vec4(1.0f));
            fe::GameObject* cake = world.CreateObject("Cake");
            cake->transform()->SetPosition({0.0f, 0.4f, 0.0f});
            hub->CakeEntity = cake->AddComponent<CakeEntity>();
            points = cake->AddComponent<CameraPointHolder>();
            points->camInitialPos = Anchor("CamInitial", {0.0f, 3.0f, 8.0f});
            points->camPourPos = Anchor("CamPour", {0.0f, 4.0f, 5.0f});
            points->camPullUpPos = Anchor("CamPullUp", {0.0f, 3.0f, 10.0f});
            points->camPhotoModePos = Anchor("CamPhotoMode", {3.5f, 2.5f, 6.0f});
            hub->CakeEntity->CameraPointHolder = points;
        }
        Frame(); // started: the rig has subscribed
        hub->OnReadyToPullEvent.Subscribe([this] { ++readyToPull; });
    }

    // The place is local to the cake, which stands at height 0.4: the initial anchor at {0, 3, 8}
    // ends up at {0, 3.4, 8} and looks at {0, 0.9, 0}. It is placed before it is turned, since the
    // direction depends on where it stands.
    fe::Transform* Anchor(const std::string& name, glm::vec3 at) {
        fe::Transform* t = world.CreateObject(name, points->transform())->transform();
        t->SetLocalPosition(at);
        t->LookAt(points->transform()->TransformPoint({0.0f, 0.5f, 0.0f}));
        return t;
    }

    CameraManager& Rig() { return *rig.manager; }
    fe::Transform& Pivot() { return *rig.pivot; }
    void Frame(float dt = kFrame) { world.Step(dt); }
    void StepFor(float seconds) {
        // Rounded, not cut off, since a quotient such as 0.18 / 0.02 may land just under 9 in
        // floats and lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            Frame();
    }
    // The pivot's step each frame while `frames` frames run.
    std::vector<float> Steps(int frames) {
        // Measured in world space, so a jump of the rig's root shows up as well as one of the
        // pivot.
        std::vector<float> steps;
        for (int i = 0; i < frames; ++i) {
            glm::vec3 before = Pivot().Position();
            Frame();
            steps.push_back(glm::length(Pivot().Position() - before));
        }
        return steps;
    }
};

// Every step within 2.5 times the mean step of its move: no jump, no lurch.
void ExpectSmooth(const std::vector<float>& steps, const char* move) {
    float mean = std::accumulate(steps.begin(), steps.end(), 0.0f) / static_cast<float>(steps.size());
    // A pivot that never moved has a mean of 0 and steps of 0, which would pass every comparison
    // in the loop below.
    ASSERT_GT(mean, 0.0f) << move;
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_LE(steps[i], 2.5f * mean) << move << ", frame " << i;
}

TEST_F(RigFixture, TheOpeningApproachesTheInitialAnchorForFourSecondsWhateverTheMoveDuration) {
    // Any value other than 4 would do: it shows that the opening keeps its own length.
    Rig().moveDuration = 2.0f;
    Rig().InitCamera();
    EXPECT_EQ(Rig().initialPoint.Get(), points->camInitialPos.Get());
    EXPECT_EQ(Rig().photoModePoint.Get(), points->camPhotoModePos.Get());
    const glm::vec3 cake = points->transform()->Position();
    // Taken before a frame has run, so InitCamera itself must have put the pivot at its starting
    // place.
    float distance = glm::length(Pivot().Position() - cake);
    EXPECT_GT(distance, glm::length(points->camInitialPos->Position() - cake) + 1.0f) << "starts farther out";
    EXPECT_TRUE(std::abs(glm::dot(Pivot().Rotation(), points->camInitialPos->Rotation())) > 1.0f - 1e-5f)
        << "already looking the anchor's way";
    std::vector<float> steps;
    for (int frame = 0; frame < 190; ++frame) { // 3.8 s
        glm::vec3 before = Pivot().Position();
        Frame();
        float now = glm::length(Pivot().Position() - cake);
        // The distance to the cake has to shrink in every single frame, so the approach may
        // neither pause nor swing back.
        EXPECT_LT(now, distance) << "frame " << frame;
        distance = now;
        steps.push_back(glm::length(Pivot().Position() - before));
    }
    EXPECT_FALSE(SamePose(Pivot(), *points->camInitialPos)) << "still on its way at 3.8 s";
    EXPECT_TRUE(fe::TweenManager::Current().IsTweening(&Pivot()));
    // Nine frames bring the time to 3.98 s and the next two to 4.02 s, which pins the end to
    // within two frames of 4 s.
    StepFor(0.18f);
    EXPECT_TRUE(fe::TweenManager::Current().IsTweening(&Pivot())) << "at 3.98 s";
    StepFor(0.04f);
    EXPECT_FALSE(fe::TweenManager::Current().IsTweening(&Pivot())) << "done at 4 s";
    EXPECT_TRUE(SamePose(Pivot(), *points->camInitialPos));
    ExpectSmooth(steps, "opening");
}

// One stage move and what its arrival must bring about. The start and the anchor are functions
// because the hub and the cake exist only once a fixture is built.
struct StageMove {
    const char* name;
    std::function<void(RigFixture&)> start;
    std::function<fe::Transform*(CameraPointHolder&)> anchor;
    int readyToPull;  // raised on arrival
    bool onPhotoMode; // the orbit on on arrival
};

// The interruption test picks entries 1 and 2 by index, as the two whose arrival can be observed,
// so the order here matters.
const StageMove kMoves[] = {
    {"pour", [](RigFixture& f) { f.hub->MoveToPourStage(); },
     [](CameraPointHolder& p) { return p.camPourPos.Get(); }, 0, false},
    {"pull-up", [](RigFixture& f) { f.hub->MoveToPullUpStage(); },
     [](CameraPointHolder& p) { return p.camPullUpPos.Get(); }, 1, false},
    {"photo mode", [](RigFixture& f) { f.hub->OnPhotoModeStartEvent.Raise(); },
     [](CameraPointHolder& p) { return p.camPhotoModePos.Get(); }, 0, true},
};

TEST_F(RigFixture, EachStageMoveEndsOnItsAnchorAfterTheMoveDurationAndOnlyThenCompletes) {
    Rig().InitCamera();
    // Past the four seconds of the opening, so that each move starts from rest and not from a
    // running approach.
    StepFor(4.1f);
    for (const StageMove& move : kMoves) {
        SCOPED_TRACE(move.name);
        readyToPull = 0;
        move.start(*this);
        // Stops two frames short of arrival, and the three frames further down carry the move past
        // it. A duration of 2 s would give 98 frames and then 3.
        ExpectSmooth(Steps(static_cast<int>(std::lround(Rig().moveDuration / kFrame)) - 2), move.name);
        EXPECT_EQ(readyToPull, 0) << "not before arrival";
        EXPECT_FALSE(Rig().onPhotoMode) << "not before arrival";
        StepFor(3.0f * kFrame);
        EXPECT_TRUE(SamePose(Pivot(), *move.anchor(*points)));
        EXPECT_EQ(readyToPull, move.readyToPull);
        EXPECT_EQ(Rig().onPhotoMode, move.onPhotoMode);
        // Switched off by hand, or a move listed after photo mode would begin with the orbit on
        // and fail its check.
        Rig().onPhotoMode = false;
    }
}

// Less motion: no opening approach, and every stage move is short, yet each still arrives on its anchor
// and raises what it raises on arrival.
TEST_F(RigFixture, WithReducedMotionTheCameraStartsInPlaceAndEachStageMoveIsShort) {
    world.Service<ReducedMotion>().ForceForRun();
    Rig().InitCamera();
    EXPECT_TRUE(SamePose(Pivot(), *points->camInitialPos)) << "no approach";
    EXPECT_FALSE(fe::TweenManager::Current().IsTweening(&Pivot()));
    for (const StageMove& move : kMoves) {
        SCOPED_TRACE(move.name);
        readyToPull = 0;
        move.start(*this);
        StepFor(ReducedMotion::CameraMoveCap + 2.0f * kFrame);
        EXPECT_TRUE(SamePose(Pivot(), *move.anchor(*points)));
        EXPECT_EQ(readyToPull, move.readyToPull);
        EXPECT_EQ(Rig().onPhotoMode, move.onPhotoMode);
        Rig().onPhotoMode = false;
    }
}

TEST_F(RigFixture, AnInterruptedMoveCompletesNothingAndTheNextTakesOverWithoutAJump) {
    Rig().InitCamera();
    StepFor(4.1f);
    // Both complete something on arrival, the pull-up an event and photo mode the orbit, so a
    // completion that slips through is noticed.
    for (const StageMove& first : {kMoves[1], kMoves[2]}) {
        SCOPED_TRACE(first.name);
        readyToPull = 0;
        first.start(*this);
        StepFor(0.5f * Rig().moveDuration);
        hub->MoveToPourStage(); // before the first arrives
        // The first step recorded is the frame of the takeover, where a jump from one move to the
        // other would show. The two extra frames reach past arrival.
        std::vector<float> then = Steps(static_cast<int>(Rig().moveDuration / kFrame) + 2);
        // Time for a late completion of the interrupted move to come through.
        StepFor(2.0f);
        EXPECT_EQ(readyToPull, 0);
        EXPECT_FALSE(Rig().onPhotoMode);
        EXPECT_TRUE(SamePose(Pivot(), *points->camPourPos));
        // Steps of a pivot at rest would pull the mean down and make the last moving frames look
        // too large.
        then.pop_back(); // arrived: standing still
        then.pop_back();
        ExpectSmooth(then, "the move that took over, from the frame it did");
    }
}

TEST_F(RigFixture, TheEndOfPhotoModeStopsTheMovePutsTheRigBackAndJumpsToTheGameOverView) {
    Rig().InitCamera();
    hub->OnPhotoModeStartEvent.Raise();
    StepFor(Rig().moveDuration + 0.1f);
    ASSERT_TRUE(Rig().onPhotoMode);
    // Set directly, in place of a drag; the second that follows lets the root ease round to them.
    Rig().rotationX = 40.0f;
    Rig().rotationY = -15.0f;
    StepFor(1.0f);
    // The root must really have turned, or the checks that it is put back would prove nothing.
    ASSERT_GT(glm::length(glm::eulerAngles(rig.manager->transform()->Rotation())), 0.1f) << "orbited";
    // Its arrival would switch the orbit on again, so the end of photo mode has to cancel it and
    // not just move the pivot.
    hub->OnPhotoModeStartEvent.Raise(); // a move still running when the photo is taken
    Frame();
    hub->OnPhotoModeEndEvent.Raise();
    // Checked without a step: the event itself has to do all of this before Raise returns.
    EXPECT_FALSE(Rig().onPhotoMode);
    fe::Transform& root = *rig.manager->transform();
    EXPECT_NEAR(glm::length(root.Position()), 0.0f, 1e-6f);
    EXPECT_NEAR(std::abs(root.Rotation().w), 1.0f, 1e-6f);
    EXPECT_TRUE(SamePose(Pivot(), *rig.gameOverPoint));
    StepFor(2.0f);
    EXPECT_TRUE(SamePose(Pivot(), *rig.gameOverPoint)) << "the stopped move stays stopped";
    EXPECT_FALSE(Rig().onPhotoMode);
    EXPECT_FLOAT_EQ(Rig().rotationX, 40.0f) << "kept, no longer applied";
}

// --- the orbit under a finger on a full-screen drag surface

struct OrbitFixture : RigFixture {
    glm::vec2 screen{1080.0f, 1920.0f};
    glm::vec2 finger{0.0f};

    // The surface passes presses and drags on to the rig, which is told only that they happened
    // and is given no position. Sensitivity and limits are set here so that the cases can count on
    // them: with 100, a drag over a fifth of the width is 20 degrees.
    OrbitFixture() {
        world.Service<fe::Input>().SetScreenSize(screen);
        fe::RectTransform* surface = fe::ui::Fill(world, "DragSurface", fe::ui::Canvas(world, "Canvas"));
        fe::ui::Image(surface, {.color = glm::vec4(0.0f)});
        auto* trigger = surface->gameObject()->AddComponent<fe::EventTrigger>();
        trigger->onPointerDown.Subscribe([this](const fe::PointerEventData&) { Rig().OnPointerDown(); });
        trigger->onDrag.Subscribe([this](const fe::PointerEventData&) { Rig().OnDrag(); });
        Rig().sensitivity = 100.0f;
        // The X limit holds the pitch, a turn about the x axis, which is stored in rotationY. The
        // Y limit holds the yaw, stored in rotationX.
        Rig().photoModeLimitX = {-20.0f, 10.0f};
        Rig().photoModeLimitY = {-60.0f, 60.0f};
        Frame();
    }
    // Each event gets a frame of its own, so the handlers see the moves one by one and not just
    // the last.
    void Push(fe::PointerEvent::Kind kind, glm::vec2 at) {
        finger = at;
        world.Service<fe::Input>().Push({kind, 0, at});
        Frame();
    }
    void Down(glm::vec2 at) { Push(fe::PointerEvent::Kind::Down, at); }
    // Moves by a share of the screen, in a few events.
    void Drag(glm::vec2 share, int events = 4) {
        // Every event is placed from the fixed start, so rounding does not build up and the last
        // one lands on the full share.
        glm::vec2 from = finger;
        for (int i = 1; i <= events; ++i)
            Push(fe::PointerEvent::Kind::Move, from + share * screen * (static_cast<float>(i) / events));
    }
    void Up() { Push(fe::PointerEvent::Kind::Up, finger); }
};

TEST_F(OrbitFixture, DraggingTurnsTheStoredAnglesBySensitivityAndHoldsThemInsideTheirLimits) {
    struct Case {
        const char* what;
        glm::vec2 drag; // share of the screen, y up
        float yaw, pitch;
    } cases[] = {
        {"right a fifth", {0.2f, 0.0f}, 20.0f, 0.0f},
        {"up a tenth: pitch down", {0.0f, 0.1f}, 0.0f, -10.0f},
        {"down a twentieth", {0.0f, -0.05f}, 0.0f, 5.0f},
        {"far right: held at the yaw limit", {0.9f, 0.0f}, 60.0f, 0.0f},
        {"far left and up", {-0.9f, 0.4f}, -60.0f, -20.0f},
        {"far down", {0.0f, -0.4f}, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drags add to the stored angles, so each case has to start from zero.
        Rig().rotationX = Rig().rotationY = 0.0f;
        // Starting half the drag back from the middle keeps the whole path on screen: 0.9 to the
        // right runs from 5% to 95% of the width.
        Down(screen * 0.5f - c.drag * screen * 0.5f);
        Drag(c.drag);
        Up();
        // The stored names follow the finger, not the axis: sideways movement is rotationX and
        // turns the yaw, while upward movement lowers rotationY, the pitch.
        EXPECT_NEAR(Rig().rotationX, c.yaw, 0.05f);
        EXPECT_NEAR(Rig().rotationY, c.pitch, 0.05f);
    }
}

TEST_F(OrbitFixture, OneFarEventIsClampedAndAPressWithoutADragTurnsNothing) {
    Down({100.0f, 900.0f});
    Drag({0.95f, 0.0f}, 1); // one event across the screen
    EXPECT_FLOAT_EQ(Rig().rotationX, 60.0f);
    // 60 less 10 is 50. Had the overshoot of 95 been kept, 85 would remain and the angle would
    // still be held at 60.
    Drag({-0.1f, 0.0f}, 1);
    EXPECT_NEAR(Rig().rotationX, 50.0f, 0.05f) << "measured from where the finger was, not the limit";
    Up();
    Down({700.0f, 300.0f}); // elsewhere: the next drag measures from here
    EXPECT_NEAR(Rig().rotationX, 50.0f, 0.05f);
    EXPECT_FLOAT_EQ(Rig().rotationY, 0.0f);
    // Two hundredths of the height downwards add 2 degrees of pitch; the press far from the last
    // finger position adds nothing.
    Drag({0.0f, -0.02f}, 2);
    EXPECT_NEAR(Rig().rotationX, 50.0f, 0.05f);
    EXPECT_NEAR(Rig().rotationY, 2.0f, 0.05f);
}

// A fifth of the way in 0.02 s and the whole way in 0.1 s both fit a share of ten times the
// frame's length.
TEST_F(OrbitFixture, TheRigEasesTowardsTheAnglesOnlyInPhotoModeAndALongFrameSnaps) {
    Down({540.0f, 960.0f});
    Drag({0.3f, 0.0f});
    Up();
    fe::Transform& root = *rig.manager->transform();
    StepFor(0.5f);
    EXPECT_NEAR(std::abs(root.Rotation().w), 1.0f, 1e-6f) << "no orbit outside photo mode";
    Rig().onPhotoMode = true;
    // Pitch comes first and yaw second: the drag of 0.3 has stored a yaw of 30 degrees.
    const glm::quat goal = fe::Transform::FromEuler({0.0f, 30.0f, 0.0f});
    Frame();
    float first = glm::angle(root.Rotation() * glm::inverse(goal));
    // 24 of the 30 degrees are left after the first frame.
    EXPECT_NEAR(first, glm::radians(30.0f) * 0.8f, glm::radians(0.5f)) << "a fifth of the way in a frame";
    // Thirty more frames at four fifths each leave about 0.03 degrees.
    StepFor(0.6f);
    EXPECT_LT(glm::angle(root.Rotation() * glm::inverse(goal)), glm::radians(0.1f)) << "settled";

    Rig().rotationX = -50.0f;
    Rig().rotationY = 8.0f;
    // The share reaches one here, so the root has to land on the angles in a single frame without
    // going past them.
    Frame(0.1f);
    EXPECT_GT(std::abs(glm::dot(root.Rotation(), fe::Transform::FromEuler({8.0f, -50.0f, 0.0f}))),
              1.0f - 1e-6f);
}

} // namespace
