/*
 * Shows the alert and the activity indicator that the engine's Dialogs holds, and sends the
 * player's choice back to it. BuildDialogScreen makes the elements once, hidden, and hands them to
 * a DialogView on the root. The view redraws from Dialogs whenever that reports a change, and each
 * frame it animates the indicator and looks for the back key. Which alert is open is not stored
 * here: it is asked for anew each time, and a button keeps only its index in the alert's list.
 */
#include "content/kit/DialogScreen.h"

#include "content/kit/Ui.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Corvane::Content {
namespace {

using Role = AlertButton::Role;

constexpr int aboveAllPanels = 1000;
constexpr float alertWidth = 400;
constexpr float spinDegreesPerSecond = -320;
// A quick answer comes before the indicator shows, so that the screen does not blink.
constexpr float indicatorDelay = 0.15f;
constexpr float indicatorFadedIn = 0.4f;

// BuildDialogScreen sets the references after adding the component. They are used without a check,
// so all of them must be set before OnStart runs.
class DialogView : public Component {
public:
    Ref<SceneObject> alert, buttons, indicator, spinner;
    Ref<CanvasGroup> fade;
    Ref<Text> title, message;

private:
    void OnStart() override {
        // The direct call to Refresh picks up an alert or an indicator that was already on before
        // this listener was added.
        Dialogs::Changed().Add(this, [this] { Refresh(); });
        Refresh();
    }

    // Late, so that the game's own back key still finds the alert open, and keeps off.
    void OnLateUpdate() override {
        AnimateIndicator();
        const Alert* open = Dialogs::OpenAlert();
        if (!open || !Input::KeyDown(Key::Back)) return;
        const auto refusal = std::ranges::find(open->buttons, Role::Negative, &AlertButton::role);
        // A sole button is answered whatever its role is, so a plain notice can be closed with the
        // back key. Otherwise the first Negative one counts: with Positive then Negative the
        // answer is 1.
        Dialogs::Answer(open->buttons.size() == 1 ? 0 : std::size_t(refusal - open->buttons.begin()));
    }

    void AnimateIndicator() {
        // Falls back to 0 as soon as the indicator is off, so each new wait has the full delay
        // again. After 0.25 seconds of waiting the alpha is (0.25 - 0.15) / 0.25 = 0.4.
        busySeconds = Dialogs::IsActivityIndicatorOn() ? busySeconds + Time::Delta() : 0;
        fade->alpha = InverseLerp(indicatorDelay, indicatorFadedIn, busySeconds);
        if (busySeconds > 0) spinner->Rotate({0, 0, spinDegreesPerSecond * Time::Delta()});
    }

    void Refresh() {
        indicator->SetActive(Dialogs::IsActivityIndicatorOn());
        const Alert* open = Dialogs::OpenAlert();
        alert->SetActive(open != nullptr);
        if (!open) return;
        title->SetText(open->title);
        title->Object().SetActive(!open->title.empty());
        message->SetText(open->message);
        // The buttons are made anew for each change. Switching the old ones off first takes them
        // out of view whenever their destruction takes effect.
        for (SceneObject* old : buttons->Children()) {
            old->SetActive(false);
            old->Destroy();
        }
        // Sorts the buttons by role for display but passes on their index in the alert, which is
        // what Answer gets. A list of Positive, Negative is shown as Negative with index 1, then
        // Positive with index 0.
        for (const Role role : {Role::Neutral, Role::Negative, Role::Positive}) {
            for (std::size_t i = 0; i < open->buttons.size(); ++i) {
                if (open->buttons[i].role == role) AddButton(open->buttons[i], i);
            }
        }
    }

    void AddButton(const AlertButton& choice, std::size_t index) {
        const Ui row(*buttons);
        const bool isMain = choice.role == Role::Positive;
        const Ui button =
            isMain ? row.PrimaryButton("Positive", choice.label)
                   : row.SecondaryButton(choice.role == Role::Negative ? "Negative" : "Neutral", choice.label);
        // Captures the index by value and not `choice`, which refers into the alert and may no
        // longer be valid when the click comes.
        button.Grow().OnClick([index] { Dialogs::Answer(index); });
        if (isMain) EventSystem::SetSelected(&button.Object());
    }

    float busySeconds = 0;
};

}  // namespace

void BuildDialogScreen() {
    SceneObject& root = SceneObject::Create("Dialogs");
    const Ui screen = Ui::Screen(root, "Screen", aboveAllPanels);
    // The view sits on the root because it switches the alert and the indicator on and off, and
    // has to go on running while both are off.
    auto& view = root.AddComponent<DialogView>();

    // It mostly comes up over a card, so it dims that and wears the opposite colour.
    const Ui indicator = screen.Child("ActivityIndicator").Fill().Untouchable().Hidden();
    indicator.Backdrop();
    const Ui dial = indicator.Disc("Dial", theme.paper, 80).Centered().Shadow();
    dial.Disc("Track", theme.ink.WithAlpha(0.15f), 48).Outline(6);
    const Ui spinner = dial.Disc("Spinner", theme.ink, 48).Outline(6);
    spinner.Get<Image>().fill = Image::Fill::Radial;
    // Only part of the ring is drawn, an arc of 108 degrees, as a full ring would not be seen to
    // turn.
    spinner.Get<Image>().fillAmount = 0.3f;
    view.indicator = indicator;
    // Takes the CanvasGroup that Untouchable added to the indicator; without one this conversion
    // throws.
    view.fade = indicator;
    view.spinner = spinner;

    const Ui alert = screen.Child("Alert").Hidden();
    alert.Backdrop();
    const Ui card = alert.Card("Card").Centered().Width(alertWidth).Column();
    view.alert = alert;
    view.title = card.Heading("Title").Plain();
    view.message = card.Paragraph("Message").Plain();
    view.buttons = card.Row("Buttons");
}

}  // namespace Corvane::Content
