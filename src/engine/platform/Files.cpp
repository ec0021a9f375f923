/*
 * Reads and writes whole files, and keeps the path of the data folder. Failed writes and folders
 * that cannot be made pass through Succeeded, which logs them; a failed read just gives nothing.
 */
#include "engine/platform/Files.h"

#include <fmt/core.h>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/System.h"

namespace Engine {
namespace {

std::filesystem::path& CurrentDataFolder() {
    static std::filesystem::path folder;
    return folder;
}

bool Succeeded(const std::error_code& error, const std::filesystem::path& path) {
    if (error) Log::Error(fmt::format("Could not write {}: {}", path.string(), error.message()));
    return !error;
}

}  // namespace

const std::filesystem::path& Files::DataFolder() {
    return CurrentDataFolder();
}

void Files::SetDataFolder(const std::filesystem::path& folder) {
    CurrentDataFolder() = folder;
    std::error_code error;
    // With an empty path the error stays clear and nothing is logged. The path is kept even when
    // making the folder fails.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    Succeeded(error, folder);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails when the file could not be opened or has shrunk since its size was taken. An empty
    // file gives an empty string, not nullopt.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return Succeeded(error ? error : System::ReplaceFile(path, bytes), path);
}

bool Files::Append(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    // Flushed here so that a failure to write shows in the stream's state before it is checked.
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
    return Succeeded(file ? std::error_code() : std::make_error_code(std::errc::io_error), path);
}

}  // namespace Engine
