/*
 * Registers one template for each listed tutorial class, which builds its object by adding that
 * class to the root as a component.
 */
#include "content/templates/TutorialTemplates.h"

#include "framework/ResourceManager.h"
#include "level/tutorials/HintTutorials.h"
#include "level/tutorials/StepTutorials.h"
#include "level/tutorials/TextTutorials.h"

namespace Corvane::Content {
namespace {

// No parameter mentions Tutorial, so each call has to name it. The builder needs no capture,
// because the class is fixed at compile time.
template <class Tutorial> void Register(const std::string& name) {
    ResourceManager::RegisterTemplate(name, [](SceneObject& root) { root.AddComponent<Tutorial>(); });
}

}  // namespace

void RegisterTutorialTemplates() {
    Register<Tutorial01>("Tutorial01");
    Register<Tutorial02>("Tutorial02");
    Register<Tutorial03>("Tutorial03");
    Register<Tutorial05>("Tutorial05");
    Register<Tutorial07>("Tutorial07");
    Register<Tutorial25>("Tutorial25");
    Register<Tutorial26>("Tutorial26");
    Register<Tutorial36>("Tutorial36");
}

}  // namespace Corvane::Content
