/*
 * Draws one entity's share of the overlay, with the shapes chosen by its base type: a plant gets a
 * coloured tile, a consumer a ring with a disc that fills it, a tower a tile, a disc and two
 * bands. `Activate` sets the slot up, `Update` refreshes it from the simulation, and `Reset`
 * empties it for the next entity. `kind` selects the branch and vouches for the downcasts of
 * `entity`. The last reading is kept in `drawn`, so consumers and towers touch their meshes only
 * when something has changed.
 */
#include "presentation/power/PowerViz.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"
#include "messages/ModuleRefs.h"
#include "presentation/power/PowerColors.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

namespace Corvane {
namespace {

using namespace PowerColors;

constexpr float CONSUMER_OUTLINE_MIN = 1;
constexpr float CONSUMER_OUTLINE_MAX = 1.5f;
constexpr float CABLE_OUTLINE_MIN = 0.4333f;
constexpr float CABLE_OUTLINE_MAX = 0.8f;
constexpr std::array powerLineThickness{0.1667f, 0.3336f, 0.5f};

std::size_t GetSizeIndex(const IGameEntityDefinition& record) {
    // An index into `powerLineThickness`; whatever is neither large nor medium counts as small.
    return record.HasType(EntityType::LARGE) ? 2 : record.HasType(EntityType::MEDIUM) ? 1 : 0;
}

float BySize(const IGameEntityDefinition& record, float small, float large) {
    // Indices 0, 1 and 2 become 0, 0.5 and 1, so a medium consumer's ring measures 1.25, halfway
    // between 1 and 1.5.
    return Lerp(small, large, static_cast<float>(GetSizeIndex(record)) * 0.5f);
}

float Fill(float current, float most) {
    // A capacity or demand of zero gives an empty shape instead of a division by zero, and an
    // overload stops at full size.
    return most > 0 ? Clamp01(current / most) : 0;
}

// A tower whose links were all recorded at their other ends measures nothing, but must not look like a gap in the line.
float CurrentThrough(const CableBehaviour& tower) {
    if (tower.GetCircuitElement()) return tower.GetCurrent();
    float strongest = 0;
    // The strongest link and not the sum, since current that enters by one link and leaves by
    // another would count twice.
    for (const CircuitElement* link : tower.Modules()->simulator->GetCircuit().GetElements(tower.Data().VirtualCoord()))
        strongest = std::max(strongest, link->CurrentAbs());
    return strongest;
}

}  // namespace

PowerViz::PowerViz(std::string name, SceneObject& root)
    : parent(root.AddChild(std::move(name))), outline("Outline", parent, "VertexColorAlpha2650"),
      power("Power", parent, "VertexColorAlpha2700"),
      powerLine("PowerLine", parent, "VertexColorAlpha2700", POWER_ACTIVE),
      powerCapacity("PowerCapacity", parent, "VertexColorAlpha2600", OUTLINE_OFF),
      tile("Tile", parent, "VertexColorAlpha2550"), outlineDisc(FlatShape::CreateDisc()),
      powerDisc(FlatShape::CreateDisc()),
      quad(MeshUtils::CreatePlane(1, 1, 1, 1, Orientation::Horizontal, {0.5f, 0, 0.5f})) {
    // `Reset` takes an inactive parent to mean an empty slot.
    parent.SetActive(false);
    quad->name = "Quad";
    quad->MarkDynamic();
    // Painting alters the mesh itself, so each slot owns its quad and discs.
    MeshUtils::SetVertexColors(*quad, TILE_INACTIVE);
    MeshUtils::SetVertexColors(*outlineDisc, OUTLINE_OFF);
}

void PowerViz::Activate(ICircuitEntityBehaviour& shown) {
    // The slot may still show another entity, or this one from before.
    Reset();
    entity = shown;
    kind = shown.Data().BaseType();
    if (kind == EntityType::PRODUCER) {
        tile.Show(quad);
        // Stands until the first update brings a frequency.
        tile.Paint(TILE_BROKEN);
    } else if (kind == EntityType::CONSUMER) {
        ActivateConsumer();
    } else if (kind == EntityType::CABLE) {
        ActivateCable();
    }
    // Read only here, so an entity that moves has to be activated again.
    parent.SetPosition(shown.Object().Position());
    parent.SetActive(true);
}

void PowerViz::ActivateConsumer() {
    outlineSize = BySize(entity->Data(), CONSUMER_OUTLINE_MIN, CONSUMER_OUTLINE_MAX);
    outline.Show(ResourceManager::LoadMesh("DottedLine"));
    outline.SetDiameter(outlineSize);
    // Drawn one after the other, and not in among the towers' discs, all rings share a draw call.
    outline.GetRenderer().sortingOrder = 1;
    power.Show(powerDisc);
    power.Paint(POWER_ACTIVE);
    UpdateConsumer(static_cast<IConsumer&>(*entity));
}

void PowerViz::ActivateCable() {
    outlineSize = BySize(entity->Data(), CABLE_OUTLINE_MIN, CABLE_OUTLINE_MAX);
    // Set before `SetSignature`, which sizes both bands by it.
    bandWidth = powerLineThickness[GetSizeIndex(entity->Data())];
    tile.Show(quad);
    outline.Show(outlineDisc);
    outline.SetDiameter(outlineSize);
    outline.GetRenderer().sortingOrder = 0;
    power.Show(powerDisc);
    SetSignature(PowerBand::GetNeighbourSignature(*entity));
}

void PowerViz::Reset() {
    if (!parent.ActiveSelf()) return;
    parent.SetActive(false);
    for (FlatShape* shape : std::initializer_list<FlatShape*>{&outline, &power, &powerLine, &powerCapacity, &tile})
        shape->Hide();
    // Hiding kept the quad in the filter, so it can be repainted for a later tower, which may
    // follow a plant here. A tile that was never shown has no mesh, and the call does nothing.
    tile.Paint(TILE_INACTIVE);
    entity = nullptr;
    kind = {};
    // Forgotten so that the next entity's first reading is drawn even if it equals this one's
    // last.
    drawn.reset();
}

void PowerViz::SetSignature(int signature) {
    powerCapacity.SetSignature(signature);
    // The capacity band keeps its full width; only the power line inside it varies with the load.
    powerCapacity.SetWidth(bandWidth);
    powerLine.SetSignature(signature);
    // The new mesh has not been given its width yet, and an unchanged reading would make
    // `UpdateCable` return early.
    drawn.reset();
    UpdateCable(static_cast<CableBehaviour&>(*entity));
}

void PowerViz::Update(const CircuitMonitor& circuits) {
    if (kind == EntityType::PRODUCER) {
        UpdateProducer(circuits);
    } else if (kind == EntityType::CONSUMER) {
        UpdateConsumer(static_cast<IConsumer&>(*entity));
    } else if (kind == EntityType::CABLE) {
        UpdateCable(static_cast<CableBehaviour&>(*entity));
    }
}

void PowerViz::UpdateProducer(const CircuitMonitor& circuits) {
    const auto circuit = circuits.GetCircuit(entity);
    // A plant without a circuit is coloured as if at 0 Hz.
    tile.Paint(TileAtHz(circuit ? circuit->Hz : 0));
}

void PowerViz::UpdateConsumer(const IConsumer& house) {
    const CircuitElement* load = house.GetCircuitElement();
    const float fill = load ? Fill(load->CurrentAbs(), house.Data().Consumption()) : 0;
    // A consumer that draws 3 of the 4 it needs, with a ring of 1.25, gets a disc of 0.9375.
    if (Take({fill})) power.SetDiameter(fill * outlineSize);
}

void PowerViz::UpdateCable(const CableBehaviour& tower) {
    const float fill = Fill(CurrentThrough(tower), tower.Data().maxCapacity);
    // Tension is part of the reading because the colours can change while the fill stays the same.
    if (!Take({fill, tower.Tension()})) return;
    const Color32 color = PowerAtTension(tower.Tension());
    tile.Paint(TileAtTension(tower.Tension()));
    powerLine.SetWidth(fill * bandWidth);
    powerLine.Paint(color);
    power.SetDiameter(fill * outlineSize);
    power.Paint(color);
}

bool PowerViz::Take(Reading reading) {
    // Stores the new reading and compares the old one with it. An empty `drawn` differs from every
    // reading, so the first always counts as a change.
    return std::exchange(drawn, reading) != reading;
}

}  // namespace Corvane
