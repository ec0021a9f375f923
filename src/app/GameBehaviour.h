#pragma once

#include "engine/scene/Component.h"
#include "messages/ModuleRefs.h"
#include "messages/StartupMessages.h"

namespace Corvane {
class FacebookTovara;
}

namespace Corvane::Behaviours {

// Starts the game and keeps it going. It makes every manager, loads the other scenes, hands out the registry, shows
// the menu, and from then on runs the rules once a frame.
class GameBehaviour : public Component {
public:
    ~GameBehaviour() override;

    // None until the first scene is loaded.
    static GameBehaviour* Instance();

    // Starts the online services, which must not exist before the player has approved the privacy terms.
    void AcivatePrivacy();
    bool IsSystemReady() const { return systemReady; }

    ModuleRefs modules;
    bool opensOnMenu = true;
    // As it was stored at start.
    bool DidApprovePrivacy = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;

private:
    void OnDefaultDataLoaded(const NDefaultDataLoaded& msg);
    void OnAllScenesLoaded(const NAllScenesLoaded& msg);
    void OnGetModules(QGetModules& query);
    void MakeManagers();
    void SignIn();
    void SetupAdsManager();

    // A manager that lives as long as the boot component.
    template <class T, class... Args> T* Make(Args&&... args) {
        auto manager = std::make_shared<T>(std::forward<Args>(args)...);
        managers.push_back(manager);
        return manager.get();
    }

    std::vector<std::shared_ptr<void>> managers;
    AudioHooks* audioHooks = nullptr;
    FacebookTovara* facebookTovara = nullptr;
    bool systemReady = false;
};

}  // namespace Corvane::Behaviours
