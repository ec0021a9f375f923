#pragma once

#include "engine/math/Vector.h"
#include "messages/Enums.h"

#include <memory>
#include <string>

// Event cards, and the texts and markers with which tutorials guide the player.
namespace Corvane {

// A card is coming up on the time line.
struct CAddTimelineEventcard {
    std::shared_ptr<EventCardEvent> evt{};
    std::shared_ptr<TimeLineEntry> entry{};
};

// Opens the card, which pauses the game clock.
struct CTriggerEventcard {
    std::shared_ptr<EventCardEvent> evt{};
    std::shared_ptr<TimeLineEntry> entry{};
};

struct CCloseEventCard {};

struct NEventCardOpen {};

// The open card starts closing.
struct NEventCardClose {};

// The card has closed, and the clock runs again.
struct NEventCardClosed {};

struct CAdvanceTutorial {};

// The box points at an entity, an element of the interface or a place in the world.
struct CShowTextBox {
    IGameEntityBehaviour* entity = nullptr;
    SceneObject* uiElement = nullptr;
    std::string text{};
    std::string buttonLabel{};
    bool showButton = false;
    Vec3 targetVector{};
    Vec2 screenOffset{};
};

struct CUpdateSwipeMarker {
    IGameEntityBehaviour* entity = nullptr;
    SceneObject* uiElement = nullptr;
    Vec3 targetVector{};
    Vec2 ssOffsett{};
    bool show = false;
    bool up = false;
};

struct CUpdateTappMarker {
    IGameEntityBehaviour* entity = nullptr;
    SceneObject* uiElement = nullptr;
    Vec3 targetVector{};
    Vec2 ssOffsett{};
    bool show = false;
};

struct CToggleCableButton {
    CurrencyType type{};
    bool hide = false;
};

struct NCustomEvent {
    std::string eventName{};
};

}  // namespace Corvane
