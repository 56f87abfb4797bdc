#include "engine/render/Material.h"

#include <stdexcept>

namespace fe {

Material::Material(std::shared_ptr<Shader> shader, std::string name) : name(std::move(name)) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Find(shaderName), name.empty() ? shaderName : std::move(name));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("a material needs a shader");
    shader_ = std::move(shader);
    // Discards earlier edits to the state, while property values stay.
    state = shader_->DefaultState();
}

// The name is left alone, and textures are shared rather than duplicated.
void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    shader_ = other.shader_;
    state = other.state;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
}

const Shader& Material::DrawnShader() const {
    const auto& untextured = shader_->Untextured();
    if (!untextured) return *shader_;
    auto it = textures_.find(shader_->UntexturedProperty());
    return it != textures_.end() && it->second.texture ? *shader_ : *untextured;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(Shader::PropertyToID(name));
    return it == vectors_.end() ? glm::vec4(1.0f) : it->second;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(Shader::PropertyToID(name));
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(Shader::PropertyToID(name));
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    // Indexing creates the entry if needed, so HasProperty can then report true while GetTexture
    // still returns null.
    textures_[Shader::PropertyToID(name)].scale = scale;
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    textures_[Shader::PropertyToID(name)].offset = offset;
}

bool Material::HasProperty(std::string_view name) const {
    int id = Shader::PropertyToID(name);
    return floats_.count(id) || vectors_.count(id) || textures_.count(id);
}

void Material::SetTransparent(bool transparent) {
    // Overwrites queue, blend and depth writing in both directions, so custom values do not come
    // back.
    if (transparent) {
        state.queue = static_cast<int>(RenderQueue::Transparent);
        state.blend = BlendMode::Alpha;
        state.depthWrite = false;
    } else {
        state.queue = static_cast<int>(RenderQueue::Opaque);
        state.blend = BlendMode::Off;
        state.depthWrite = true;
    }
}

} // namespace fe
