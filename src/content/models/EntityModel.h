#pragma once

#include "content/models/ModelBuilder.h"

#include <optional>
#include <span>
#include <string_view>

namespace Corvane::Content {

// A pane on a wall; at yaw 0 it faces -Z.
struct Window {
    Placement place;
    float width;
    float height;
};

struct Waterfall {
    Vec3 lip;
    Vec3 foot;
    float width;
};

// The look of one kind of entity, with the points on it that the game needs. The origin is the middle of its cell.
struct EntityModel {
    ModelBuilder body;
    std::vector<Window> windows;   // In the order in which they light.
    std::vector<Vec3> sidePoints;  // Where wires from north, east, south and west end...
    std::vector<Vec3> linePoints;  // ...or, on a tower, the wires that it carries along its Z axis.
    ModelBuilder rotor;            // Turns about its Z axis...
    Placement hub;                 // ...here.
    std::optional<Waterfall> waterfall;
    float iconHeight = 1;

    void SetSidePoints(float halfWidth, float halfDepth, float height);
    // Buildings are drawn larger than life, so that they stand out from the scenery when the whole board is in view.
    EntityModel Enlarged(float factor) const;
    // Everything in one piece, with the windows lit.
    ModelBuilder Assembled() const;
};

// A square of side 1 that faces -Z.
ModelBuilder WindowPane(Color color);

EntityModel HydroPlantModel();
EntityModel WindPlantModel();
EntityModel SolarPlantModel();
EntityModel CottageModel();
EntityModel TownHouseModel();
EntityModel ApartmentBlockModel();
EntityModel WoodenPoleModel();
EntityModel SteelMastModel();
EntityModel LatticePylonModel();
EntityModel TransformerModel();
EntityModel InterconnectorModel();
EntityModel SmallForestModel();
EntityModel MediumForestModel();
EntityModel LargeForestModel();
EntityModel SmallMountainModel();
EntityModel MediumMountainModel();
EntityModel LargeMountainModel();

struct NamedModel {
    std::string_view name;  // Of its template.
    EntityModel (*build)();
};

std::span<const NamedModel> EntityModels();

}  // namespace Corvane::Content
