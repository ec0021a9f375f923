#pragma once

#include "engine/platform/TextAsset.h"
#include "engine/render/Forward.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Corvane::Managers {

// The game's way to its built-in content. What is missing comes back empty, without a word.
//
// Meshes, materials and sprites are made once a run and shared: to change one is to change it for everybody. Texts
// and templates are values, which go when their last holder does.
class ResourceManager {
public:
    static Engine::MeshPtr LoadMesh(std::string_view name);
    static Engine::MaterialPtr LoadMaterial(std::string_view name);
    // A registered builder, or else the drawing assets/Sprites/<name>.svg.
    static Engine::SpritePtr LoadSprite(std::string_view name);
    static void UnloadSprite(const Engine::Sprite& sprite);

    static std::optional<Engine::TextAsset> LoadLevel(std::string_view name);
    static std::vector<Engine::TextAsset> GetLevels();
    static std::optional<Engine::TextAsset> LoadData(std::string_view name);

    static Engine::Template LoadTemplate(std::string_view name);
    static void RegisterTemplate(const std::string& name, std::function<void(Engine::SceneObject&)> build);
};

}  // namespace Corvane::Managers
