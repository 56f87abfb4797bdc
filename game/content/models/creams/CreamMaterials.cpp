#include "game/content/models/creams/CreamMaterials.h"

#include "game/content/models/creams/SwirlTexture.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"

namespace frostova {

namespace {

// The stream's texture runs along its length once per unit of pan, so the clock's drop from 1 to 0
// lands on the same picture.
std::shared_ptr<fe::Material> MakeStream(const std::string& name, glm::vec4 colour) {
    auto material = fe::Material::Create("lit", name);
    material->SetColor(colour);
    material->SetMainTexture(SwirlTexture::Get());
    material->SetTextureScale("_MainTex", {1.0f, 2.0f});
    material->SetVector("_PanDirection", {0.0f, 1.0f, 0.0f, 0.0f});
    material->SetFloat("_Glossiness", 0.85f);
    material->SetFloat("_Wrap", 0.8f);
    material->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, 0.45f});
    material->SetColor("_EmissionColor", glm::vec4(glm::vec3(colour) * 0.08f, 0.0f));
    return material;
}

} // namespace

std::shared_ptr<fe::Material> CreamMaterials::MakeCream(const std::string& name, glm::vec4 colour) {
    auto material = fe::Material::Create("lit", name);
    material->SetColor(colour);
    material->SetMainTexture(SwirlTexture::Get());
    material->SetTextureScale("_MainTex", {3.0f, 1.5f});
    // Down the cake: a flow mesh's v runs from the top to the drips.
    material->SetVector("_PanDirection", {0.0f, -1.0f, 0.0f, 0.0f});
    material->SetFloat("_Glossiness", 0.78f);
    material->SetFloat("_Wrap", 0.75f);
    material->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, 0.5f});
    // A little of its own colour keeps the shadowed side pastel instead of dull.
    material->SetColor("_EmissionColor", glm::vec4(glm::vec3(colour) * 0.1f, 0.0f));
    return material;
}

void CreamMaterials::Register(fe::MaterialLibrary& library, const LevelDataContainer& master) {
    for (const LevelDataContainer::CreamOptionData& cream : master.CreamOptions) {
        library.Register(cream.creamMaterial, MakeCream(cream.creamMaterial, cream.color));
        if (!cream.creamPourMaterial.empty())
            library.Register(cream.creamPourMaterial, MakeStream(cream.creamPourMaterial, cream.color));
    }
    library.Register(Stream, MakeStream(Stream, glm::vec4(1.0f)));
}

} // namespace frostova
