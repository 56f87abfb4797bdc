#pragma once
// Finds widgets by name in the loaded scenes and tells whether one is ready for a finger: active,
// interactable, seen through its canvas groups, inside its masks, not under an opaque panel drawn over
// it, grown in, done with its pop-in (a tween that loops forever, such as a pulse, does not count) and,
// for a tap, on top at its centre.
// When it is not, the state says why, in words fit for a failure message.

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace fe {
class GameObject;
class Image;
class RectTransform;
class World;
} // namespace fe

namespace frostova {

struct WidgetState {
    // Visibility problems come first: a widget with a later problem is shown, just not pressable.
    enum class Problem {
        None,
        NotFound,
        Inactive,
        HiddenByGroup,
        ClippedByMask,
        ZeroScale,
        Obscured, // under an opaque panel that lets the pointer through (a fade)
        NotInteractable,
        BlockedByGroup,
        Animating,
        Covered,
    };

    fe::RectTransform* widget = nullptr;
    Problem problem = Problem::NotFound;
    std::string other; // the object named in the reason (group, mask, cover)

    bool Ready() const { return problem == Problem::None; }
    bool Shown() const { return problem == Problem::None || problem >= Problem::NotInteractable; }
    // "ready", "not found", "hidden by canvas group Fade", "covered by Panel", ...
    std::string Reason() const;
    // Screen pixels.
    glm::vec2 Centre() const;
};

class WidgetReadiness {
public:
    explicit WidgetReadiness(fe::World& world) : world_(world) {}

    // Every object of that name with a rectangle, active or not, in screen order: top to bottom,
    // then left to right.
    std::vector<fe::RectTransform*> FindAll(const std::string& name) const;
    // Every active widget that takes the pointer itself (a button, a slider, a press or drag
    // handler), in screen order.
    std::vector<fe::RectTransform*> Interactive() const;
    // `needsHit`: the widget must also be the topmost thing under its centre (taps, drags, holds).
    WidgetState Check(fe::RectTransform& widget, bool needsHit) const;
    // What an index counts: the widgets of that name that are active and not clipped away by a mask
    // (a list's rows scrolled out of view), in screen order.
    std::vector<fe::RectTransform*> Indexed(const std::string& name) const;
    // With an index, that one of the indexed widgets; without, the first ready one (else the state of
    // the first active one, to say why).
    WidgetState Find(const std::string& name, std::optional<int> index, bool needsHit) const;

private:
    std::vector<fe::GameObject*> Roots() const;
    static void SortOnScreen(std::vector<fe::RectTransform*>& widgets);
    // The first enabled mask above the widget whose rectangle leaves out the widget's centre.
    static fe::RectTransform* ClippingMask(fe::RectTransform& widget);
    WidgetState Visibility(fe::RectTransform& widget) const;
    WidgetState Pressability(fe::RectTransform& widget, bool needsHit) const;
    bool IsAnimating(fe::RectTransform& widget, std::string& where) const;
    // The first opaque image drawn over the point after the widget, with its alpha; null when none.
    const fe::Image* Veil(fe::RectTransform& widget, glm::vec2 point, float& alpha) const;

    fe::World& world_;
};

} // namespace frostova
