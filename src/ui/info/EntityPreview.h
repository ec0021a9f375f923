#pragma once

#include "engine/canvas/Forward.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// The picture and the name of the selected entity. Panels may share one: it stays until each Show has had its Hide.
class EntityPreview : public Component {
public:
    void SetSprite(SpritePtr sprite);
    void SetSprite(std::string_view spriteName);
    // Sets both picture and name.
    void Describe(const IGameEntityDefinition& entity);

    void Show();
    void Hide();

    Ref<Image> thumb;
    Ref<Text> entityTitle;
    SpritePtr defaultSprite;  // For a scene to keep; a missing picture leaves the frame empty.

private:
    int showCounter = 0;
};

}  // namespace Corvane
