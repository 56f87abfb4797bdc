#include "game/setup/WidgetReadiness.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

using Problem = WidgetState::Problem;

// From this alpha up a panel drawn over a widget hides it from a person looking at the screen.
constexpr float kVeilAlpha = 0.5f;

// Below this a widget is a dot: still popping in from nothing, or hidden by scale.
constexpr float kMinScale = 1e-3f;

// Adds matches in pre-order, parent before child, and goes on below a match, so nested objects of
// one name are both found. A subtree whose top is queued for destruction is skipped whole, while
// inactive objects are kept so that a failure can say "inactive" rather than "not found".
void Collect(fe::Transform* node, const std::string& name, std::vector<fe::RectTransform*>& found) {
    fe::GameObject* object = node->gameObject();
    if (object->IsDestroyQueued()) return;
    if (object->Name() == name)
        if (auto* rect = dynamic_cast<fe::RectTransform*>(node)) found.push_back(rect);
    for (fe::Transform* child : node->Children())
        Collect(child, name, found);
}

bool TakesPointer(fe::Component* c) {
    return dynamic_cast<fe::IPointerDownHandler*>(c) || dynamic_cast<fe::IPointerClickHandler*>(c) ||
           dynamic_cast<fe::IBeginDragHandler*>(c) || dynamic_cast<fe::IDragHandler*>(c);
}

void CollectInteractive(fe::Transform* node, std::vector<fe::RectTransform*>& found) {
    fe::GameObject* object = node->gameObject();
    if (object->IsDestroyQueued() || !object->ActiveSelf()) return;
    auto* rect = dynamic_cast<fe::RectTransform*>(node);
    const auto& components = object->Components();
    if (rect && std::any_of(components.begin(), components.end(),
                            [](const auto& c) { return c->Enabled() && TakesPointer(c.get()); }))
        found.push_back(rect);
    for (fe::Transform* child : node->Children())
        CollectInteractive(child, found);
}

WidgetState State(fe::RectTransform& widget, Problem problem, std::string other = {}) {
    return {&widget, problem, std::move(other)};
}

// The widget's scale against its canvas, which itself scales with the screen.
glm::vec2 ScaleOnCanvas(fe::RectTransform& widget) {
    // Dividing out the canvas keeps the minimum scale test independent of the screen: a widget at
    // world scale 0.5 on a canvas at 0.5 comes out as 1.
    glm::vec2 scale = glm::vec2(widget.LossyScale());
    fe::Canvas* canvas = widget.gameObject()->GetComponentInParent<fe::Canvas>();
    glm::vec2 canvasScale = canvas ? glm::vec2(canvas->transform()->LossyScale()) : glm::vec2(1.0f);
    // Avoids a division by zero; the zero result then falls below kMinScale in Visibility.
    if (canvasScale.x == 0.0f || canvasScale.y == 0.0f) return glm::vec2(0.0f);
    return scale / canvasScale;
}

// A node counts as inside itself, so a hit on the widget's own graphic is accepted as well as one
// on a child.
bool IsInside(fe::Transform* node, fe::Transform* ancestor) {
    for (fe::Transform* t = node; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

// The first group from the widget up that fails the test, stopping where a group ignores its parents.
template <class Fails>
fe::CanvasGroup* FailingGroup(fe::RectTransform& widget, Fails fails) {
    for (fe::Transform* t = &widget; t; t = t->Parent()) {
        bool chainEnds = false;
        for (fe::CanvasGroup* group : t->gameObject()->GetComponents<fe::CanvasGroup>()) {
            // A disabled group neither fails the widget nor ends the chain.
            if (!group->Enabled()) continue;
            if (fails(*group)) return group;
            chainEnds |= group->IgnoreParentGroups();
        }
        // Checked only after all groups on this object have been tested, so the group that ignores
        // its parents still counts itself, as do others beside it.
        if (chainEnds) break;
    }
    return nullptr;
}

// Root first.
std::vector<fe::Transform*> PathOf(fe::Transform* node) {
    std::vector<fe::Transform*> path;
    for (fe::Transform* t = node; t; t = t->Parent())
        path.push_back(t);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` is drawn after `b` in one canvas: later in the hierarchy's pre-order, not an ancestor.
bool DrawsAfter(fe::Transform* a, fe::Transform* b) {
    // The paths are compared from the root until they part. For Root/A/Label against Root/B they
    // part at index 1, so the sibling indexes of A and B decide, however deep Label lies. Both
    // nodes must share a root, or the indexes compared belong to unrelated objects.
    std::vector<fe::Transform*> pa = PathOf(a), pb = PathOf(b);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
        ++i;
    if (i == pa.size()) return false; // an ancestor of b (or b itself) draws first
    if (i == pb.size()) return true;  // inside b
    return pa[i]->SiblingIndex() > pb[i]->SiblingIndex();
}

// Keeps overwriting the result on the way up, so a canvas nested in another resolves to the
// outermost one; null when there is no canvas at all.
fe::Canvas* RootCanvasOf(fe::Transform* node) {
    fe::Canvas* found = nullptr;
    for (fe::Transform* t = node; t; t = t->Parent())
        if (auto* canvas = t->gameObject()->GetComponent<fe::Canvas>()) found = canvas;
    return found;
}

} // namespace

// What `other` holds depends on the problem: mostly an object's name, but for NotFound a count
// such as "2 in view", and for Obscured the name with its alpha. Empty means the widget itself is
// the cause, or that there is nothing to name.
std::string WidgetState::Reason() const {
    switch (problem) {
    case Problem::None:
        return "ready";
    case Problem::NotFound:
        return other.empty() ? "not found" : fmt::format("not found ({})", other);
    case Problem::Inactive:
        return other.empty() ? "inactive" : fmt::format("inactive (under {})", other);
    case Problem::HiddenByGroup:
        return fmt::format("hidden by canvas group {}", other);
    case Problem::ClippedByMask:
        return fmt::format("clipped by mask {}", other);
    case Problem::ZeroScale:
        return "scaled to nothing";
    case Problem::Obscured:
        return fmt::format("under {}", other);
    case Problem::NotInteractable:
        return "not interactable";
    case Problem::BlockedByGroup:
        return fmt::format("blocked by canvas group {}", other);
    case Problem::Animating:
        return other.empty() ? "still animating" : fmt::format("still animating (with {})", other);
    case Problem::Covered:
        return other.empty() ? "nothing takes the pointer at its centre"
                             : fmt::format("covered by {}", other);
    }
    return "unknown";
}

// Without a widget this gives (0, 0), which is also a real screen position, so callers must look
// at `widget` or Ready() before using it.
glm::vec2 WidgetState::Centre() const {
    return widget ? widget->WorldRect().Center() : glm::vec2(0.0f);
}

std::vector<fe::GameObject*> WidgetReadiness::Roots() const {
    fe::SceneManager& scenes = world_.Scenes();
    // Objects made outside any scene, the persistent scene, then the loaded ones.
    std::vector<const fe::Scene*> places{nullptr, scenes.PersistentScene()};
    for (int i = 0; i < scenes.SceneCount(); ++i)
        places.push_back(scenes.GetSceneAt(i));
    std::vector<fe::GameObject*> roots;
    for (const fe::Scene* place : places)
        for (fe::GameObject* root : world_.RootObjects(place))
            roots.push_back(root);
    return roots;
}

std::vector<fe::RectTransform*> WidgetReadiness::FindAll(const std::string& name) const {
    std::vector<fe::RectTransform*> found;
    for (fe::GameObject* root : Roots())
        Collect(root->transform(), name, found);
    SortOnScreen(found);
    return found;
}

std::vector<fe::RectTransform*> WidgetReadiness::Interactive() const {
    std::vector<fe::RectTransform*> found;
    for (fe::GameObject* root : Roots())
        if (root->ActiveInHierarchy()) CollectInteractive(root->transform(), found);
    SortOnScreen(found);
    return found;
}

void WidgetReadiness::SortOnScreen(std::vector<fe::RectTransform*>& widgets) {
    // Rounded to pixels so widgets on one row sort left to right despite float noise.
    auto key = [](fe::RectTransform* r) {
        glm::vec2 c = r->WorldRect().Center();
        return std::pair(-std::round(c.y), std::round(c.x));
    };
    std::stable_sort(widgets.begin(), widgets.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
}

WidgetState WidgetReadiness::Check(fe::RectTransform& widget, bool needsHit) const {
    WidgetState seen = Visibility(widget);
    if (!seen.Ready()) return seen;
    return Pressability(widget, needsHit);
}

WidgetState WidgetReadiness::Visibility(fe::RectTransform& widget) const {
    if (!widget.gameObject()->ActiveInHierarchy()) {
        // Names the nearest ancestor that is switched off, which is the one to look at first; when
        // it is the widget itself the name stays empty and the reason is plain "inactive".
        for (fe::Transform* t = &widget; t; t = t->Parent())
            if (!t->gameObject()->ActiveSelf())
                return State(widget, Problem::Inactive, t == &widget ? "" : t->gameObject()->Name());
        return State(widget, Problem::Inactive);
    }
    // Each group's alpha is tested alone and not multiplied up the chain, so only a group at zero
    // hides the widget; one at 0.01 passes.
    if (auto* group = FailingGroup(widget, [](fe::CanvasGroup& g) { return g.Alpha() <= 0.0f; }))
        return State(widget, Problem::HiddenByGroup, group->gameObject()->Name());
    if (fe::RectTransform* mask = ClippingMask(widget))
        return State(widget, Problem::ClippedByMask, mask->gameObject()->Name());
    glm::vec2 centre = widget.WorldRect().Center();
    glm::vec2 scale = ScaleOnCanvas(widget);
    // The absolute value lets a mirrored widget with a negative scale pass; a single collapsed
    // axis is enough to fail.
    if (std::abs(scale.x) < kMinScale || std::abs(scale.y) < kMinScale) {
        std::string where;
        // Growing from nothing is a pop-in under way, not a hidden widget.
        return State(widget, IsAnimating(widget, where) ? Problem::Animating : Problem::ZeroScale, where);
    }
    float alpha = 0.0f;
    if (const fe::Image* veil = Veil(widget, centre, alpha))
        return State(widget, Problem::Obscured,
                     fmt::format("{} (alpha {:.2f})", veil->gameObject()->Name(), alpha));
    return State(widget, Problem::None);
}

WidgetState WidgetReadiness::Pressability(fe::RectTransform& widget, bool needsHit) const {
    fe::GameObject* object = widget.gameObject();
    auto* button = object->GetComponent<fe::Button>();
    auto* slider = object->GetComponent<fe::Slider>();
    // An object with neither a button nor a slider passes here, so plain drag surfaces and images
    // can still be ready.
    if ((button && (!button->Enabled() || !button->Interactable())) ||
        (slider && (!slider->Enabled() || !slider->Interactable())))
        return State(widget, Problem::NotInteractable);
    // Either flag being off is enough to fail, since a group can refuse input by not being
    // interactable or by letting rays through.
    if (auto* group =
            FailingGroup(widget, [](fe::CanvasGroup& g) { return !g.Interactable() || !g.BlocksRaycasts(); }))
        return State(widget, Problem::BlockedByGroup, group->gameObject()->Name());
    std::string where;
    // Tested before the raycast, so a widget still in motion is reported as animating and not as
    // covered by whatever it is passing under.
    if (IsAnimating(widget, where)) return State(widget, Problem::Animating, where);
    if (needsHit) {
        auto* events = world_.FindService<fe::EventSystem>();
        // A missing event system ends the same way as a ray that hits nothing: Covered, with no
        // name.
        fe::Graphic* hit = events ? events->Raycast(widget.WorldRect().Center()) : nullptr;
        if (!hit) return State(widget, Problem::Covered);
        // A label or icon inside a button may take the ray for it, but a hit on the widget's
        // parent or sibling means a finger would land elsewhere.
        if (!IsInside(hit->transform(), &widget))
            return State(widget, Problem::Covered, hit->gameObject()->Name());
    }
    return State(widget, Problem::None);
}

// Climbs to the root because a sliding or fading panel carries its widgets along. The nearest
// moving object is written to `where`, empty for the widget itself; `where` is left untouched when
// the result is false. A long finite tween on a root object therefore holds back everything below
// it.
bool WidgetReadiness::IsAnimating(fe::RectTransform& widget, std::string& where) const {
    auto* tweens = world_.FindService<fe::TweenManager>();
    if (!tweens) return false;
    // Tweens target a transform, an object or a component (a group's fade); any of them on the way up.
    for (fe::Transform* t = &widget; t; t = t->Parent()) {
        fe::GameObject* object = t->gameObject();
        bool moving = tweens->IsTweeningFinitely(t) || tweens->IsTweeningFinitely(object);
        for (const auto& component : object->Components())
            moving = moving || tweens->IsTweeningFinitely(component.get());
        if (moving) {
            where = t == &widget ? "" : object->Name();
            return true;
        }
    }
    return false;
}

const fe::Image* WidgetReadiness::Veil(fe::RectTransform& widget, glm::vec2 point, float& alpha) const {
    fe::Canvas* own = RootCanvasOf(&widget);
    if (!own) return nullptr;
    std::vector<fe::Canvas*> canvases;
    // Only canvases sitting on root objects are gathered.
    for (fe::GameObject* root : Roots())
        if (auto* canvas = root->GetComponent<fe::Canvas>(); canvas && canvas->IsActiveAndEnabled())
            canvases.push_back(canvas);
    const fe::Image* veil = nullptr;
    for (fe::Canvas* canvas : canvases) {
        // Canvases of one order draw in an order only the overlay knows; only higher ones count.
        if (canvas != own && canvas->SortOrder() <= own->SortOrder()) continue;
        canvas->ForEachGraphic([&](fe::Graphic& g, const fe::Canvas::Context& c) {
            // Images only: a label's rectangle is mostly empty.
            auto* image = dynamic_cast<fe::Image*>(&g);
            // The callback has no way to end the walk, so once a veil is found the remaining
            // graphics return here and the first one is kept.
            if (veil || !image || !c.visible) return;
            // The clip holds its minimum corner in x and y and its maximum corner in z and w; an
            // image clipped away at this point hides nothing there.
            if (c.clip &&
                (point.x < c.clip->x || point.y < c.clip->y || point.x > c.clip->z || point.y > c.clip->w))
                return;
            // The three alphas multiply: 0.8 * 0.9 * 0.6 is 0.432, under kVeilAlpha, so such an
            // image does not count although each factor is above 0.5.
            float a = c.alpha * g.Color().a * g.Tint().a;
            if (a < kVeilAlpha || !g.Rect()->ContainsWorldPoint(point)) return;
            // On the widget's own canvas, its own images and those drawn earlier cannot hide it.
            // On another canvas the sort order has already settled that, and sibling indexes would
            // mean nothing.
            if (canvas == own && (IsInside(g.transform(), &widget) || !DrawsAfter(g.transform(), &widget)))
                return;
            veil = image;
            alpha = a;
        });
        if (veil) return veil;
    }
    return nullptr;
}

// Starts at the parent, so a mask on the widget itself is not considered. Only the centre is
// tested: a list row cut in half still counts as in view while its centre is inside.
fe::RectTransform* WidgetReadiness::ClippingMask(fe::RectTransform& widget) {
    glm::vec2 centre = widget.WorldRect().Center();
    for (fe::Transform* t = widget.Parent(); t; t = t->Parent()) {
        auto* mask = t->gameObject()->GetComponent<fe::Mask>();
        auto* rect = dynamic_cast<fe::RectTransform*>(t);
        if (mask && mask->Enabled() && rect && !rect->WorldRect().Contains(centre)) return rect;
    }
    return nullptr;
}

// Readiness plays no part in the count, so a disabled or covered widget keeps its number and those
// after it do not shift.
std::vector<fe::RectTransform*> WidgetReadiness::Indexed(const std::string& name) const {
    std::vector<fe::RectTransform*> indexed;
    for (fe::RectTransform* w : FindAll(name))
        if (w->gameObject()->ActiveInHierarchy() && !ClippingMask(*w)) indexed.push_back(w);
    return indexed;
}

WidgetState WidgetReadiness::Find(const std::string& name, std::optional<int> index, bool needsHit) const {
    if (index) {
        std::vector<fe::RectTransform*> indexed = Indexed(name);
        // Indexes count from zero: with two widgets in view, index 2 gives "not found (2 in
        // view)".
        if (*index >= static_cast<int>(indexed.size()))
            return {nullptr, Problem::NotFound, fmt::format("{} in view", indexed.size())};
        // An index commits to one widget; if that one is not ready, no other is tried.
        return Check(*indexed[*index], needsHit);
    }
    std::vector<fe::RectTransform*> all = FindAll(name);
    std::optional<WidgetState> first;
    for (fe::RectTransform* w : all) {
        WidgetState state = Check(*w, needsHit);
        if (state.Ready()) return state;
        bool active = w->gameObject()->ActiveInHierarchy();
        // Holds the state to report if none is ready. An inactive first candidate gives way to the
        // first active one, whose problem is never Inactive, so no later widget replaces it.
        if (!first || (active && first->problem == Problem::Inactive)) first = state;
    }
    // With no candidates the default state says NotFound with a null widget.
    return first ? *first : WidgetState{};
}

} // namespace frostova
