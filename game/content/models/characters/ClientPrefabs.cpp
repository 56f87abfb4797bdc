#include "game/content/models/characters/ClientPrefabs.h"

#include "game/content/models/Palette.h"
#include "game/content/models/characters/ClientBody.h"
#include "game/content/models/characters/ClientLooks.h"
#include "game/services/AudioClipFiles.h"
#include "game/shop/ClientEntity.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuild.h"

#include <memory>

namespace frostova {

namespace {

constexpr int kVoiceClips = 4;
constexpr float kBubbleHeight = 2.05f;  // above the feet
// At this scale the 480 by 230 dialog canvas is about 1.63 by 0.78 world units, and the 260 by 260
// thumbnail canvas about 0.88 square.
constexpr float kCanvasScale = 0.0034f; // world units per canvas unit
constexpr int kBubbleOrder = -10;       // under the scene's own interface

// Build receives this as const: every copy of a client reads the same block, so a change made for
// one would show in the others.
struct Shared {
    ClientLook look;
    std::shared_ptr<const ClientBody> body;
    std::vector<fe::AudioClipPtr> voices;
};

void AddAnimator(fe::GameObject* root) {
    fe::CharacterRig rig = ClientBody::Rig();
    auto* anim = root->AddComponent<fe::Animator>();
    anim->AddState("Idle", fe::CharacterClips::Idle(rig));
    anim->AddState("Walk", fe::CharacterClips::Walk(rig, 3.2f));
    anim->AddState("Wave", fe::CharacterClips::Wave(rig)).next = "Idle";
    anim->AddState("Cheer", fe::CharacterClips::Cheer(rig)).next = "Idle";
    anim->AddState("Bow", fe::CharacterClips::Bow(rig)).next = "Idle";
    anim->AddState("HappyJump", fe::CharacterClips::HappyJump(rig)).next = "Idle";
    anim->AddState("HappyDance", fe::CharacterClips::HappyDance(rig)).next = "Idle";
    // The two sad states are given no next state, whereas the gestures and happy reactions above
    // name Idle as theirs.
    anim->AddState("SadSlump", fe::CharacterClips::SadSlump(rig));
    anim->AddState("SadShake", fe::CharacterClips::SadShake(rig));
    anim->AddTransition("Walk", "Walk", {}, 0.2f);
    anim->AddTransition("Idle", "Idle", {}, 0.25f);
    // The gesture names are aliases: Gesture_01 leads to Wave, so a greeting can be swapped here
    // without touching the code that asks for it.
    anim->AddTransition("Gesture_01", "Wave", {}, 0.2f);
    anim->AddTransition("Gesture_02", "Cheer", {}, 0.2f);
    anim->AddTransition("Gesture_03", "Bow", {}, 0.2f);
}

// A small world-space canvas above the head; returns its holder (the object that is shown and turned).
fe::Transform* Holder(fe::World& world, const char* name, fe::Transform* root, glm::vec2 size,
                      fe::RectTransform*& canvasRect) {
    fe::Transform* holder = world.CreateObject(name, root)->transform();
    holder->SetLocalPosition({0.0f, kBubbleHeight, 0.0f});
    fe::GameObject* object = world.CreateObject<fe::RectTransform>("Canvas", holder);
    // The cast holds because the object was created with a RectTransform just above.
    canvasRect = static_cast<fe::RectTransform*>(object->transform());
    canvasRect->SetSizeDelta(size);
    // With the pivot at the bottom centre the canvas grows upwards from the holder, so its lower
    // edge stays at 2.05, half a unit above ClientBody::kHeight, whatever size is passed.
    canvasRect->SetPivot({0.5f, 0.0f});
    canvasRect->SetLocalScale(glm::vec3(kCanvasScale));
    auto* canvas = object->AddComponent<fe::Canvas>();
    canvas->SetRenderMode(fe::Canvas::RenderMode::WorldSpace);
    canvas->SetSortOrder(kBubbleOrder);
    return holder;
}

fe::GameObject* Build(fe::World& world, const std::string& name, const Shared& shared,
                      fe::Transform* parent) {
    fe::GameObject* root = world.CreateObject(name, parent);
    shared.body->Attach(world, root->transform());
    AddAnimator(root);
    auto* voice = root->AddComponent<fe::AudioSource>();
    voice->SetPitch(shared.look.voicePitch);
    voice->SetVolume(0.9f);

    fe::RectTransform* bubbleCanvas = nullptr;
    fe::Transform* dialog = Holder(world, "DialogHolder", root->transform(), {480.0f, 230.0f}, bubbleCanvas);
    fe::RectTransform* bubble = fe::ui::Fill(world, "SpeechBubble", bubbleCanvas);
    fe::ui::Image(bubble,
                  {.sprite = "speech_bubble", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    fe::Text* line = fe::ui::Label(fe::ui::Fill(world, "ReactionText", bubble, {36.0f, 70.0f, 36.0f, 26.0f}),
                                   "", {.fontSize = 48.0f, .color = Palette::Ink});

    fe::RectTransform* pictureCanvas = nullptr;
    fe::Transform* thumbnail =
        Holder(world, "ThumbnailHolder", root->transform(), {260.0f, 260.0f}, pictureCanvas);
    fe::RectTransform* frame = fe::ui::Fill(world, "Frame", pictureCanvas);
    fe::ui::Image(frame, {.sprite = "order_frame", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    fe::Image* picture = fe::ui::Image(fe::ui::Fill(world, "Picture", frame, glm::vec4(28.0f)),
                                       {.raycastTarget = false, .preserveAspect = true});

    auto* client = root->AddComponent<ClientEntity>();
    client->moveSpeed = shared.look.moveSpeed;
    // Finds the Animator that AddAnimator put on the root, so that call has to come first.
    client->anim = root->GetComponent<fe::Animator>();
    // These strings, like the sad ones below, repeat state names from AddAnimator and must be
    // renamed together with them.
    client->happyReactionClips = {"HappyJump", "HappyDance"};
    client->happyReactions = shared.look.happyLines;
    client->sadReactionClips = {"SadSlump", "SadShake"};
    client->sadReactions = shared.look.sadLines;
    client->reactionText = line;
    client->thumbnailHolder = thumbnail;
    client->dialogHolder = dialog;
    client->thumbnailImg = picture;
    client->_audioSource = voice;
    client->_audioClips = shared.voices;
    return root;
}

} // namespace

void ClientPrefabs::Register(fe::World& world, const std::vector<std::string>& names,
                             const std::filesystem::path& audioFolder) {
    std::vector<fe::AudioClipPtr> voices;
    // Files are numbered from 1. One that yields no clip is left out, so the list can be shorter
    // than kVoiceClips or even empty, and the clients are registered all the same.
    for (int i = 1; i <= kVoiceClips; ++i)
        if (auto clip = AudioClipFiles::Load(audioFolder / ("voice_greet_" + std::to_string(i) + ".wav")))
            voices.push_back(clip);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // A skipped name still uses up its position: in {"A", "", "B"}, B asks ClientLooks for
        // position 2, not 1.
        if (name.empty() || world.Prefabs().Contains(name)) continue;
        auto shared = std::make_shared<Shared>();
        shared->look = ClientLooks::For(name, i);
        shared->body = std::make_shared<const ClientBody>(shared->look);
        shared->voices = voices;
        // The factory runs after this loop has ended, so it keeps its own name and a share of the
        // block. The world is held by reference and must outlive the factory.
        world.Prefabs().Register(name, [&world, name, shared](fe::Transform* parent) {
            return Build(world, name, *shared, parent);
        });
    }
}

} // namespace frostova
