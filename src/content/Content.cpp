/*
 * Hands over to one registration function after another, and each of them belongs to a single area
 * of content. The calls take and return nothing. A new kind of content needs its own call here, or
 * its names stay unknown.
 */
#include "content/Content.h"

#include "content/land/Environments.h"
#include "content/materials/BoardMaterials.h"
#include "content/materials/Electricity.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/NodeMapScene.h"
#include "content/scenes/UIScene.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/EntityTemplates.h"
#include "content/templates/MishapTemplates.h"
#include "content/templates/TutorialTemplates.h"
#include "engine/scene/Scene.h"

namespace Corvane::Content {

void RegisterContent() {
    // In no particular order.
    RegisterGameScene();
    RegisterUIScene();
    RegisterNodeMapScene();
    RegisterAudioScene();
    RegisterEntityTemplates();
    RegisterMishapTemplates();
    RegisterTutorialTemplates();
    RegisterEnvironments();
    RegisterBoardMaterials();
    RegisterElectricity();
}

}  // namespace Corvane::Content
