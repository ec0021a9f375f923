/*
 * Opens the share sheet with translated labels, a text and, if one is usable, a picture.
 */
#include "online/TovaraNativeShare.h"

#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "framework/localization/Loc.h"
#include "online/OnlineTexts.h"

namespace Corvane {

using namespace Engine;
using PlexaGames::Loc;

void TovaraNativeShare::OpenShareImageMobileNativeDialog(const std::string& shareText, const std::string& imgPath,
                                                         const Texture* tex) {
    // Without a texture the path is passed on as given. After a failed write it is left out, since
    // a file already there could hold an older picture.
    const bool isCurrent = !tex || Files::Write(imgPath, ImageCodec::EncodePng(tex->Pixels()));
    ShareSheet::Open(SheetLabels(), shareText, isCurrent ? imgPath : "");
}

ShareSheet::Labels TovaraNativeShare::SheetLabels() {
    return {Loc::Get(OnlineText::shareTitle), Loc::Get(OnlineText::sharePicture), Loc::Get(OnlineText::shareCopy),
            Loc::Get(OnlineText::close)};
}

}  // namespace Corvane
