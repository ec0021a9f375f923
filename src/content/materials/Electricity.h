#pragma once

namespace Corvane::Content {

// The materials and meshes of the power overlay, the wires and the pulses.
void RegisterElectricity();

}  // namespace Corvane::Content
