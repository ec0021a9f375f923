#pragma once

#include <filesystem>
#include <string_view>

namespace Corvane {

// The two files that a play-test leaves for the upload. They are there as a pair or not at all, so that an older
// level is never sent in place of the one that was just won.
struct DraftFiles {
    static std::filesystem::path DataPath();     // The level's text.
    static std::filesystem::path PreviewPath();  // Its picture, a JPG.

    // False, and neither file is left, when one of them cannot be written.
    static bool Write(std::string_view levelText, std::string_view jpg);
    static void Remove();
};

}  // namespace Corvane
