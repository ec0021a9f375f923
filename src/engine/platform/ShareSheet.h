#pragma once

#include <functional>
#include <string>

// The system's way of passing a text and a picture on to another program. On a desktop it is a dialog that shows the
// text and where the picture is, with a button that copies the text.
namespace Engine::ShareSheet {

struct Labels {
    std::string title;
    std::string picture;  // Introduces the picture's path.
    std::string copy;
    std::string close;
};

// A picture that does not exist is left out.
void Open(
    const Labels& labels, const std::string& text, const std::string& picturePath = {},
    const std::function<void(bool shared)>& onClosed = [](bool) {});

}  // namespace Engine::ShareSheet
