/*
 * Shows the text in an alert and reports through onClosed whether the player copied it or closed
 * the dialog.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/platform/Application.h"
#include "engine/platform/Dialogs.h"

#include <filesystem>

namespace Engine {

void ShareSheet::Open(const Labels& labels, const std::string& text, const std::string& picturePath,
                      const std::function<void(bool shared)>& onClosed) {
    using enum AlertButton::Role;
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no picture rather than
    // throwing.
    const bool hasPicture = std::filesystem::exists(picturePath, error);
    // Holds its own copies, so it doesn't depend on the caller's arguments.
    const auto copy = [text, onClosed] {
        Application::Get().GetHost().SetClipboard(text);
        onClosed(true);
    };
    Dialogs::ShowAlert({labels.title,
                        hasPicture ? text + "\n\n" + labels.picture + " " + picturePath : text,
                        {{labels.close, Negative, [onClosed] { onClosed(false); }}, {labels.copy, Positive, copy}}});
}

}  // namespace Engine
