#include "app/SaveWarning.h"

#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "framework/localization/Loc.h"

namespace Corvane {

using namespace Engine;
using PlexaGames::Loc;

namespace {
enum TextId { okText = 2600, titleText = 2790, adviceText = 2791 };
}

void SaveWarning::OnCreate() {
    Settings::SaveFailed().Add(this, [this] { hasFailed = true; });
}

// Not at the failure itself: the first save of a run comes before there are any texts.
void SaveWarning::OnUpdate() {
    if (!hasFailed) return;
    Dialogs::ShowAlert(
        {Loc::Get(titleText), Loc::Get(adviceText) + "\n" + Files::DataFolder().string(), {{Loc::Get(okText)}}});
    SetEnabled(false);
}

}  // namespace Corvane
