#pragma once

// The ids of what the community's dialogs and screens say.
namespace Corvane::OnlineText {

enum Id {
    ok = 2600,
    yes,
    no,
    retry,
    uploadFailedTitle,
    uploadFailedQuestion,
    offlineTitle,
    offlineMessage,
    serverError,
    copiedTitle,
    copiedMessage,
    shareCard,
    shareUpload,
    shareTitle,
    sharePicture,
    shareCopy,
    close,
    // When the community is kept on this computer alone.
    publishedHereTitle = 2900,
    publishedHereMessage,
    onlyHereTitle,
    onlyHereMessage,
};

}  // namespace Corvane::OnlineText
