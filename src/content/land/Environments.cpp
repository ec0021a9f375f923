/*
 * Registers a template for each land text; its builder parses the text and hangs three renderers
 * under the root, which all bake from one shared model. Parsing happens when the builder runs,
 * shaping only when the first piece is baked.
 */
#include "content/land/Environments.h"

#include "content/land/LandModel.h"
#include "content/models/Baking.h"
#include "engine/platform/Resources.h"
#include "framework/ResourceManager.h"

#include <optional>

namespace Corvane::Content {

using namespace Engine;

namespace {

// Shapes the land for whichever of its pieces is drawn first, and goes when the last has been baked.
class LazyLand {
public:
    explicit LazyLand(LandMap map) : map(std::move(map)) {}

    const LandModel& Model() {
        // The model is kept, so all three pieces come from a single Build and fit each other.
        if (!model) model = LandModel::Build(map);
        return *model;
    }

private:
    LandMap map;
    std::optional<LandModel> model;
};

}  // namespace

void AddLand(SceneObject& root, LandMap map) {
    const auto land = std::make_shared<LazyLand>(std::move(map));
    const auto add = [&](const char* name, ModelBuilder LandModel::*piece, MaterialPtr material) -> MeshRenderer& {
        // Each closure owns a share of the land, which therefore outlives this function.
        const auto bake = [land, piece] { return Bake(land->Model().*piece); };
        return LazyMeshRenderer::Attach(root.AddChild(name), bake, std::move(material));
    };
    add("Turf", &LandModel::ground, PaintedMaterial()).shadowCastingMode = ShadowCastingMode::Off;
    add("Scenery", &LandModel::scenery, PaintedMaterial());
    add("Water", &LandModel::water, Material::Water());
}

void RegisterEnvironments() {
    for (TextAsset& file : Resources::LoadAllTexts("Lands")) {
        // Only the text is moved out, so file.name can still be read below. A faulty text throws
        // LandError when the builder runs, not here.
        const auto build = [text = std::move(file.text)](SceneObject& root) { AddLand(root, LandMap::Parse(text)); };
        Managers::ResourceManager::RegisterTemplate("environment_" + file.name, build);
    }
}

}  // namespace Corvane::Content
