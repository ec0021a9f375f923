#pragma once

#include "engine/scene/Component.h"
#include "framework/Messenger.h"
#include "framework/Point.h"
#include "messages/LevelMessages.h"
#include "messages/ModuleRefs.h"

#include <optional>
#include <variant>

namespace Corvane {

// A lesson that belongs to one level. It begins when the board is built and ends before it is torn down; in between it
// watches the game and guides the player with a hand, a text box and pauses.
//
// A downloaded level may name any lesson, so each looks for the entities it needs and stays silent without them.
class TutorialBase : public Component {
protected:
    // A cell of the board, or the path of an element of the interface.
    using Target = std::variant<Point, std::string_view>;

    static constexpr std::string_view deleteButton = "UI/ScreenSpace/CableInfoPanel/BtnDelete";

    // False when the board lacks what the lesson is about.
    virtual bool Begin() = 0;
    // Takes back everything that the lesson has under way. It may run more than once.
    virtual void End();

    // Calls `heard`, with the message if it takes one, until the next step begins or the lesson ends.
    template <class Message, class Callback> void On(Callback heard) {
        Messenger::AddListener<Message>(&*step, [heard](const Message& message) {
            if constexpr (std::invocable<Callback, const Message&>) {
                heard(message);
            } else {
                heard();
            }
        });
    }
    template <class... Messages, class Callback> void OnAnyOf(Callback heard) { (On<Messages>(heard), ...); }
    // Stops listening for whatever the step before waited for.
    void BeginStep() { step.emplace(); }

    void ShowTap(Target target);
    void HideTap();
    void ShowSwipeUp(Target target, Vec2 offset);
    void HideSwipe();
    // The box stays until the player selects its button, which sends CAdvanceTutorial.
    void ShowText(int textId, Target target, Vec2 screenOffset = {});
    void SetPaused(bool paused);
    // One more in stock, and the button to build it with.
    static void Give(CurrencyType type);

    ModuleRefs* modules = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnUnloadLevel(const NLevelBeforeUnloading& msg);
    template <class Event> void Fire(Event event);

    std::optional<Listener> step;
    bool holdsClock = false;
};

}  // namespace Corvane
