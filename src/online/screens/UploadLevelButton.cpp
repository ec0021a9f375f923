/*
 * Runs the offer to publish a level: Reset shows it, Upload sends the level, and OnAnswer turns
 * the block to the result or to another try. Only a successful answer sets url, which the copy and
 * share buttons read when pressed.
 */
#include "online/screens/UploadLevelButton.h"

#include "editor/DraftFiles.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Dialogs.h"
#include "framework/localization/Loc.h"
#include "online/LevelServer.h"
#include "online/OnlineTexts.h"
#include "online/TovaraNativeShare.h"
#include "online/links/LevelLink.h"
#include "online/screens/CommunityPanel.h"
#include "online/screens/LevelPreviewBox.h"

namespace Corvane {
namespace {

enum TextId {
    offerTitle = 1042,
    offerDescription = 1043,
    uploadLabel = 1044,
    doneTitle = 1045,
    doneDescription = 1046,
    copyTitle = 1049,
    copyMessage = 1050,
    uploadingLabel = 1051,
    tryAgain = 1052,
    failedDescription = 1053,
};

}  // namespace

void UploadLevelButton::OnStart() {
    uploadButton->onClick.Add(this, [this] { Upload(); });
    copyButton->onClick.Add(this, [this] { OfferToCopy(copyTitle, copyMessage, url); });
    shareButton->onClick.Add(this, [this] { Share(); });
}

void UploadLevelButton::Reset() {
    // Makes answers to earlier uploads stale: one asked for at offer 3 is ignored by the block
    // once this has made it 4.
    ++offer;
    showOnComplete->SetActive(false);
    uploadButton->Object().SetActive(true);
    uploadButton->SetInteractable(true);
    buttonText->SetText(Loc::Get(uploadLabel));
    Say(offerTitle, offerDescription);
}

void UploadLevelButton::Upload() {
    buttonText->SetText(Loc::Get(uploadingLabel));
    // Keeps a second press from starting another upload; a failed answer or Reset enables the
    // button again.
    uploadButton->SetInteractable(false);
    Dialogs::StartActivityIndicator();
    LevelServer::UploadLevel([block = Ref(this), asked = offer](bool success, const std::string& link) {
        // This and the refresh are done for a late answer too: the indicator was started by this
        // upload, and a newly published level makes the kept lists outdated even if the block is
        // gone.
        Dialogs::StopActivityIndicator();
        if (success) CommunityPanel::refresh() = true;
        if (block && block->offer == asked) block->OnAnswer(success, link);
    });
}

void UploadLevelButton::OnAnswer(bool success, const std::string& link) {
    if (success) {
        // A link to this computer would only puzzle the friends it was sent to.
        url = link;
        const bool isShared = !LevelLink::IsOnThisComputer(link);
        isShared ? Say(doneTitle, doneDescription)
                 : Say(OnlineText::publishedHereTitle, OnlineText::publishedHereMessage);
        showOnComplete->SetActive(isShared);
        // A published level is not offered again until Reset brings the button back.
        uploadButton->Object().SetActive(false);
    } else {
        Say(tryAgain, failedDescription);
        uploadButton->SetInteractable(true);
        buttonText->SetText(Loc::Get(tryAgain));
    }
}

void UploadLevelButton::Say(int titleText, int descriptionText) const {
    title->SetText(Loc::Get(titleText));
    description->SetText(Loc::Get(descriptionText));
}

void UploadLevelButton::Share() const {
    // Gives the path of the draft's preview and no texture, unlike a preview card, which hands
    // over its loaded picture.
    TovaraNativeShare::OpenShareImageMobileNativeDialog(Loc::Get(OnlineText::shareUpload) + " " + url,
                                                        DraftFiles::PreviewPath().string(), nullptr);
}

}  // namespace Corvane
