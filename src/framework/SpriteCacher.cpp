/*
 * Indexes the listed sprites by name when the component is created, and answers static lookups
 * through the instance kept in PerRun. Sprites added to the list after OnCreate are not found.
 */
#include "framework/SpriteCacher.h"

#include "engine/render/Sprite.h"
#include "engine/scene/PerRun.h"

#include <stdexcept>

namespace Corvane::UI {

using namespace Engine;

SpritePtr SpriteCacher::GetSprite(std::string_view spriteName) {
    const SpriteCacher* instance = PerRun<Ref<SpriteCacher>>();
    if (!instance) return {};
    const auto found = instance->_sprites.find(spriteName);
    return found == instance->_sprites.end() ? nullptr : found->second;
}

void SpriteCacher::Get(std::string_view spriteName, const std::function<void(SpritePtr)>& callback) {
    // Runs the callback before returning, with null too when nothing is found.
    callback(GetSprite(spriteName));
}

void SpriteCacher::OnCreate() {
    PerRun<Ref<SpriteCacher>>() = this;
    for (const SpritePtr& sprite : sprites) {
        // emplace keeps the first entry and reports false for a repeated name.
        if (!_sprites.emplace(sprite->name, sprite).second) {
            throw std::invalid_argument("Two sprites are named " + sprite->name);
        }
    }
}

}  // namespace Corvane::UI
