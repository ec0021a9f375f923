/*
 * Turns short names into paths under fixed folders and fetches what lies there. Meshes, materials
 * and sprites go through the three caches in Caches, which PerRun hands out, so the static methods
 * share one set of them. Levels, data and templates bypass the caches and are asked of Resources
 * on each call. RegisterTemplate and LoadTemplate meet only through the path they both build.
 */
#include "framework/ResourceManager.h"

#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PerRun.h"
#include "framework/ResourceCache.h"

namespace Corvane::Managers {

using namespace Engine;

namespace {

constexpr std::string_view levelFolder = "Levels/";
constexpr std::string_view dataFolder = "Data/";
constexpr std::string_view templateFolder = "Prefabs/";

// Adds no slash of its own, so each folder constant has to end in one: "Data/" and "a" give
// "Data/a".
std::string PathIn(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name);
}

SpritePtr BuildOrReadSprite(std::string_view path) {
    if (SpritePtr built = Resources::Load<Sprite>(path)) return built;
    std::optional<TextAsset> drawing = Resources::LoadText(path);
    return drawing ? Sprite::FromSvg(std::move(drawing->name), std::move(drawing->text)) : nullptr;
}

struct Caches {
    ResourceCache<Mesh> meshCache{"Meshes/", &Resources::Load<Mesh>};
    ResourceCache<Material> materialCache{"Materials/", &Resources::Load<Material>};
    ResourceCache<Sprite> spriteCache{"Sprites/", &BuildOrReadSprite};
};

}  // namespace

MeshPtr ResourceManager::LoadMesh(std::string_view name) {
    return PerRun<Caches>().meshCache.Get(name);
}

MaterialPtr ResourceManager::LoadMaterial(std::string_view name) {
    return PerRun<Caches>().materialCache.Get(name);
}

SpritePtr ResourceManager::LoadSprite(std::string_view name) {
    return PerRun<Caches>().spriteCache.Get(name);
}

void ResourceManager::UnloadSprite(const Sprite& sprite) {
    // Looks the sprite up by the name it carries, not by the name it was loaded with. The key is a
    // copy, so it stays valid even if the removal frees the sprite.
    PerRun<Caches>().spriteCache.Remove(std::string(sprite.name));
}

std::optional<TextAsset> ResourceManager::LoadLevel(std::string_view name) {
    return Resources::LoadText(PathIn(levelFolder, name));
}

std::vector<TextAsset> ResourceManager::GetLevels() {
    return Resources::LoadAllTexts(levelFolder);
}

std::optional<TextAsset> ResourceManager::LoadData(std::string_view name) {
    return Resources::LoadText(PathIn(dataFolder, name));
}

Template ResourceManager::LoadTemplate(std::string_view name) {
    const auto recipe = Resources::Load<Template>(PathIn(templateFolder, name));
    return recipe ? std::move(*recipe) : Template{};
}

void ResourceManager::RegisterTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
    const Template recipe{name, std::move(build)};
    // The function keeps its own copy of the recipe and returns a new copy on each call, so a
    // caller may alter what it gets.
    Resources::Register<Template>(PathIn(templateFolder, name), [recipe] { return recipe; });
}

}  // namespace Corvane::Managers
