/*
 * Scales finished entity models, merges them into one piece, and lists the builders by template
 * name.
 */
#include "content/models/EntityModel.h"

namespace Corvane::Content {

void EntityModel::SetSidePoints(float halfWidth, float halfDepth, float height) {
    // North is +Z and east +X. The order must match the one promised for sidePoints.
    sidePoints = {{0, height, halfDepth}, {halfWidth, height, 0}, {0, height, -halfDepth}, {-halfWidth, height, 0}};
}

EntityModel EntityModel::Enlarged(float factor) const {
    EntityModel large = *this;
    // Emptied first because Add appends; otherwise the enlarged parts would join the copied ones
    // of the old size.
    large.body = large.rotor = {};
    large.body.Add(body, {.scale = factor});
    large.rotor.Add(rotor, {.scale = factor});
    for (Window& window : large.windows) {
        window.place.position *= factor;
        window.width *= factor;
        window.height *= factor;
    }
    for (Vec3& point : large.sidePoints) point *= factor;
    for (Vec3& point : large.linePoints) point *= factor;
    if (waterfall) large.waterfall = {waterfall->lip * factor, waterfall->foot * factor, waterfall->width * factor};
    // Only the hub's position grows. The rotor's own geometry is already enlarged, and scaling the
    // hub as well would enlarge it twice in Assembled.
    large.hub.position *= factor;
    large.iconHeight *= factor;
    return large;
}

ModelBuilder EntityModel::Assembled() const {
    ModelBuilder whole = body;
    // The rotor is modelled around its own origin, and the hub's placement moves it to where it
    // turns.
    whole.Add(rotor, hub);
    for (const Window& window : windows) {
        const float x = window.width / 2, y = window.height / 2;
        ModelBuilder pane;
        // Same corner order as in WindowPane, on which the side that the pane faces depends.
        pane.Quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, Paints::windowLit);
        whole.Add(pane, window.place);
    }
    return whole;
}

ModelBuilder WindowPane(Color color) {
    ModelBuilder pane;
    pane.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, color);
    return pane;
}

std::span<const NamedModel> EntityModels() {
    // Static, so that the returned span stays valid after the call. The table holds function
    // pointers, and no model is built until a caller runs one.
    static constexpr NamedModel models[] = {
        {"HydroPlant", HydroPlantModel},         {"WindPlant", WindPlantModel},
        {"SolarPlant", SolarPlantModel},         {"HouseSmall", CottageModel},
        {"HouseMedium", TownHouseModel},         {"HouseLarge", ApartmentBlockModel},
        {"TowerSmall", WoodenPoleModel},         {"TowerMedium", SteelMastModel},
        {"TowerLarge", LatticePylonModel},       {"Transformer", TransformerModel},
        {"Interconnector", InterconnectorModel}, {"ForestSmall", SmallForestModel},
        {"ForestMedium", MediumForestModel},     {"ForestLarge", LargeForestModel},
        {"MountainSmall", SmallMountainModel},   {"MountainMedium", MediumMountainModel},
        {"MountainLarge", LargeMountainModel},
    };
    return models;
}

}  // namespace Corvane::Content
