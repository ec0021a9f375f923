#include "content/Content.h"

#include "content/land/Environments.h"
#include "content/materials/BoardMaterials.h"
#include "content/materials/Electricity.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/UIScene.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/EntityTemplates.h"
#include "content/templates/MishapTemplates.h"
#include "engine/scene/Scene.h"

namespace Corvane::Content {

void RegisterContent() {
    // A scene that nothing below fills is empty.
    for (const char* scene : {"Audio", "UI", "NodeMap"}) Engine::Scenes::Register(scene, [] {});

    // In no particular order.
    RegisterGameScene();
    RegisterUIScene();
    RegisterAudioScene();
    RegisterEntityTemplates();
    RegisterMishapTemplates();
    RegisterEnvironments();
    RegisterBoardMaterials();
    RegisterElectricity();
}

}  // namespace Corvane::Content
