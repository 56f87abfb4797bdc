#include "engine/ui/Image.h"

#include "engine/render/SvgDocument.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fe {

namespace {
// Vector art is rasterised at sizes rounded up to a step, so a widget that pulses or tweens in
// reuses a few rasters instead of making one per frame.
int RasterSide(float pixels) {
    int p = std::max(1, static_cast<int>(std::ceil(pixels)));
    int step = p <= 64 ? 8 : p <= 512 ? 32 : 64;
    return (p + step - 1) / step * step;
}
} // namespace

void Image::SetFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

UiRect Image::DrawRect() const {
    UiRect r = Rect()->Rect();
    if (!preserveAspect_ || !sprite_ || r.width <= 0 || r.height <= 0) return r;
    float aspect = sprite_->Aspect();
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        glm::vec2 pivot = Rect()->Pivot();
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        glm::vec2 pivot = Rect()->Pivot();
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Populate(UiMesh& mesh, float pixelsPerUnit) {
    UiRect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    glm::vec4 color = DrawColor();
    glm::vec4 uv{0, 0, 1, 1};
    if (sprite_) {
        uv = sprite_->uvRect;
        if (sprite_->svg) {
            // Sliced art keeps its corners at natural size, so it is rasterised at natural size.
            glm::vec2 units = type_ == Type::Sliced ? sprite_->size : r.Size();
            glm::vec2 px = units * pixelsPerUnit;
            mesh.image = sprite_->svg->Raster(RasterSide(px.x), RasterSide(px.y));
        } else {
            mesh.image = sprite_->image;
            mesh.texture = sprite_->texture;
        }
    }
    // uv: x, y (top-left), width, height
    auto uvAt = [&](float fx, float fy) { return glm::vec2(uv.x + uv.z * fx, uv.y + uv.w * (1 - fy)); };

    if (type_ == Type::Sliced && sprite_) {
        PopulateSliced(mesh, r, uv, color);
        return;
    }
    if (type_ != Type::Filled || fillAmount_ >= 1.0f) {
        mesh.AddQuad(r.Min(), r.Max(), uvAt(0, 1), uvAt(1, 0), color);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        PopulateRadial(mesh, r, uv, color);
        return;
    }
    float f0 = 0, f1 = fillAmount_;
    if (fillOrigin_ == 1) f0 = 1 - fillAmount_, f1 = 1;
    if (fillMethod_ == FillMethod::Horizontal)
        mesh.AddQuad({r.x + r.width * f0, r.y}, {r.x + r.width * f1, r.y + r.height}, uvAt(f0, 1),
                     uvAt(f1, 0), color);
    else
        mesh.AddQuad({r.x, r.y + r.height * f0}, {r.x + r.width, r.y + r.height * f1}, uvAt(0, f1),
                     uvAt(1, f0), color);
}

void Image::PopulateSliced(UiMesh& mesh, UiRect r, glm::vec4 uv, glm::vec4 color) {
    glm::vec4 b = sprite_->border; // left, bottom, right, top in sprite units
    glm::vec2 size = sprite_->size;
    // Shrink the borders evenly when the rectangle is smaller than both borders together.
    float sx = std::min(1.0f, b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f);
    float sy = std::min(1.0f, b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f);
    float s = std::min(sx, sy);
    float xs[4] = {r.x, r.x + b.x * s, r.x + r.width - b.z * s, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * s, r.y + r.height - b.w * s, r.y + r.height};
    float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
    float vs[4] = {0, b.y / size.y, 1 - b.w / size.y, 1}; // from the bottom
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            glm::vec2 tl{uv.x + uv.z * us[i], uv.y + uv.w * (1 - vs[j + 1])};
            glm::vec2 br{uv.x + uv.z * us[i + 1], uv.y + uv.w * (1 - vs[j])};
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, tl, br, color);
        }
    }
}

void Image::PopulateRadial(UiMesh& mesh, UiRect r, glm::vec4 uv, glm::vec4 color) {
    // A fan from the centre, starting at the top; each segment's outer point lies on the rectangle
    // edge so the fill covers the whole picture at 1.
    glm::vec2 c = r.Center();
    glm::vec2 half = r.Size() * 0.5f;
    auto vertexAt = [&](glm::vec2 p) {
        glm::vec2 f = (p - r.Min()) / r.Size();
        return OverlayVertex{p, {uv.x + uv.z * f.x, uv.y + uv.w * (1 - f.y)}, color};
    };
    auto edgePoint = [&](float angle) {
        glm::vec2 d{std::sin(angle), std::cos(angle)}; // 0 = up, growing clockwise
        float t = std::min(std::abs(d.x) > 1e-6f ? 1.0f / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? 1.0f / std::abs(d.y) : 1e9f);
        return c + d * t * half;
    };
    constexpr int kSegments = 64;
    constexpr float kPi = 3.14159265f;
    float total = fillAmount_ * 2.0f * kPi;
    float dir = fillClockwise_ ? 1.0f : -1.0f;
    float start = static_cast<float>(fillOrigin_) * kPi * 0.5f;
    // Progress along the sweep: even steps plus the rectangle's corners, so no corner is cut off.
    std::vector<float> sweep;
    int steps = std::max(1, static_cast<int>(std::ceil(kSegments * fillAmount_)));
    for (int i = 0; i <= steps; ++i)
        sweep.push_back(total * static_cast<float>(i) / steps);
    for (int k = 0; k < 4; ++k) {
        float corner = kPi * 0.25f + kPi * 0.5f * static_cast<float>(k); // absolute, clockwise from up
        float along = std::fmod((corner - start) * dir + 4 * kPi, 2 * kPi);
        if (along > 0 && along < total) sweep.push_back(along);
    }
    std::sort(sweep.begin(), sweep.end());
    OverlayVertex centre = vertexAt(c);
    glm::vec2 prev = edgePoint(start);
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        if (sweep[i] - sweep[i - 1] < 1e-6f) continue;
        glm::vec2 next = edgePoint(start + dir * sweep[i]);
        if (fillClockwise_)
            mesh.AddTriangle(centre, vertexAt(prev), vertexAt(next));
        else
            mesh.AddTriangle(centre, vertexAt(next), vertexAt(prev));
        prev = next;
    }
}

} // namespace fe
