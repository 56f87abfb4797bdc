#pragma once
// Tween shortcuts for rendering values: a camera's field of view, and a colour or named float of a
// material. The renderer overloads animate the renderer's own copy of its first material (made when the
// tween is made, as GetMaterial does), so the shared one is left alone; all of them end silently when
// their camera, renderer or owner dies.

#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

namespace fe {

class Camera;
class Material;
class Object;
class Renderer;

Tween TweenFieldOfView(Camera* camera, float endDegrees, float duration);

Tween TweenMaterialColor(Renderer* renderer, const glm::vec4& end, float duration,
                         std::string_view property = "_Color");
// `owner` (may be null) is the object the tween lives and dies with, and the target KillTarget finds.
Tween TweenMaterialColor(std::shared_ptr<Material> material, const Object* owner, const glm::vec4& end,
                         float duration, std::string_view property = "_Color");

Tween TweenMaterialFloat(Renderer* renderer, std::string_view property, float end, float duration);
Tween TweenMaterialFloat(std::shared_ptr<Material> material, const Object* owner, std::string_view property,
                         float end, float duration);

} // namespace fe
