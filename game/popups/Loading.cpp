/*
 * Leaves for the game scene, chosen by index, from Start.
 */
#include "game/popups/Loading.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

ENGINE_REGISTER_COMPONENT(Loading)

void Loading::Start() { engine::SceneManager::LoadScene(GAME_SCENE_INDEX); }
