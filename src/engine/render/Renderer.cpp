/*
 * Keeps the list of enabled renderers, adding and removing in constant time.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Listed() {
    return PerRun<std::vector<Renderer*>>();
}

}  // namespace

std::span<Renderer* const> Renderer::All() {
    return Listed();
}

void Renderer::OnEnable() {
    slot = Listed().size();
    Listed().push_back(this);
}

void Renderer::OnDisable() {
    auto& listed = Listed();
    // The last entry fills the gap and learns its new slot, which also works when this is the
    // last.
    listed[slot] = listed.back();
    listed[slot]->slot = slot;
    listed.pop_back();
}

}  // namespace Engine
