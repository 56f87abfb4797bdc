#pragma once
// A shader plus named properties (colours, floats, vectors, textures) and a render state. Renderers
// share materials through shared_ptr; a renderer's GetMaterial() makes its own copy first, so changing
// it leaves the shared one alone. Property names are interned ids (Shader::PropertyToID).

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fe {

struct TextureProperty {
    std::shared_ptr<Texture> texture;
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
};

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // A shader found by name (Shader::Find).
    static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = {});
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    std::string name;

    const std::shared_ptr<Shader>& ShaderProgram() const { return shader_; }
    // What draws it: the shader, or its untextured variant while the texture that names is unset.
    const Shader& DrawnShader() const;
    // Takes the new shader's default render state.
    void SetShader(std::shared_ptr<Shader> shader);
    // The shader, render state and every property of `other`.
    void CopyPropertiesFrom(const Material& other);

    void SetColor(std::string_view name, const glm::vec4& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetColor(int id, const glm::vec4& value) { vectors_[id] = value; }
    glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
    void SetVector(std::string_view name, const glm::vec4& value) { SetColor(name, value); }
    glm::vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture) { textures_[id].texture = std::move(texture); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale);
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    bool HasProperty(std::string_view name) const;

    // Shorthands for "_Color" and "_MainTex".
    glm::vec4 Color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    RenderState state;
    int RenderQueueValue() const { return state.queue; }
    // Alpha blending, no depth writes, drawn after the opaques back to front.
    void SetTransparent(bool transparent);

    const std::map<int, float>& Floats() const { return floats_; }
    const std::map<int, glm::vec4>& Vectors() const { return vectors_; }
    const std::map<int, TextureProperty>& Textures() const { return textures_; }

private:
    std::shared_ptr<Shader> shader_;
    std::map<int, float> floats_;
    std::map<int, glm::vec4> vectors_;
    std::map<int, TextureProperty> textures_;
};

} // namespace fe
