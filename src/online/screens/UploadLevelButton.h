#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// What follows a won play-test: the offer to publish the level, and afterwards the ways to pass its link on.
class UploadLevelButton : public Component {
public:
    // Offers the upload afresh.
    void Reset();
    void Upload();

    Ref<Button> uploadButton;
    Ref<Text> buttonText;
    Ref<Text> title;
    Ref<Text> description;
    Ref<SceneObject> showOnComplete;
    Ref<Button> copyButton;
    Ref<Button> shareButton;

private:
    void OnStart() override;
    void OnAnswer(bool success, const std::string& link);
    void Say(int titleText, int descriptionText) const;
    void Share() const;

    std::string url;
    int offer = 0;  // Counts the resets, so that a late answer is not taken for that of a newer level.
};

}  // namespace Corvane
