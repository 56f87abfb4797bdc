/*
 * Loads CommonScene when just one scene is counted and no CommonStuff instance exists; additive
 * mode keeps the current scene open.
 */
#include "game/core/SceneLoader.h"

#include "game/core/CommonStuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

void SceneLoader::Awake() {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    if (scenes.SceneCount() == 1 && !CommonStuff::instance)
        scenes.LoadSceneAsync(CommonScene, fe::LoadSceneMode::Additive);
}

} // namespace frostova
