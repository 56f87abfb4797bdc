// Particle systems shown over the interface: drawn just above their canvas, never by the cameras.

#include "ParticleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/particles/ParticleSprite.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleOverlay.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace fe;
using fe::testing::ParticleFixture;

namespace {

// Two canvases with sort orders 3 and 10 bracket the overlay, and a recording backend shows what
// the cameras drew. The test first checks the overlay's own draw list, then disables the overlay
// and expects the cameras to take over.
TEST_F(ParticleFixture, OverlayParticlesDrawAboveTheirCanvasAndNotInTheScene) {
    world.Service<Input>().SetScreenSize({1080.0f, 1920.0f});
    auto recording = std::make_unique<RecordingBackend>();
    // SetBackend takes ownership, so the raw pointer for later checks has to be taken before the
    // move.
    RecordingBackend* backend = recording.get();
    world.Service<RenderSystem>().SetBackend(std::move(recording));
    world.CreateObject("Camera")->AddComponent<Camera>();

    auto* canvasObject = world.CreateObject<RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetSortOrder(3);
    auto* panel = world.CreateObject<RectTransform>("Panel", canvasObject->transform());
    static_cast<RectTransform*>(panel->transform())->SetSizeDelta({200, 200});
    panel->AddComponent<Image>();
    // A later canvas drawn above ours must stay above the hearts too.
    auto* topCanvas = world.CreateObject<RectTransform>("Top")->AddComponent<Canvas>();
    topCanvas->SetSortOrder(10);

    ParticleSystem* hearts = Make("Hearts", panel->transform());
    hearts->transform()->SetLocalPosition({30.0f, -40.0f, 0.0f});
    hearts->main.startSize = 64.0f; // pixels
    // With no shape and the fixture's zero start speed, all five particles stay at the system's
    // position, so one centre serves for every quad below.
    hearts->shape.enabled = false;
    hearts->emission.bursts = {{0.0f, 5}};
    auto* overlay = hearts->gameObject()->AddComponent<ParticleOverlay>();
    hearts->Play();
    world.Step(0.02f);

    // One above the canvas at 3, and so still below the one at 10.
    EXPECT_EQ(overlay->OverlayOrder(), 4);
    // A camera exists and a frame has been stepped, so an empty list means the system was withheld
    // from the scene.
    EXPECT_TRUE(backend->CommandsOf(RecordedCommand::Kind::DrawParticles).empty());

    OverlayDrawList list;
    world.Service<OverlayRegistry>().Build(list, {1080.0f, 1920.0f});
    ASSERT_EQ(list.commands.size(), 2u); // the panel, then the hearts
    const OverlayCommand& drawn = list.commands.back();
    EXPECT_EQ(drawn.image, ParticleSprite::SoftDot());
    EXPECT_EQ(drawn.indexCount, 5u * 6u);
    // Every quad is centred on the system's position in screen pixels.
    glm::vec2 center(hearts->transform()->Position());
    for (std::uint32_t q = 0; q < 5; ++q) {
        // The first index of each group of six leads to the first of four consecutive vertices.
        // Corners 0 and 2 are opposite, so their distance is the diagonal of a 64 pixel square,
        // about 90.5.
        const OverlayVertex* quad = &list.vertices[list.indices[drawn.firstIndex + q * 6]];
        glm::vec2 mid = (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.0f;
        EXPECT_NEAR(mid.x, center.x, 1e-3f);
        EXPECT_NEAR(mid.y, center.y, 1e-3f);
        EXPECT_NEAR(glm::distance(quad[0].position, quad[2].position), 64.0f * std::sqrt(2.0f), 1e-2f);
    }

    // Without the overlay the cameras draw the system again.
    overlay->SetEnabled(false);
    world.Step(0.02f);
    EXPECT_EQ(backend->CommandsOf(RecordedCommand::Kind::DrawParticles).size(), 1u);
}

} // namespace
