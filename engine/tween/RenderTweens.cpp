/*
 * Each shortcut wraps a getter and a setter in TweenValue, along with the object whose death ends
 * the tween. The renderer overloads first obtain a material through OwnMaterial and then forward
 * to the overloads that take one. Those capture the shared pointer, so the material lives at least
 * as long as the tween's functions do.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

#include <string>

namespace fe {

namespace {

// The renderer's own copy, made now; a renderer without a material gets a scratch one so the tween
// still runs its time and callbacks.
std::shared_ptr<Material> OwnMaterial(Renderer* renderer) {
    // GetMaterial is called for its side effect as well as the null test: it makes the renderer's
    // own copy, which SharedMaterial then returns as a shared pointer. Without that call first,
    // the tween would change the material other renderers use.
    if (renderer->GetMaterial()) return renderer->SharedMaterial();
    Log::Error("material tween on '{}': the renderer has no material", renderer->gameObject()->Name());
    return std::make_shared<Material>(Shader::Error());
}

} // namespace

Tween TweenFieldOfView(Camera* camera, float endDegrees, float duration) {
    return TweenValue<float>(
        camera, [camera] { return camera->FieldOfView(); }, [camera](float v) { camera->SetFieldOfView(v); },
        endDegrees, duration);
}

Tween TweenMaterialColor(std::shared_ptr<Material> material, const Object* owner, const glm::vec4& end,
                         float duration, std::string_view property) {
    // The view may not outlive this call, so the getter keeps its own string and the setter an id
    // looked up once.
    return TweenValue<glm::vec4>(
        owner, [material, name = std::string(property)] { return material->GetColor(name); },
        [material, id = Shader::PropertyToID(property)](const glm::vec4& c) { material->SetColor(id, c); },
        end, duration);
}

Tween TweenMaterialFloat(std::shared_ptr<Material> material, const Object* owner, std::string_view property,
                         float end, float duration) {
    return TweenValue<float>(
        owner, [material, name = std::string(property)] { return material->GetFloat(name); },
        [material, id = Shader::PropertyToID(property)](float v) { material->SetFloat(id, v); }, end,
        duration);
}

Tween TweenMaterialColor(Renderer* renderer, const glm::vec4& end, float duration,
                         std::string_view property) {
    // The copy is made during this call, even if the tween is delayed or killed before it moves.
    // The renderer is passed as owner so the tween ends with it.
    return TweenMaterialColor(OwnMaterial(renderer), renderer, end, duration, property);
}

Tween TweenMaterialFloat(Renderer* renderer, std::string_view property, float end, float duration) {
    return TweenMaterialFloat(OwnMaterial(renderer), renderer, property, end, duration);
}

} // namespace fe
