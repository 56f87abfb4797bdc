#pragma once
// Draws a sprite (or a plain colour) in its rectangle: stretched, sliced (borders kept at natural
// size, for rounded panels) or filled (a horizontal, vertical or radial part, for bars and timers).
// Vector sprites are rasterised at the pixel size they cover on screen.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace fe {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& SourceSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type ImageType() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod FillMode() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top;
    // radial: 0 starts at the top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;

private:
    // The part of the rectangle the picture covers (smaller when keeping the aspect ratio).
    UiRect DrawRect() const;
    void PopulateSliced(UiMesh& mesh, UiRect r, glm::vec4 uv, glm::vec4 color);
    void PopulateRadial(UiMesh& mesh, UiRect r, glm::vec4 uv, glm::vec4 color);

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace fe
