#include "ui/tutorial/Textbox.h"

#include "engine/platform/Screen.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "level/LevelManager.h"
#include "messages/InputMessages.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"
#include "simulation/Grid.h"

namespace Corvane::UI {

namespace {

// The middle of the screen reaches to this share from each edge.
constexpr float margin = 0.3f;
constexpr Vec2 boardTargetSize{32};
// How far the arrow stands out from the bubble, as a share of its size.
constexpr Vec2 arrowReach{0.2f, 0.3f};
constexpr float buttonGap = 5;
constexpr float edgeGap = 8;
// Of the bubble's height, between the arrow and a bubble that opens downwards.
constexpr float hangingGap = 0.04f;

// The top of the entity, so that the bubble does not cover what it speaks of.
SceneObject* TopOf(IGameEntityBehaviour* entity) {
    if (!entity) return nullptr;
    return entity->NotificationAnchor() ? entity->NotificationAnchor() : &entity->Object();
}

void BringIntoView(Vec3 point) {
    const Grid* grid = Messenger::Ask<QGetModules>().modules->level->GetGrid();
    if (grid) Messenger::Dispatch(CZoomToCoord{grid->ConvertWorldSpaceToReal(point.x, point.z), CameraZoomLevel::NONE});
}

}  // namespace

void Textbox::OnCreate() {
    Messenger::AddListener(this, &Textbox::OnShowTextBox);
    Messenger::AddListener(this, &Textbox::OnAdvanceTutorial);
    const auto close = [this](const auto&) { Close(); };
    Messenger::AddListener<NLevelLoading>(this, close);
    Messenger::AddListener<NLevelUnloading>(this, close);
    button->onClick.Add([] {
        Messenger::Dispatch(NGUIButtonClick{});
        Messenger::Dispatch(CAdvanceTutorial{});
    });
    Close();
}

void Textbox::OnShowTextBox(const CShowTextBox& msg) {
    target = {msg.uiElement, TopOf(msg.entity), msg.targetVector};
    screenOffset = target.Element() ? msg.screenOffset : Vec2{};
    if (!target.Element()) BringIntoView(target.WorldPoint());

    text->SetText(msg.text);
    buttonLabel->SetText(msg.buttonLabel);
    button->Object().SetActive(msg.showButton);
    ++count;
    Object().SetActive(true);
    Canvas::UpdateLayouts();
    Place();
}

void Textbox::OnAdvanceTutorial(const CAdvanceTutorial& /*msg*/) {
    if (--count <= 0) Close();
}

void Textbox::Close() {
    target = {};
    count = 0;
    Object().SetActive(false);
}

Vec2 Textbox::OpeningSide(Vec2 share) {
    const auto inwards = [](float at) { return at <= margin ? 1.0f : at > 1 - margin ? -1.0f : 0.0f; };
    const Vec2 side{inwards(share.x), inwards(share.y)};
    // In a corner, the edge that the target is nearer to decides.
    const Vec2 depth = glm::abs(share - 0.5f);
    if (side.x != 0 && (side.y == 0 || depth.x > depth.y)) return {side.x, 0};
    return {0, side.y < 0 ? -1 : 1};
}

void Textbox::Place() {
    const float scale = scaler->ScaleFactor();
    const Vec2 screenSize = Screen::Size() / scale;
    const Vec2 point = target.Position(scale) + ScreenOffset();
    const Vec2 side = OpeningSide(point / screenSize);
    GetRect().SetAnchoredPosition(point + side * TargetSize(scale));

    arrow->SetAnchoredPosition(-side * arrowReach * arrow->Size());
    arrow->Object().SetLocalEulerAngles({0, 0, side.y < 0 ? -180 : -90 * side.x});
    PlaceBubble(side, screenSize);
}

// A share of the screen's height, taken in units so that the lift is the same on every screen. In pixels it would
// grow with the screen, and from 1080 pixels up the words on the transformer would point at the tower above it.
Vec2 Textbox::ScreenOffset() const {
    return screenOffset * (Screen::Size().y / scaler->ScaleFactor());
}

// How far the box stands off its target. Taken in pixels, an element's size shrinks as the screen grows, so the box
// never comes nearer than a small gap beyond the element's edge: on a large screen the bubble would cover the very
// button that it speaks of.
Vec2 Textbox::TargetSize(float scale) const {
    const RectTransform* element = target.Element();
    if (!element) return boardTargetSize;
    return glm::max(element->Size() / scale, element->Size() / 2.0f + edgeGap);
}

// The button lies 5 units beyond the bubble, above one that opens upwards and below any other. Under a bubble that
// hangs from its target it is measured from the box, so the gap below the arrow takes the bubble nearer to it. Under
// one that opens sideways it stands off the box by half the bubble's width over the interface's scale, which on a
// screen more than 500 pixels high keeps it nearer the arrow than the bubble's middle. Both slide along the arrow's
// edge as far as it takes to stay on the screen.
void Textbox::PlaceBubble(Vec2 side, Vec2 screenSize) {
    RectTransform& buttonRect = button->GetRect();
    const Vec2 size = square->Size();
    const Vec2 half = size / 2.0f;
    const float buttonRoom = button->Object().ActiveSelf() ? buttonGap + buttonRect.Size().y : 0;
    const bool buttonAbove = side.y > 0;
    const Vec2 origin = GetRect().AnchoredPosition();
    const Vec2 lowest = half + Vec2(edgeGap, edgeGap + (buttonAbove ? 0 : buttonRoom)) - origin;
    const Vec2 highest = screenSize - half - Vec2(edgeGap, edgeGap + (buttonAbove ? buttonRoom : 0)) - origin;

    // The point of the bubble that lies on the box. One that hangs from its target keeps a small gap below the arrow.
    const Vec2 pivot = side.y < 0    ? Vec2{0.5f, 1 + hangingGap}
                       : side.x != 0 ? Vec2{(1 - side.x) / 2, 0.5f}
                                     : Vec2{0.5f, 0};
    const Vec2 opening = (0.5f - pivot) * size;
    const Vec2 middle = glm::min(glm::max(opening, lowest), highest);
    square->SetAnchoredPosition(middle);

    // In heights of the bubble, from the box to where the button's gap begins.
    const float reach = side.y > 0 ? 1 : side.y < 0 ? -1 : -0.5f;
    const float away = Sign(reach);
    const Vec2 atButton{(0.5f - pivot.x) * size.x / scaler->ScaleFactor(),
                        away * buttonGap + reach * size.y + away * buttonRect.Size().y * buttonRect.Pivot().y};
    buttonRect.SetAnchoredPosition(atButton + middle - opening);
}

}  // namespace Corvane::UI
