/*
 * Dresses a pooled scene object as the entity of a record. The record's type, stripped of its
 * role, picks a kind factory, which attaches the behaviour, hands it the record and resets the
 * footprint. The shared steps then set the layer, turn the footprint, fit colliders and turn the
 * object. The reset has to precede the turn, because the turn changes the record's tiles in place.
 */
#include "entities/EntityFactory.h"

#include "engine/physics/BoxCollider.h"
#include "entities/MapRects.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/ConsumerBehaviour.h"
#include "entities/behaviours/DecorBehaviour.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "entities/behaviours/TransformerBehaviour.h"
#include "framework/Layers.h"
#include "simulation/Direction.h"

namespace Corvane::Managers {

namespace {

// A pooled object must not carry the stress of its earlier life.
void RenewTension(IGameEntityBehaviour&) {}
// KindFactory picks the overload by its Behaviour type, so a kind with no closer match reaches the
// empty version above.
void RenewTension(CableBehaviour& cable) {
    cable.SetLoadTension(std::make_shared<ValueTension>());
}
void RenewTension(ProducerBehaviour& plant) {
    plant.SetProductionTension(std::make_shared<ValueTension>());
}

template <class Behaviour, class Definition> class KindFactory final : public IEntityFactory {
public:
    IGameEntityBehaviour* CreateInstance(SceneObject& go, const std::shared_ptr<IGameEntityDefinition>& def) override {
        auto record = std::dynamic_pointer_cast<Definition>(def);
        // Checked before the component is added, so a record of the wrong class leaves the object
        // as it was.
        if (!record) return nullptr;
        auto& behaviour = go.GetOrAddComponent<Behaviour>();
        behaviour.SetData(std::move(record));
        RenewTension(behaviour);
        // `record` has been moved from, so `def` is used here. A record spawned before may hold
        // turned tiles, and fresh ones keep its rotation from being applied twice.
        def->SetTiles(MapRects::CopyFrom(def->Type()));
        return &behaviour;
    }
};

// An object always comes from its own type's pool, so the colliders of its first life fit every later one.
void FitColliders(SceneObject& go, EntityType type) {
    constexpr float height = 0.2f;
    if (go.GetComponent<BoxCollider>()) return;
    for (const Point tile : MapRects::Tiles(type)) {
        // Boxes stay unturned, since the object's own yaw turns them. Tile (-1, 1) gives a box
        // centred at x -1, z 1, reaching from height 0 to 0.2.
        go.AddComponent<BoxCollider>(Vec3{1, height, 1}, Vec3{tile.x, height / 2, tile.y});
    }
}

float YawOf(int rotation) {
    return rotation > 0 && rotation < Direction::count ? Direction::Yaw(rotation) : 0;
}

}  // namespace

EntityFactory::EntityFactory(ModuleRefs* modules) : modules(modules) {
    setups[EntityType::CABLE] = std::make_unique<KindFactory<CableBehaviour, CableDefinition>>();
    setups[EntityType::CONSUMER] = std::make_unique<KindFactory<ConsumerBehaviour, ConsumerDefinition>>();
    setups[EntityType::PRODUCER] = std::make_unique<KindFactory<ProducerBehaviour, ProducerDefinition>>();
    setups[EntityType::TRANSFORMER] = std::make_unique<KindFactory<TransformerBehaviour, TransformerDefinition>>();
    setups[EntityType::SWEDEN] = std::make_unique<KindFactory<SwedenBehaviour, SwedenDefinition>>();
    setups[EntityType::DECOR] = std::make_unique<KindFactory<DecorBehaviour, DecorDefinition>>();
}

IGameEntityBehaviour* EntityFactory::CreateInstance(const std::shared_ptr<IGameEntityDefinition>& definition,
                                                    SceneObject& go) {
    if (!definition) return nullptr;
    const auto setup = setups.find(EntityTypeHelper::WithoutRole(definition->BaseType()));
    // With no matching kind the steps below still run, and the null result tells the caller to
    // hand the object back.
    IGameEntityBehaviour* instance = setup == setups.end() ? nullptr : setup->second->CreateInstance(go, definition);
    if (instance) instance->SetModules(modules);

    go.layer = Layers::Entities;
    Points::Rotate(definition->Tiles(), 0, definition->Rotation());
    FitColliders(go, definition->Type());
    go.SetEulerAngles({0, YawOf(definition->Rotation()), 0});
    return instance;
}

}  // namespace Corvane::Managers
