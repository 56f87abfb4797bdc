#pragma once
// A perspective camera on a game object: looks down its transform's forward (-z). Draws the layers
// of its culling mask, cleared to its background colour, into the screen or its target texture, and
// converts points between screen pixels (origin bottom-left), viewport (0..1) and world space.

#include "engine/core/Component.h"
#include "engine/render/LayerMask.h"
#include "engine/render/RenderTarget.h"

#include <glm/glm.hpp>

#include <memory>

namespace fe {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    glm::vec4 backgroundColor{0.95f, 0.9f, 0.92f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    LayerMask cullingMask = LayerMask::Everything();
    float depth = 0.0f; // lower renders first
    std::shared_ptr<RenderTarget> targetTexture;

    // The enabled camera with the lowest depth that draws to the screen; null when none.
    static Camera* Main();

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    glm::ivec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Screen points: x, y in pixels, z the distance in front of the camera in world units.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fe
