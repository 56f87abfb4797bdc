// The metaball feature as the renderer runs it, read back from the recording backend: what each frame
// draws, blits and acquires, for every blur pass count, switched on and off.

#include "game/content/rendering/PourBlobs.h"
#include "game/content/rendering/RendererAssets.h"
#include "game/rendering/MetaballLayer.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace frostova;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// One motionless blob that lives for as long as the test runs.
fe::ParticleSystem* Blob(fe::World& world, const std::string& name, glm::vec3 at, float size = 1.0f) {
    // The particle must stay put for the rectangles and logs to be predictable. With no speed and
    // no shape it is born at the emitter's position, and one burst at time 0 with no steady rate
    // keeps the count at one. The lifetime of 1000 s far exceeds the longest run here, 300 frames
    // of 0.02 s or 6 s.
    auto* object = world.CreateObject(name);
    object->transform()->SetPosition(at);
    auto* system = object->AddComponent<fe::ParticleSystem>();
    // The style goes on first, because the lines below override parts of it. Styling last could
    // undo them.
    PourBlobs::Style(*system, {1.0f, 0.62f, 0.74f, 1.0f}, size);
    system->main.startSize = size;
    system->main.looping = false;
    system->main.startLifetime = 1000.0f;
    system->main.startSpeed = 0.0f;
    system->shape.enabled = false;
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0.0f, 1}};
    system->Play();
    return system;
}

class MetaballPasses : public ::testing::Test {
protected:
    fe::World world{fe::WorldSettings{{}, 5u}};
    // Not an owner: the render system takes the backend over in SetUp, and this pointer keeps the
    // log within reach of the tests.
    fe::RecordingBackend* backend = nullptr;
    RendererAssets::Built features;

    void SetUp() override {
        world.Service<fe::Input>().SetScreenSize({108.0f, 192.0f});
        auto recording = std::make_unique<fe::RecordingBackend>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        backend = recording.get();
        world.Service<fe::RenderSystem>().SetBackend(std::move(recording));
        auto* camera = world.CreateObject("Camera");
        camera->transform()->SetPosition({0, 0, 10});
        camera->AddComponent<fe::Camera>();
        features = RendererAssets::Register(world, FROSTOVA_SOURCE_ASSET_DIR);
        // Post-processing is switched off so that the log holds the commands of the metaball
        // feature and the plain scene only.
        features.postProcess->SetActive(false);
        // An opaque object outside the metaball layer. It gives the opaque draw a name in the log
        // and shows that the layer's own draw leaves it out.
        auto* scenery = world.CreateObject("Scenery");
        scenery->AddComponent<fe::MeshRenderer>(fe::MeshFactory::Box({1, 1, 1}), fe::Material::Create("lit"));
    }

    std::vector<std::string> Frame() {
        // Cleared before the step, so the lines returned belong to this one frame and not to
        // earlier ones.
        backend->ClearLog();
        world.Step(0.02f);
        return backend->Lines();
    }
    // The lines of one kind of command, in order.
    std::vector<std::string> Only(const std::vector<std::string>& lines, std::vector<std::string> prefixes) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test. A line that matched two prefixes would be kept twice, so callers
        // pass prefixes that exclude each other.
        std::vector<std::string> kept;
        for (const auto& line : lines)
            for (const auto& prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        return kept;
    }
};

TEST_F(MetaballPasses, AFrameDrawsTheLayerAgainstTheSceneDepthThenBlursAndComposites) {
    Blob(world, "Blob", {0, 0, 1});
    // With clipping off, the clears and blits are not held to the layer's rectangle. The bounds
    // have a test of their own further down.
    features.metaballs->clipToLayerBounds = false;
    // The whole log is matched in order, so an extra command fails as surely as a missing one. The
    // feature's pass count is left as registered, and the offsets and blits are those of the row
    // for 3 passes in the next test.
    EXPECT_THAT(
        Frame(),
        ElementsAre(
            "BeginCamera 108x192", "SetTarget CameraTarget depth CameraDepth",
            "Clear color+depth (0.95, 0.9, 0.92, 1)", "GetTemporary _RenderMetaballsRT 108x192 depth 24",
            "SetTarget CameraTarget depth CameraDepth", "DrawRenderers [Scenery]",
            // the drawing pass: its own colour, the camera's depth, colour cleared
            "SetTarget _RenderMetaballsRT depth CameraDepth", "Clear color (0, 0, 0, 0)",
            "BeginSample RenderScreenSpaceMetaballs", "DrawRenderers []", "DrawParticles [Blob]",
            "EndSample RenderScreenSpaceMetaballs",
            // the blur pass: both targets, the later declaration bound
            "GetTemporary tmpBlurRT1 108x192 depth 0", "GetTemporary tmpBlurRT2 108x192 depth 0",
            "SetTarget tmpBlurRT2 depth tmpBlurRT2", "BeginSample KawaseBlur", "SetGlobalFloat _offset 1.5",
            "Blit _RenderMetaballsRT -> tmpBlurRT1 with MetaballBlur", "SetGlobalFloat _offset 1.5",
            "Blit tmpBlurRT1 -> tmpBlurRT2 with MetaballBlur", "SetGlobalFloat _offset 2.5",
            "Blit tmpBlurRT2 -> CameraTarget with MetaballComposite", "EndSample KawaseBlur",
            // the plain transparent draw leaves the layer to the feature
            "SetTarget CameraTarget depth CameraDepth", "DrawRenderers []", "DrawParticles []",
            "ReleaseTemporary tmpBlurRT1", "ReleaseTemporary tmpBlurRT2", "EndCamera"));
}

TEST_F(MetaballPasses, EachBlurPassCountMakesItsBlitsOffsetsAndTargets) {
    Blob(world, "Blob", {0, 0, 1});
    features.metaballs->clipToLayerBounds = false;
    const std::string source = "Blit _RenderMetaballsRT -> tmpBlurRT1 with MetaballBlur";
    const std::string oneToTwo = "Blit tmpBlurRT1 -> tmpBlurRT2 with MetaballBlur";
    const std::string twoToOne = "Blit tmpBlurRT2 -> tmpBlurRT1 with MetaballBlur";
    auto composite = [](const char* from) {
        return std::string("Blit ") + from + " -> CameraTarget with MetaballComposite";
    };
    auto offset = [](const char* value) { return std::string("SetGlobalFloat _offset ") + value; };
    // The first blit has offset 1.5 whatever the count. Then passes - 2 blits, if that is
    // positive, swap between the two targets with offsets 1.5, 2.5 and so on, and the composite
    // uses passes - 0.5, reading the target written last. For 4 passes: 1.5, then 1.5 and 2.5,
    // then 3.5 from tmpBlurRT1. Counts of 0 and -1 make no middle blits and give the composite a
    // negative offset.
    struct Case {
        int passes;
        std::vector<std::string> blits;
    } cases[] = {
        {1, {offset("1.5"), source, offset("0.5"), composite("tmpBlurRT1")}},
        {2, {offset("1.5"), source, offset("1.5"), composite("tmpBlurRT1")}},
        {3, {offset("1.5"), source, offset("1.5"), oneToTwo, offset("2.5"), composite("tmpBlurRT2")}},
        {4,
         {offset("1.5"), source, offset("1.5"), oneToTwo, offset("2.5"), twoToOne, offset("3.5"),
          composite("tmpBlurRT1")}},
        {0, {offset("1.5"), source, offset("-0.5"), composite("tmpBlurRT1")}},
        {-1, {offset("1.5"), source, offset("-1.5"), composite("tmpBlurRT1")}},
    };
    for (const Case& c : cases) {
        features.metaballs->_blurPasses = c.passes;
        // Create runs again after the count is changed and before the frame, so that each case is
        // drawn by a feature built with its own count.
        features.metaballs->Create();
        auto lines = Frame();
        EXPECT_THAT(Only(lines, {"SetGlobalFloat", "Blit"}), ElementsAreArray(c.blits))
            << c.passes << " passes";
        // Both blur targets are acquired and released for every count, even at 2 passes and below,
        // where no blit touches tmpBlurRT2.
        EXPECT_THAT(Only(lines, {"GetTemporary", "ReleaseTemporary"}),
                    ElementsAre("GetTemporary _RenderMetaballsRT 108x192 depth 24",
                                "GetTemporary tmpBlurRT1 108x192 depth 0",
                                "GetTemporary tmpBlurRT2 108x192 depth 0", "ReleaseTemporary tmpBlurRT1",
                                "ReleaseTemporary tmpBlurRT2"))
            << c.passes << " passes";
        // The layer's sample closes before the blur's opens: the blur reads _RenderMetaballsRT, so
        // the drawing into it must be finished.
        EXPECT_THAT(Only(lines, {"BeginSample", "EndSample"}),
                    ElementsAre("BeginSample RenderScreenSpaceMetaballs",
                                "EndSample RenderScreenSpaceMetaballs", "BeginSample KawaseBlur",
                                "EndSample KawaseBlur"))
            << c.passes << " passes";
    }
}

TEST_F(MetaballPasses, SwitchedOffItQueuesNothingAcquiresNothingAndTheLayerIsNotDrawn) {
    Blob(world, "Blob", {0, 0, 1});
    features.metaballs->SetActive(false);
    auto lines = Frame();
    EXPECT_TRUE(world.Service<fe::RenderSystem>().Pipeline().QueuedPasses().empty());
    EXPECT_THAT(Only(lines, {"GetTemporary", "ReleaseTemporary", "Blit", "SetGlobalFloat", "BeginSample"}),
                ElementsAre());
    // The ordinary transparent draw still runs, but its list is empty. Blobs on this layer are
    // left to the feature, so with the feature off they do not appear at all.
    EXPECT_THAT(Only(lines, {"DrawParticles"}), ElementsAre("DrawParticles []"));
}

TEST_F(MetaballPasses, ToggledForThreeHundredFramesNoTemporaryOutlivesItsCameraAndThePoolStaysFlat) {
    Blob(world, "Blob", {0, 0, 1});
    std::size_t pooled = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // On for two frames, off for the third, so the run goes through both switches again and
        // again.
        features.metaballs->SetActive(frame % 3 != 2);
        Frame();
        // Taken after the first full round of on, on, off, when the pool has met both kinds of
        // frame. Any growth after that would show at the end as a higher count.
        if (frame == 2) pooled = fe::CommandBufferPool::PooledCount();
        ASSERT_TRUE(backend->LiveTemporaries().empty()) << "frame " << frame;
        // The end of the camera records the temporaries it still had to free. In a frame with the
        // feature off the list is empty and the loop below checks nothing.
        auto ends = backend->CommandsOf(fe::RecordedCommand::Kind::EndCamera);
        ASSERT_EQ(ends.size(), 1u);
        // The blur releases its two targets; only the layer target is left to the camera's end.
        for (const std::string& left : ends[0].drawn)
            ASSERT_EQ(left, "_RenderMetaballsRT") << "frame " << frame;
    }
    EXPECT_EQ(fe::CommandBufferPool::PooledCount(), pooled);
}

TEST_F(MetaballPasses, ClearsAndBlitsKeepToTheLayersBoundsPlusTheBlursReach) {
    auto* blob = Blob(world, "Blob", {1.0f, 1.5f, 0.0f}, 0.8f);
    auto* camera = fe::Camera::Main();
    // Runs one frame and returns the rectangle shared by the layer's clear and all the blits,
    // after checking that they agree. Each call steps the world, so it sees changes made to the
    // blob since the last one.
    auto rectOf = [&] {
        Frame();
        std::vector<fe::PixelRect> rects;
        // The camera's own clear is named "color+depth", so asking for "color" alone picks out the
        // clear of the metaball layer.
        for (const auto& c : backend->Commands())
            if ((c.kind == fe::RecordedCommand::Kind::Clear && c.target.empty() && c.name == "color") ||
                c.kind == fe::RecordedCommand::Kind::Blit) {
                // A missing rectangle is reported here and then skipped, since reading an empty
                // optional would be undefined.
                EXPECT_TRUE(c.rect) << c.source << " -> " << c.target;
                if (c.rect) rects.push_back(*c.rect);
            }
        EXPECT_EQ(rects.size(), 4u); // the layer's clear, two blurs, the composite
        for (const auto& r : rects)
            EXPECT_EQ(r, rects.front());
        // The fallback keeps front() from being called on an empty vector when nothing was
        // recorded.
        return rects.empty() ? fe::PixelRect{} : rects.front();
    };
    fe::PixelRect rect = rectOf();
    // The dot's quad spans its size around the centre; the rectangle holds it and the blur's reach.
    glm::vec3 centre = camera->WorldToScreenPoint({1.0f, 1.5f, 0.0f});
    // The blob is 0.8 wide, so its right edge lies 0.4 from the centre, at x = 1.4. Projecting
    // both points turns that half size into pixels.
    float halfSize = camera->WorldToScreenPoint({1.4f, 1.5f, 0.0f}).x - centre.x;
    int reach = features.metaballs->BlurReach();
    EXPECT_LE(rect.x, centre.x - halfSize - reach);
    EXPECT_GE(rect.x + rect.width, centre.x + halfSize + reach);
    EXPECT_LE(rect.y, centre.y - halfSize - reach);
    EXPECT_GE(rect.y + rect.height, centre.y + halfSize + reach);
    // ... and not much more: a turned quad reaches at most half its diagonal.
    EXPECT_LT(rect.width, 2 * (halfSize * 1.5f + reach) + 4);
    // Half the screen is 54 pixels. Staying below that shows the rectangle really is cut down to
    // the blob and not the full target.
    EXPECT_LT(rect.width, 108 / 2);

    blob->transform()->SetPosition({-1.0f, -1.5f, 0.0f}); // the rectangle follows the cream
    // The blob moves from the upper right to the lower left, and the new rectangle must end before
    // the old one begins on both axes. One that still included the old place would fail.
    fe::PixelRect moved = rectOf();
    EXPECT_LT(moved.x + moved.width, rect.x);
    EXPECT_LT(moved.y + moved.height, rect.y);

    blob->Clear(); // nothing on the layer: nothing to clear or blend
    // The four commands are still recorded, as rectOf expects, but each carries an empty
    // rectangle. That differs from carrying none, which rectOf would report.
    EXPECT_TRUE(rectOf().Empty());
}

} // namespace
