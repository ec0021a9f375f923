#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// The parts of one level's button in the grid menu.
class LoadLevelButton : public Component {
public:
    struct StarImage {
        Ref<Image> active;
        Ref<Image> inactive;
    };

    void ShowLocked(bool locked) const {
        activeButton->SetActive(!locked);
        lockedButton->SetActive(locked);
    }

    Ref<Button> button;
    Ref<Text> levelNumber;
    std::vector<StarImage> scoreImages;
    std::string levelName;
    Ref<SceneObject> activeButton;
    Ref<SceneObject> lockedButton;
};

}  // namespace Corvane
