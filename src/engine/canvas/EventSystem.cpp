/*
 * Answers what lies under a screen point, keeps the selected object and picks the input module
 * that runs each frame. Enabled raycasters add themselves to state shared by the run, and HitAt
 * weighs their hits against those of the canvases. The selection lives in that same state, while
 * the current module belongs to the component.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventHandlers.h"
#include "engine/render/Camera.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

struct EventState {
    std::vector<Raycaster*> raycasters;
    std::vector<RaycastResult> hits;
    Ref<SceneObject> selected;
};

// Whether a hit beats the best one so far. The greater camera depth wins; at equal depth only a
// hit that carries a module can be displaced, and only by a nearer one. Once the other has an
// object, both need a camera.
bool Covers(const RaycastResult& hit, const RaycastResult& other) {
    if (!other.object) return true;
    if (hit.camera->depth != other.camera->depth) return hit.camera->depth > other.camera->depth;
    return other.module && hit.distance < other.distance;
}

Vec3 OnScreen(const RectTransform& rect, Vec3 worldPoint) {
    const Canvas* canvas = rect.Object().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Without an event camera the world position is taken as pixels already.
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

}  // namespace

void Raycaster::OnEnable() {
    PerRun<EventState>().raycasters.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(PerRun<EventState>().raycasters, this);
}

RaycastResult EventSystem::HitAt(Vec2 screenPoint) {
    // A hit on a screen canvas ends the search before any raycaster is asked.
    if (RaycastResult onScreen = Canvas::HitAt(screenPoint, CanvasSpace::Screen); onScreen.object) return onScreen;

    RaycastResult first = Canvas::HitAt(screenPoint, CanvasSpace::World);
    EventState& state = PerRun<EventState>();
    PointerEventData pointer;
    pointer.position = screenPoint;
    for (Raycaster* raycaster : state.raycasters) {
        const Camera* camera = raycaster->EventCamera();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // The list is shared by the raycasters and they append to it, so it must be emptied before
        // each one for front() to be its own nearest hit.
        state.hits.clear();
        raycaster->Raycast(pointer, state.hits);
        if (!state.hits.empty() && Covers(state.hits.front(), first)) first = state.hits.front();
    }
    return first;
}

Vec2 EventSystem::ScreenPointOf(const RectTransform& rect) {
    return OnScreen(rect, rect.WorldCenter());
}

Rect EventSystem::ScreenRectOf(const RectTransform& rect) {
    Bounds around;
    // A rectangle that is turned or seen at an angle need not have its extremes at two fixed
    // corners, so all corners count.
    for (const Vec3& corner : rect.WorldCorners()) around.Include(OnScreen(rect, corner));
    return {around.min, around.max};
}

SceneObject* EventSystem::Selected() {
    return PerRun<EventState>().selected;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* previous = Selected();
    if (previous == object) return;
    // Stored before the events go out, so a handler that asks for the selection gets the new
    // object.
    PerRun<EventState>().selected = object;
    EventData data;
    Deliver(previous, &DeselectHandler::OnDeselect, data);
    Deliver(object, &SelectHandler::OnSelect, data);
}

void EventSystem::OnInput() {
    InputModule* firstSupported = nullptr;
    InputModule* firstWilling = nullptr;
    for (const auto& component : Object().Components()) {
        auto* module = dynamic_cast<InputModule*>(component.get());
        if (!module || !module->IsActiveAndEnabled()) continue;
        // Runs for modules that are not chosen too, before they are asked whether they want to
        // take over.
        module->UpdateModule();
        if (!module->IsSupported()) continue;
        if (!firstSupported) firstSupported = module;
        if (!firstWilling && module->ShouldActivate()) firstWilling = module;
    }

    // A willing module takes over at once. Otherwise the current one stays while it is running,
    // and the first supported one, or none, replaces it after that.
    if (firstWilling) {
        SwitchTo(firstWilling);
    } else if (!current || !current->IsActiveAndEnabled()) {
        SwitchTo(firstSupported);
    }
    if (current) current->Process();
}

void EventSystem::SwitchTo(InputModule* module) {
    if (current == module) return;
    if (current) current->Deactivate();
    current = module;
    if (current) current->Activate();
}

}  // namespace Engine
