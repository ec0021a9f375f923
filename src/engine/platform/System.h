#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The few things that only the operating system can do. They are implemented in engine/host/.
namespace Engine::System {

// Writes a temporary file beside `path`, waits until it is on the disk, and renames it.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

std::filesystem::path ExecutableFolder();

// "Linux", for instance.
std::string PlatformName();

// The same at every call on one machine, but a digest made with `purpose`: it cannot be matched with what other
// programs know of the machine. "n/a" when the machine has no identity.
std::string DeviceIdentifier(std::string_view purpose);

struct MemoryUse {
    std::uint64_t totalBytes = 0;      // What the process holds in memory.
    std::uint64_t allocatedBytes = 0;  // What it has taken from the heap and not given back.
};
MemoryUse CurrentMemoryUse();

// Blocks of at least `bytes` are taken from the system and given back to it at once, rather than kept by the heap for
// later: for a process whose large blocks come and go on several threads, which would otherwise hold far more than
// it uses. It holds for the whole process.
void ReturnBlocksFrom(std::size_t bytes);

}  // namespace Engine::System
