#pragma once

#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace Engine {

struct AlertButton {
    enum class Role { Positive, Negative, Neutral };

    std::string label;
    Role role = Role::Positive;
    std::function<void()> action;
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<AlertButton> buttons;  // Without any, it gets an "OK" that only closes it.
};

// Alerts and the activity indicator. Neither holds up the frame loop; whoever draws them follows Changed.
namespace Dialogs {

// One alert is open at a time, and later ones wait their turn. The buttons' actions end with `owner`, if there is one.
void ShowAlert(Alert alert, const Owner* owner = nullptr);
const Alert* OpenAlert();
// Closes the open alert, and then runs the action of that button.
void Answer(std::size_t button);

void StartActivityIndicator();
void StopActivityIndicator();
bool IsActivityIndicatorOn();

Event<>& Changed();

}  // namespace Dialogs
}  // namespace Engine
