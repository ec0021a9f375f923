#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

#include <map>

namespace Corvane::UI {

// Finds the interface's icons and the entities' thumbnails by name. The scene has one and fills its list.
class SpriteCacher : public Engine::Component {
public:
    // None for an unknown name, and while there is no cache.
    static Engine::SpritePtr GetSprite(std::string_view spriteName);
    static void Get(std::string_view spriteName, const std::function<void(Engine::SpritePtr)>& callback);

    std::vector<Engine::SpritePtr> sprites;

private:
    void OnCreate() override;

    std::map<std::string, Engine::SpritePtr, std::less<>> _sprites;
};

}  // namespace Corvane::UI
