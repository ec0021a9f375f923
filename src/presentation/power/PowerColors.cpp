#include "presentation/power/PowerColors.h"

#include "framework/geometry/GradientUtil.h"
#include "simulation/HzMonitor.h"

namespace Corvane::PowerColors {
namespace {

Gradient TensionGradient(Color32 active, Color32 pressured, Color32 broken) {
    return GradientUtil::Create().SetColor(active, 0).SetColor(pressured, 0.5f).SetColor(broken, 1).gradient();
}

const Gradient tileGradient = TensionGradient(TILE_ACTIVE, TILE_PRESSURED, TILE_BROKEN);
const Gradient powerGradient = TensionGradient(POWER_ACTIVE, POWER_PRESSURED, POWER_BROKEN);

}  // namespace

// The score goes by the same test, so the tile never disagrees with it at the edge of the band.
Color32 TileAtHz(float hz) {
    return HzMonitor::GetStatus(hz) == HzBalanceStatus::Balanced ? TILE_ACTIVE : TILE_BROKEN;
}

Color32 TileAtTension(float tension) {
    return tileGradient.Evaluate(tension);
}

Color32 PowerAtTension(float tension) {
    return powerGradient.Evaluate(tension);
}

}  // namespace Corvane::PowerColors
