/*
 * Shows the page that PlayServices holds open, as a card over a backdrop. A change only sets a
 * flag, and the next late update removes the old layer and builds a new one. Buttons and keys act
 * on PlayServices alone, and the view follows.
 */
#include "content/services/ServicesScreen.h"

#include "content/services/ServicePages.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayServices.h"
#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "ui/widgets/Entrance.h"

namespace Corvane::Content {
namespace {

constexpr int justBelowAlerts = 900;

class ServicesView : public Component {
    void OnStart() override {
        PlayServices::Changed().Add(this, [this] { isStale = true; });
        // A link may start a level at any time.
        Messenger::AddListener<NLevelLoaded>(this, [](const NLevelLoaded&) { PlayServices::ClosePage(); });
    }

    // Late, so that the game's own back key still finds the page open, and keeps off.
    void OnLateUpdate() override {
        // An open alert has first claim on the back key. Closing comes before the check below, so
        // a change reported at once is drawn in the same frame.
        if (PlayServices::OpenPage() && Input::KeyDown(Key::Back) && !Dialogs::OpenAlert()) PlayServices::ClosePage();
        // Many changes in one frame cost one rebuild. The flag is cleared first, so a change
        // raised while rebuilding is kept for the next frame.
        if (std::exchange(isStale, false)) Rebuild();
    }

    void Rebuild() {
        if (shown) {
            // Hidden first, so that the old layer cannot show beside the new one.
            shown->SetActive(false);
            shown->Destroy();
        }
        const std::optional<PlayServices::Page>& page = PlayServices::OpenPage();
        if (!page) return;
        const Ui layer = Ui(Object()).Child("Page");
        shown = layer;
        layer.Backdrop().With<Button>().OnClick(PlayServices::ClosePage);
        const Ui card = layer.Card("Card").Centered().Column(12).With<Entrance>();
        switch (page->kind) {
            using enum PlayServices::Page::Kind;
        case Leaderboards: return FillLeaderboards(card);
        case Leaderboard: return FillLeaderboard(card, page->leaderboard);
        case Achievements: return FillAchievements(card);
        }
    }

    Ref<SceneObject> shown;
    bool isStale = false;
};

}  // namespace

void BuildServicesScreen() {
    Ui::Screen(SceneObject::Create("PlayServices"), "Services", justBelowAlerts).Add<ServicesView>();
}

}  // namespace Corvane::Content
