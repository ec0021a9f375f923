#pragma once

#include <string>
#include <string_view>

namespace PlexaGames {

// Collects lines and writes them to a file in one go, for looking at figures outside the game.
class FileWriter {
public:
    static void ClearLines();
    static void WriteLn(std::string_view line);
    // Replaces the file. Without a path it is the deployment setting "fileLoc", or "lines.txt" in the data folder.
    static bool WriteFile(const std::string& path = {});
    // Writes below "Resources" in the data folder.
    static bool WriteString(std::string_view contents, const std::string& path);
};

}  // namespace PlexaGames
