#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole files in and out, and the folder in which the player's data lives.
class Files {
public:
    // Chosen by the host at start; empty while there is none, and then nothing is kept between runs.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);

    // Empty when `path` is no readable file.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Replaces the file, making its folder when needed. Whatever happens meanwhile, a crash or a full disk, the file
    // holds either its old or its new bytes. A failure is logged and gives false.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static bool Append(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace Engine
