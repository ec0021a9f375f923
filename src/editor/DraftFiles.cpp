/*
 * Writes and removes the level text and its picture as a pair.
 */
#include "editor/DraftFiles.h"

#include "engine/platform/Files.h"

namespace Corvane {

using Engine::Files;

std::filesystem::path DraftFiles::DataPath() {
    return Files::DataFolder() / "Draft" / "data.json";
}

std::filesystem::path DraftFiles::PreviewPath() {
    return Files::DataFolder() / "Draft" / "preview.jpg";
}

bool DraftFiles::Write(std::string_view levelText, std::string_view jpg) {
    // With an empty folder the paths would become relative and point into the working directory.
    if (Files::DataFolder().empty()) return false;
    if (Files::Write(DataPath(), levelText) && Files::Write(PreviewPath(), jpg)) return true;
    Remove();
    return false;
}

void DraftFiles::Remove() {
    // Taking the error code keeps remove from throwing, and a failure is ignored.
    std::error_code nothingMoreToTry;
    std::filesystem::remove(DataPath(), nothingMoreToTry);
    std::filesystem::remove(PreviewPath(), nothingMoreToTry);
}

}  // namespace Corvane
