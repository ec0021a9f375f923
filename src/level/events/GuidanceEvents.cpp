/*
 * Turns guidance events into messages for the interface. The events that show something build a
 * message with their own settings and pass it to SendAtAnchor, which adds the target and
 * dispatches it; the two that hide a marker need no target and dispatch directly. Anchor decides
 * which target is used, so a cell and a path can both be stored while one of them lies idle.
 */
#include "level/events/GuidanceEvents.h"

#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/json/Json.h"
#include "level/LevelManager.h"
#include "messages/GuidanceMessages.h"
#include "messages/ModuleRefs.h"
#include "simulation/Grid.h"

namespace Assets::Scripts::EventSystem::Events {

void AnchoredEvent::PointAt(Point cell) {
    Anchor = type::ENTITY;
    targetCoord = cell;
}

void AnchoredEvent::PointAt(std::string_view path) {
    Anchor = type::GUI;
    uiHierarchyPath = path;
}

// An element counts while it is switched off: the panel that a hint points at may open in the same moment.
SceneObject* AnchoredEvent::TargetTransform() {
    // The lookup replaces the stored reference, so an element set by hand lasts only while the
    // path is empty.
    if (!uiHierarchyPath.empty()) targetElement = Scenes::FindIncludingInactive(uiHierarchyPath);
    return targetElement;
}

// Keeping the path as well lets DescribeAnchor store the target, which a reference alone would
// not. Anchor is left alone and has to be GUI for the element to be used.
void AnchoredEvent::SetTargetTransform(SceneObject& element) {
    targetElement = element;
    uiHierarchyPath = element.Path();
}

// The template is defined here and not in the header, so an event in another source file cannot
// instantiate it for a message type of its own.
template <class Message> void AnchoredEvent::SendAtAnchor(Message message) {
    if (Anchor == type::GUI) {
        message.uiElement = TargetTransform();
        if (!message.uiElement) return;
    } else if (Anchor == type::ENTITY) {
        message.entity = modules->entities->GetEntityAt<ICircuitEntityBehaviour>(targetCoord);
        // An empty cell is still a valid target: the message then carries the cell's position in
        // the world instead of an entity.
        if (!message.entity)
            message.targetVector = modules->level->GetGrid()->ConvertRealCoordToWorldSpace(targetCoord);
    }
    Messenger::Dispatch(message);
}

void AnchoredEvent::DescribeAnchor(JsonFields& fields) {
    fields("Anchor", Anchor);
    fields("targetCoord", targetCoord);
    fields("uiHierarchyPath", uiHierarchyPath);
}

void TextboxEvent::Activate() {
    SendAtAnchor(
        CShowTextBox{.text = text, .buttonLabel = buttonLabel, .showButton = showButton, .screenOffset = ScreenOffset});
}

void TextboxEvent::Describe(JsonFields& fields) {
    DescribeAnchor(fields);
    fields("ScreenOffset", ScreenOffset);
    fields("text", text);
    fields("showButton", showButton);
    fields("buttonLabel", buttonLabel);
}

void ShowTappMarker::Activate() {
    SendAtAnchor(CUpdateTappMarker{.ssOffsett = ssOffsett, .show = true});
}

void ShowTappMarker::Describe(JsonFields& fields) {
    DescribeAnchor(fields);
    fields("ssOffsett", ssOffsett);
}

void ShowSwipeMarker::Activate() {
    SendAtAnchor(CUpdateSwipeMarker{.ssOffsett = ssOffsett, .show = true, .up = Up});
}

void ShowSwipeMarker::Describe(JsonFields& fields) {
    DescribeAnchor(fields);
    fields("ssOffsett", ssOffsett);
    fields("Up", Up);
}

void HideTappMarker::Activate() {
    // The same message type shows and hides the marker; only the flag differs.
    Messenger::Dispatch(CUpdateTappMarker{.show = false});
}

void HideSwipeMarker::Activate() {
    Messenger::Dispatch(CUpdateSwipeMarker{.show = false});
}

}  // namespace Assets::Scripts::EventSystem::Events
