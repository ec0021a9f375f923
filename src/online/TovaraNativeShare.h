#pragma once

#include "engine/platform/ShareSheet.h"
#include "engine/render/Forward.h"

#include <string>

namespace Corvane {

// Hands a text and a picture to whichever app the player chooses.
struct TovaraNativeShare {
    // A texture, when one is given, is first written to the path as a PNG.
    static void OpenShareImageMobileNativeDialog(const std::string& shareText, const std::string& imgPath,
                                                 const Engine::Texture* tex);
    // In the player's language.
    static Engine::ShareSheet::Labels SheetLabels();
};

}  // namespace Corvane
