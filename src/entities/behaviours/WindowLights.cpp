/*
 * Treats the windows as a ring in which the lit ones form one unbroken run: _firstLit is where the
 * run starts and _lit is its length.
 */
#include "entities/behaviours/WindowLights.h"

#include "engine/render/MeshRenderer.h"
#include "framework/ResourceManager.h"

namespace Corvane::Behaviours::Entities {

bool WindowLights::Gather(SceneObject& building) {
    const SceneObject* holder = building.Find("Windows");
    if (holder && _windows.empty()) _windows = holder->GetComponentsInChildren<MeshRenderer>();
    return holder != nullptr;
}

void WindowLights::LightOne() {
    // With 5 windows, _firstLit 3 and _lit 2, windows 3 and 4 are lit, so the next is (3 + 2) % 5
    // = 0.
    if (_lit < Count()) Paint((_firstLit + _lit++) % Count(), true);
}

void WindowLights::DarkenOne() {
    if (_lit == 0) return;
    Paint(_firstLit, false);
    _firstLit = (_firstLit + 1) % Count();
    --_lit;
}

void WindowLights::SetAll(bool lit) {
    for (int index = 0; index < Count(); ++index) Paint(index, lit);
    _lit = lit ? Count() : 0;
}

void WindowLights::Paint(int index, bool lit) const {
    _windows[static_cast<std::size_t>(index)]->sharedMaterial =
        ResourceManager::LoadMaterial(lit ? "WindowsLit" : "WindowsDark");
}

}  // namespace Corvane::Behaviours::Entities
