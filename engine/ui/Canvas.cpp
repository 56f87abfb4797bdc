#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fe {

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
    glm::vec2 ratio = screen / reference_;
    // With a 1080 x 1920 reference, a 540 x 1920 screen gives ratios 0.5 and 1; the smaller, 0.5,
    // keeps the full width visible.
    if (match_ == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    // Blend in log space so that halving one side and doubling the other cancel out.
    float w = std::clamp(matchWeight_, 0.0f, 1.0f);
    // At weight 0.5, ratios 0.5 and 2 have logs -1 and 1, which blend to 0, so the scale is 1.
    return std::exp2(std::log2(ratio.x) * (1 - w) + std::log2(ratio.y) * w);
}

void Canvas::Refresh() {
    Refresh(gameObject()->OwnerWorld().Service<Input>().ScreenSize());
}

void Canvas::Refresh(glm::vec2 screen) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // Only a root canvas fits the screen; a nested one is laid out like any other rectangle, and a
    // world-space one keeps the place, turn and scale it was given.
    bool fits = mode_ == RenderMode::ScreenSpaceOverlay && rect && !rect->Parent();
    // Refits only when the size differs from the last one fitted. A zero size would give a zero
    // scale, which the size delta below divides by.
    if (fits && screen != fittedScreen_ && screen.x > 0 && screen.y > 0) {
        fittedScreen_ = screen;
        scale_ = ScaleFactorFor(screen);
        rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rect->SetLocalScale(glm::vec3(scale_, scale_, 1.0f));
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        // Undoes the scale in the size: a 540 x 1200 screen at scale 0.5 becomes 1080 x 2400
        // units, which scale back to cover it exactly.
        rect->SetSizeDelta(screen / scale_);
        // The pivot is the centre, so half the screen size puts the bottom-left corner at the
        // world origin.
        rect->SetLocalPosition({screen * 0.5f, 0.0f});
    }
    RunLayouts();
}

void Canvas::RunLayouts() {
    auto groups = gameObject()->GetComponentsInChildren<LayoutGroup>();
    // Innermost first, so a group that fits its content is sized before its parent places it; a
    // second pass settles groups whose size a parent changed.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            if ((*it)->IsActiveAndEnabled()) (*it)->Apply();
}

void Canvas::OnEnable() {
    World& world = gameObject()->OwnerWorld();
    world.Service<OverlayRegistry>().Add(this);
    world.Service<EventSystem>().AddCanvas(this);
    // No real screen has this size, so the Refresh below fits again even if the screen is the same
    // as before.
    fittedScreen_ = glm::vec2(-1.0f);
    Refresh();
}

void Canvas::OnDisable() {
    World& world = gameObject()->OwnerWorld();
    if (auto* registry = world.FindService<OverlayRegistry>()) registry->Remove(this);
    if (auto* events = world.FindService<EventSystem>()) events->RemoveCanvas(this);
}

// --- hierarchy walk

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const Context&)>& visit) const {
    Walk(transform(), Context{}, visit, true);
}

void Canvas::Walk(Transform* node, Context context,
                  const std::function<void(Graphic&, const Context&)>& visit, bool root) const {
    GameObject* object = node->gameObject();
    if (!object->ActiveSelf()) return;
    if (!root && object->GetComponent<Canvas>()) return; // a nested canvas draws itself
    Context own = context;
    std::optional<glm::vec4> childClip = context.clip;
    Mask* mask = nullptr;
    // Groups and mask are gathered before any graphic is visited, so they apply to this object's
    // graphics whatever the component order.
    for (auto& component : object->Components()) {
        if (!component->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // Drops the alpha and input flags from above, but not the clip; the group's own values
            // then apply to the fresh start.
            if (group->IgnoreParentGroups()) {
                own.alpha = 1.0f;
                own.interactable = own.blocksRaycasts = true;
            }
            own.alpha *= group->Alpha();
            own.interactable = own.interactable && group->Interactable();
            own.blocksRaycasts = own.blocksRaycasts && group->BlocksRaycasts();
        } else if (auto* m = dynamic_cast<Mask*>(component.get())) {
            mask = m;
        }
    }
    if (mask) {
        if (auto* rect = dynamic_cast<RectTransform*>(node)) {
            UiRect r = rect->WorldRect();
            glm::vec4 c{r.x, r.y, r.x + r.width, r.y + r.height};
            // Nested masks intersect. Disjoint ones, say x 0 to 100 and 200 to 300, give min 200
            // and max 100: no point passes the raycast test and BuildOverlay skips the graphic.
            if (childClip)
                c = {std::max(c.x, childClip->x), std::max(c.y, childClip->y), std::min(c.z, childClip->z),
                     std::min(c.w, childClip->w)};
            childClip = c;
        }
    }
    for (auto& component : object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled() || !graphic->Rect()) continue;
        Context forGraphic = own;
        // The graphic is still visited, so a hidden mask graphic can catch the pointer.
        if (mask && !mask->ShowMaskGraphic()) forGraphic.visible = false;
        visit(*graphic, forGraphic);
    }
    // Set only now, because a mask clips its children and not the graphics on its own object.
    own.clip = childClip;
    for (Transform* child : node->Children())
        Walk(child, own, visit, false);
}

// --- raycast

Graphic* Canvas::Raycast(glm::vec2 point) {
    if (mode_ == RenderMode::WorldSpace) return nullptr; // shown only: it takes no pointer
    Graphic* top = nullptr;
    ForEachGraphic([&](Graphic& g, const Context& c) {
        if (!g.RaycastTarget() || !c.blocksRaycasts) return;
        if (c.clip &&
            (point.x < c.clip->x || point.y < c.clip->y || point.x > c.clip->z || point.y > c.clip->w))
            return;
        if (g.HitTest(point)) top = &g; // later in drawing order is on top
    });
    return top;
}

namespace {

// The vertices from `first` on, the last command's, are one opaque rectangle over the whole screen.
bool CoversScreen(const OverlayDrawList& list, std::size_t first, glm::vec2 screen) {
    if (list.vertices.size() - first != 4 || list.commands.back().texture) return false;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = first; i < list.vertices.size(); ++i) {
        if (list.vertices[i].color.a < 1.0f) return false;
        lo = glm::min(lo, list.vertices[i].position);
        hi = glm::max(hi, list.vertices[i].position);
    }
    for (std::size_t i = first; i < list.vertices.size(); ++i) { // at the corners: not turned
        glm::vec2 p = list.vertices[i].position;
        if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
    }
    if (lo.x > 0.0f || lo.y > 0.0f || hi.x < screen.x || hi.y < screen.y) return false;
    // Last: the first ask scans the image, and most quads never reach the edges.
    const auto& image = list.commands.back().image;
    return !image || image->Opaque();
}

} // namespace

// --- drawing

void Canvas::BuildOverlay(OverlayDrawList& list, glm::vec2 screenSize) {
    if (mode_ == RenderMode::WorldSpace) {
        BuildWorldOverlay(list, screenSize);
        return;
    }
    Refresh(screenSize);
    ForEachGraphic([&](Graphic& g, const Context& c) {
        if (!c.visible || c.alpha <= 0.0f) return;
        std::optional<glm::ivec4> clip;
        if (c.clip) {
            int x0 = static_cast<int>(std::floor(c.clip->x)), y0 = static_cast<int>(std::floor(c.clip->y));
            int x1 = static_cast<int>(std::ceil(c.clip->z)), y1 = static_cast<int>(std::ceil(c.clip->w));
            if (x1 <= x0 || y1 <= y0) return; // clipped away entirely
            clip = glm::ivec4(x0, y0, x1 - x0, y1 - y0);
        }
        glm::mat4 toWorld = g.transform()->LocalToWorld();
        const std::size_t before = list.vertices.size();
        Append(list, g, glm::length(glm::vec2(toWorld[0])), c.alpha, clip,
               [](glm::vec3 world) { return glm::vec2(world); });
        if (!clip && CoversScreen(list, before, screenSize)) list.coverFrom = list.commands.size() - 1;
    });
}

void Canvas::BuildWorldOverlay(OverlayDrawList& list, glm::vec2 screenSize) {
    RunLayouts();
    Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    if (!camera || screenSize.x <= 0 || screenSize.y <= 0) return;
    glm::mat4 viewProjection = camera->ViewProjection();
    auto project = [&](glm::vec3 world) -> std::optional<glm::vec2> {
        glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        if (clip.w <= 1e-4f) return std::nullopt;
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screenSize;
    };
    ForEachGraphic([&](Graphic& g, const Context& c) {
        if (!c.visible || c.alpha <= 0.0f) return;
        glm::mat4 toWorld = g.transform()->LocalToWorld();
        // Drawn whole or not at all: a graphic reaching behind the camera has no sensible picture.
        UiRect r = g.Rect()->Rect();
        for (glm::vec2 corner :
             {r.Min(), r.Max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)})
            if (!project(glm::vec3(toWorld * glm::vec4(corner, 0.0f, 1.0f)))) return;
        // Text and vector art are rasterised at the size they appear on screen.
        glm::vec3 centre = glm::vec3(toWorld * glm::vec4(r.Center(), 0.0f, 1.0f));
        // The centre lies between corners that have all passed the projection test, so it has a
        // screen position too.
        glm::vec2 a = *project(centre);
        glm::vec2 b = *project(centre + glm::vec3(toWorld[0]));
        // A mesh vertex that cannot be projected, which may lie outside the tested rectangle,
        // falls back to the centre's screen point.
        Append(list, g, glm::length(b - a), c.alpha, std::nullopt,
               [&](glm::vec3 world) { return project(world).value_or(a); });
    });
}

void Canvas::Append(OverlayDrawList& list, Graphic& g, float pixelsPerUnit, float alpha,
                    std::optional<glm::ivec4> clip, const std::function<glm::vec2(glm::vec3)>& toScreen) {
    // Invisible catch-all surfaces (a drag area, a flash waiting to fire) would shade the whole
    // screen for nothing; their vertices can be no more opaque than their colour.
    if (alpha * g.Color().a * g.Tint().a <= 0.0f) return;
    glm::mat4 toWorld = g.transform()->LocalToWorld();
    scratch_.Clear();
    g.Populate(scratch_, pixelsPerUnit);
    if (scratch_.indices.empty()) return;

    auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (auto v : scratch_.vertices) {
        v.position = toScreen(glm::vec3(toWorld * glm::vec4(v.position, 0.0f, 1.0f)));
        v.color.a *= alpha;
        list.vertices.push_back(v);
    }
    auto first = static_cast<std::uint32_t>(list.indices.size());
    for (auto i : scratch_.indices)
        list.indices.push_back(base + i);
    auto count = static_cast<std::uint32_t>(scratch_.indices.size());
    if (!list.commands.empty()) {
        auto& last = list.commands.back();
        if (last.image == scratch_.image && last.texture == scratch_.texture && last.clip == clip &&
            last.firstIndex + last.indexCount == first) {
            last.indexCount += count;
            return;
        }
    }
    list.commands.push_back({scratch_.image, scratch_.texture, clip, first, count});
}

} // namespace fe
