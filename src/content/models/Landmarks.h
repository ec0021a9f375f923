#pragma once

#include "content/models/ModelBuilder.h"

// Small signs of life for the lands.
namespace Corvane::Content {

ModelBuilder LighthouseModel();
ModelBuilder SailingBoatModel();
ModelBuilder SheepModel();
// It runs along X, and its deck lies just under the fields, so that what is drawn on them shows on it too.
ModelBuilder BridgeModel(Color deck, Color stone);

}  // namespace Corvane::Content
