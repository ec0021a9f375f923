#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Point.h"
#include "level/events/EventBase.h"

#include <string>

// Events that show the player something: a text box, or a hand that taps or swipes.
namespace Assets::Scripts::EventSystem::Events {

// An event that points at a cell of the board or at an element of the interface.
class AnchoredEvent : public EventBase {
public:
    enum class type { ENTITY, GUI };

    void PointAt(Point cell);
    void PointAt(std::string_view path);

    // The element at the path, looked up at every call; without a path, the one that was found or set last.
    SceneObject* TargetTransform();
    void SetTargetTransform(SceneObject& element);

    type Anchor = type::ENTITY;
    Point targetCoord;
    std::string uiHierarchyPath;

protected:
    // Fills in the message's target and sends it, unless that is an element which is not there.
    template <class Message> void SendAtAnchor(Message message);
    void DescribeAnchor(JsonFields& fields);

private:
    Ref<SceneObject> targetElement;
};

struct TextboxEvent final : AnchoredEvent {
    void Activate() override;
    void Describe(JsonFields& fields);

    std::string text;
    bool showButton = false;
    std::string buttonLabel;
    Vec2 ScreenOffset;  // In heights of the screen.
};

struct ShowTappMarker final : AnchoredEvent {
    void Activate() override;
    void Describe(JsonFields& fields);

    Vec2 ssOffsett;  // In canvas units.
};

struct ShowSwipeMarker final : AnchoredEvent {
    void Activate() override;
    void Describe(JsonFields& fields);

    Vec2 ssOffsett;
    bool Up = false;
};

struct HideTappMarker final : EventBase {
    void Activate() override;
    void Describe(JsonFields& /*fields*/) {}
};

struct HideSwipeMarker final : EventBase {
    void Activate() override;
    void Describe(JsonFields& /*fields*/) {}
};

}  // namespace Assets::Scripts::EventSystem::Events
