/*
 * Runs one table of UI and audio tween shortcuts through two tests: that a shortcut moves its
 * value gradually to the exact end, and that destroying the object ends the tween without
 * completing it. Table entries carry functions that take the object, so both tests can apply them
 * to fresh ones. start must run before read, since it is what adds the component that read looks
 * up. The frame counts in the tests rely on the 0.5 s duration used throughout the table.
 */
#include "TweenFixture.h"

#include "engine/tween/AudioTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

#include <glm/gtx/string_cast.hpp>

using namespace fe;
using fe::testing::TweenFixture;

namespace {

// One shortcut: builds its target on a fresh object, starts the tween and reads the animated value
// (as a vec4, so every kind compares the same way) along with what must stay untouched.
struct Shortcut {
    const char* name;
    std::function<Tween(GameObject*)> start;
    std::function<glm::vec4(GameObject*)> read;
    // Must differ from the value the target starts with, or the check that something moved by
    // midway would fail.
    glm::vec4 end;
};

RectTransform* Rect(GameObject* o) {
    // The cast holds only for objects created with CreateObject<RectTransform>, as both tests do.
    return static_cast<RectTransform*>(o->transform());
}

std::vector<Shortcut> Shortcuts() {
    // The lambdas capture nothing, so entries stay usable after this function returns. Where the
    // animated value is a single float, read spreads it over the four components, and end is built
    // the same way.
    return {
        {"canvas group alpha",
         [](GameObject* o) { return TweenAlpha(o->AddComponent<CanvasGroup>(), 0.25f, 0.5f); },
         [](GameObject* o) { return glm::vec4(o->GetComponent<CanvasGroup>()->Alpha()); }, glm::vec4(0.25f)},
        {"graphic colour",
         [](GameObject* o) {
             return TweenColor(o->AddComponent<Image>(), {0.2f, 0.4f, 0.6f, 0.8f}, 0.5f);
         },
         [](GameObject* o) { return o->GetComponent<Image>()->Color(); },
         {0.2f, 0.4f, 0.6f, 0.8f}},
        {"graphic alpha (colour kept)",
         [](GameObject* o) {
             auto* image = o->AddComponent<Image>();
             image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
             // The cast picks the Graphic version of TweenAlpha. Reading back the full colour
             // shows that red, green and blue keep what was set above.
             return TweenAlpha(static_cast<Graphic*>(image), 0.0f, 0.5f);
         },
         [](GameObject* o) { return o->GetComponent<Image>()->Color(); },
         {1.0f, 0.5f, 0.0f, 0.0f}},
        {"anchored position",
         [](GameObject* o) {
             return TweenAnchorPos(Rect(o), {30.0f, -40.0f}, 0.5f);
         },
         [](GameObject* o) {
             // Reads the anchored and the local position together, so that the anchored value has
             // to reach the transform as well. The object has no parent, and both are expected to
             // be equal.
             return glm::vec4(Rect(o)->AnchoredPosition(), glm::vec2(Rect(o)->LocalPosition()));
         },
         {30.0f, -40.0f, 30.0f, -40.0f}},
        {"anchored y (x kept)",
         [](GameObject* o) {
             // A nonzero x, so that overwriting it with 0 would show up.
             Rect(o)->SetAnchoredPosition({7.0f, 0.0f});
             return TweenAnchorPosY(Rect(o), 90.0f, 0.5f);
         },
         [](GameObject* o) { return glm::vec4(Rect(o)->AnchoredPosition(), 0.0f, 0.0f); },
         {7.0f, 90.0f, 0.0f, 0.0f}},
        {"size",
         [](GameObject* o) {
             return TweenSize(Rect(o), {300.0f, 50.0f}, 0.5f);
         },
         [](GameObject* o) { return glm::vec4(Rect(o)->SizeDelta(), 0.0f, 0.0f); },
         {300.0f, 50.0f, 0.0f, 0.0f}},
        {"pivot",
         [](GameObject* o) {
             return TweenPivot(Rect(o), {0.0f, 1.0f}, 0.5f);
         },
         [](GameObject* o) { return glm::vec4(Rect(o)->Pivot(), 0.0f, 0.0f); },
         {0.0f, 1.0f, 0.0f, 0.0f}},
        {"pivot y (x kept)",
         [](GameObject* o) { return TweenPivotY(Rect(o), 0.0f, 0.5f); },
         [](GameObject* o) { return glm::vec4(Rect(o)->Pivot(), 0.0f, 0.0f); },
         {0.5f, 0.0f, 0.0f, 0.0f}},
        {"audio volume",
         [](GameObject* o) { return TweenVolume(o->AddComponent<AudioSource>(), 0.1f, 0.5f); },
         [](GameObject* o) { return glm::vec4(o->GetComponent<AudioSource>()->Volume()); }, glm::vec4(0.1f)},
    };
}

using UiAudioTweens = TweenFixture;

TEST_F(UiAudioTweens, EachShortcutMovesItsValueAndLandsOnTheEnd) {
    for (const Shortcut& s : Shortcuts()) {
        GameObject* o = world.CreateObject<RectTransform>(s.name);
        Tween tween = s.start(o);
        glm::vec4 before = s.read(o); // the first move comes in the frame's animation phase
        EXPECT_TRUE(tween.IsActive()) << s.name;
        // 12 frames are 0.24 s of 0.5 s, which is strictly between start and end; the 13 below
        // make up the full 25.
        Frames(12);
        glm::vec4 midway = s.read(o);
        EXPECT_NE(midway, before) << s.name << ": nothing moved";
        EXPECT_NE(midway, s.end) << s.name << ": jumped to the end";
        Frames(13);
        EXPECT_FALSE(tween.IsActive()) << s.name;
        EXPECT_EQ(s.read(o), s.end) << s.name << ": " << glm::to_string(s.read(o));
    }
}

TEST_F(UiAudioTweens, TheComponentIsTheTargetSoItsDeathEndsTheTweenSilently) {
    for (const Shortcut& s : Shortcuts()) {
        GameObject* o = world.CreateObject<RectTransform>(s.name);
        bool completed = false;
        Tween tween = s.start(o).OnComplete([&] { completed = true; });
        Component* target = o->transform();
        // Ends on the last component in the list; if there are none, target stays the transform.
        for (auto& c : o->Components())
            target = c.get(); // the component the shortcut added, else the rectangle
        EXPECT_TRUE(tweens.IsTweening(target)) << s.name;
        Frames(5);
        Destroy(o);
        // 0.1 + 0.6 s goes past the tween's natural end at 0.5 s, so a surviving tween would also
        // have set completed.
        Frames(30); // the setter would touch freed memory if the tween lived on
        EXPECT_FALSE(tween.IsActive()) << s.name;
        EXPECT_FALSE(completed) << s.name;
    }
}

} // namespace
