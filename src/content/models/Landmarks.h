#pragma once

#include "content/models/ModelBuilder.h"

// Small signs of life for the lands.
namespace Corvane::Content {

ModelBuilder LighthouseModel();
ModelBuilder SailingBoatModel();
ModelBuilder SheepModel();

}  // namespace Corvane::Content
