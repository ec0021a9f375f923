// The session's gestures, and where on the screen they go.
#include "play/script/PlaySession.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/Layers.h"
#include "level/LevelManager.h"
#include "simulation/Grid.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/PointerHandler.h"

#include <fmt/core.h>

namespace Corvane::Play {
namespace {

constexpr int firstFinger = 0;
constexpr int secondFinger = 1;
// A tap spans 30 frames: Press runs 1, holding the finger down 3 more, Release 2, and the pause
// after it 30 - 4 - 2 = 24.
constexpr int framesPerTap = 30;
constexpr int framesDown = 4;

bool IsOnScreen(Vec2 point) {
    return Rect{{}, Screen::Size()}.Contains(point);
}

// An inactive object is skipped with its whole subtree. Comparing the bare name first saves
// building paths that cannot match. The slash in front of both paths makes names match whole:
// /Card/Start fits Menu/Card/Start but not Menu/BigCard/Start.
void CollectAt(const std::vector<SceneObject*>& objects, std::string_view path, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        if (!object->ActiveSelf()) continue;
        if (path.ends_with(object->name) && ('/' + object->Path()).ends_with(path)) found.push_back(object);
        CollectAt(object->Children(), path, found);
    }
}

// The active objects whose path ends like that.
std::vector<SceneObject*> ObjectsAt(const std::string& path) {
    std::vector<SceneObject*> found;
    CollectAt(Scenes::Roots(), path.starts_with('/') ? path : '/' + path, found);
    return found;
}

// Whatever has no RectTransform is seen through the deepest camera that draws its layer and has no
// render target. It is aimed at by the middle of its collider, or by its position when it has
// none. Without such a camera the point (-1, -1) makes Reach report it as off the screen.
Vec2 MiddleOf(const SceneObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) return EventSystem::ScreenPointOf(*rect);
    const auto* box = object.GetComponentInChildren<BoxCollider>();
    const Camera* topmost = nullptr;
    for (const Camera* camera : Camera::All())
        if (!camera->target && camera->cullingMask & LayerBit(object.layer))
            if (!topmost || camera->depth > topmost->depth) topmost = camera;
    if (!topmost) return {-1, -1};
    return topmost->WorldToScreenPoint(box ? box->WorldBounds().Center() : object.Position());
}

// The menu's own surface hands taps on to the map behind it.
const SceneObject* TouchedAt(Vec2 point, const SceneObject& wanted) {
    const SceneObject* hit = EventSystem::HitAt(point).object;
    return hit && hit->GetComponent<PointerHandler>() && wanted.layer == Layers::Map ? &wanted : hit;
}

// Where a finger reaches one of the objects at that path, or else why it does not.
std::optional<Vec2> Reach(const std::string& path, std::string& why) {
    // Stands when nothing matches or nothing is hit. Otherwise the last reason found is kept,
    // while the first object that can be touched ends the search.
    why = "is not there, or hidden";
    for (const SceneObject* object : ObjectsAt(path)) {
        const Vec2 point = MiddleOf(*object);
        const SceneObject* hit = TouchedAt(point, *object);
        if (!IsOnScreen(point))
            why = "is off the screen";
        else if (hit && hit->IsChildOf(*object))
            return point;
        else if (hit)
            why = "is hidden, or covered by " + hit->Path();
    }
    return {};
}

}  // namespace

// The point holds until the camera moves. A hit outside the interface layer is accepted, so a cell
// with something standing on it can still be tapped.
Vec2 PlaySession::PointOfCell(Point cell) const {
    const Level* level = Modules().level->CurrentLevel();
    if (!level) throw PlayFailure("no level is loaded");
    const Vec3 place = Modules().level->GetGrid()->ConvertRealCoordToWorldSpace(cell);
    const Vec2 point = Modules().touchCamera->Cam().WorldToScreenPoint(place);
    if (!IsOnScreen(point)) throw PlayFailure(fmt::format("cell {} {} is off the screen", cell.x, cell.y));
    if (const SceneObject* hit = EventSystem::HitAt(point).object; hit && hit->layer == uiLayer)
        throw PlayFailure(fmt::format("cell {} {} is under {}", cell.x, cell.y, hit->Path()));
    return point;
}

Vec2 PlaySession::PointOfUi(const std::string& path) const {
    std::string why;
    if (const auto point = Reach(path, why)) return *point;
    throw PlayFailure(path + ' ' + why);
}

bool PlaySession::CanTouch(const std::string& path) const {
    std::string why;
    return Reach(path, why).has_value();
}

void PlaySession::Press(Vec2 point) {
    // Remembering the point lets MoveTo start from it and Release lift there. The frame shows the
    // touch to the game before the next event is queued.
    InputQueue::Get().Press(firstFinger, finger = point);
    Frames();
}

void PlaySession::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = finger;
    // At least one step, so zero seconds still brings the finger to its goal in a single frame.
    // With a frame time of 0.02, 0.2 seconds make 10 steps, and the last of them lands on the
    // point itself.
    const int steps = std::max(RoundToInt(seconds / Host().frameTime), 1);
    for (int step = 1; step <= steps; ++step) {
        InputQueue::Get().Move(firstFinger, finger = Lerp(from, point, float(step) / float(steps)));
        Frames();
    }
}

void PlaySession::Release() {
    InputQueue::Get().Release(firstFinger, finger);
    Frames(2);
}

void PlaySession::Tap(Vec2 point) {
    Press(point);
    Frames(framesDown - 1);
    Release();
    Frames(framesPerTap - framesDown - 2);
}

void PlaySession::DoubleTap(Vec2 point) {
    // The second press comes 1 + 3 + 2 = 6 frames after the first, without the long pause that
    // ends a Tap.
    Press(point);
    Frames(framesDown - 1);
    Release();
    Tap(point);
}

void PlaySession::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void PlaySession::Pinch(Vec2 center, float factor) {
    // An eighth of the screen's height to either side: on 1280 by 720 the fingers begin 180 apart,
    // and a factor of 2 leaves them 360 apart. The session's `finger` keeps its former place
    // meanwhile.
    const Vec2 reach{Screen::Size().y / 8, 0};
    InputQueue& fingers = InputQueue::Get();
    fingers.Press(firstFinger, center - reach);
    fingers.Press(secondFinger, center + reach);
    Frames();
    for (int step = 1; step <= framesPerTap; ++step) {
        const Vec2 spread = reach * Lerp(1.0f, factor, float(step) / framesPerTap);
        fingers.Move(firstFinger, center - spread);
        fingers.Move(secondFinger, center + spread);
        Frames();
    }
    fingers.Release(firstFinger, center - reach * factor);
    fingers.Release(secondFinger, center + reach * factor);
    Frames(2);
}

void PlaySession::Back() {
    InputQueue::Get().PressKey(Key::Back);
    Frames(framesPerTap);
}

void PlaySession::Type(const std::string& text) {
    InputQueue::Get().Type(text);
    Frames(2);
}

}  // namespace Corvane::Play
