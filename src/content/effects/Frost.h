#pragma once

#include "engine/render/Forward.h"

namespace Corvane::Content {

// Mist and ferns of ice that grow inwards from the edge of a pane, which spans -5 to 5 in X and Z. Its middle is clear.
Engine::MeshPtr FrostMesh();

}  // namespace Corvane::Content
