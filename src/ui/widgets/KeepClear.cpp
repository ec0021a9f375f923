/*
 * Each component enters itself in one list per run when it is enabled and leaves when it is
 * disabled. All() is a view into that list, so do not keep it across an enabling or disabling.
 */
#include "ui/widgets/KeepClear.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/scene/PerRun.h"

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

std::vector<const KeepClear*>& Active() {
    return PerRun<std::vector<const KeepClear*>>();
}

}  // namespace

std::span<const KeepClear* const> KeepClear::All() {
    return Active();
}

bool KeepClear::IsShown() const {
    return canvas && canvas->IsShown();
}

Rect KeepClear::ScreenRect() const {
    return EventSystem::ScreenRectOf(GetRect());
}

void KeepClear::OnEnable() {
    canvas = Object().GetComponentInParent<Canvas>();
    Active().push_back(this);
}

void KeepClear::OnDisable() {
    std::erase(Active(), this);
}

}  // namespace Corvane
