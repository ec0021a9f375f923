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

class DialogView : public Component {
public:
    Ref<SceneObject> alert, buttons, indicator, spinner;
    Ref<Text> title, message;

private:
    void OnStart() override {
        Dialogs::Changed().Add(this, [this] { Refresh(); });
        Refresh();
    }

    // Late, so that the game's own back key still finds the alert open, and keeps off.
    void OnLateUpdate() override {
        if (Dialogs::IsActivityIndicatorOn()) spinner->Rotate({0, 0, spinDegreesPerSecond * Time::Delta()});
        const Alert* open = Dialogs::OpenAlert();
        if (!open || !Input::KeyDown(Key::Back)) return;
        const auto refusal = std::ranges::find(open->buttons, Role::Negative, &AlertButton::role);
        Dialogs::Answer(open->buttons.size() == 1 ? 0 : std::size_t(refusal - open->buttons.begin()));
    }

    void Refresh() {
        indicator->SetActive(Dialogs::IsActivityIndicatorOn());
        const Alert* open = Dialogs::OpenAlert();
        alert->SetActive(open != nullptr);
        if (!open) return;
        title->SetText(open->title);
        title->Object().SetActive(!open->title.empty());
        message->SetText(open->message);
        for (SceneObject* old : buttons->Children()) {
            old->SetActive(false);
            old->Destroy();
        }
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
        button.Grow().OnClick([index] { Dialogs::Answer(index); });
        if (isMain) EventSystem::SetSelected(&button.Object());
    }
};

}  // namespace

void BuildDialogScreen() {
    SceneObject& root = SceneObject::Create("Dialogs");
    const Ui screen = Ui::Screen(root, "Screen", aboveAllPanels);
    auto& view = root.AddComponent<DialogView>();

    const Ui indicator = screen.Card("ActivityIndicator").Size(80, 80).Untouchable().Hidden();
    indicator.Disc("Track", theme.inkLight, 44).Outline(5);
    const Ui spinner = indicator.Disc("Spinner", theme.accent, 44).Outline(5);
    spinner.Get<Image>().fill = Image::Fill::Radial;
    spinner.Get<Image>().fillAmount = 0.3f;
    view.indicator = indicator;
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
