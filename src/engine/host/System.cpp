/*
 * Answers the engine's questions to a Linux system: replacing files, finding the program's folder,
 * naming the platform and machine, and measuring and tuning memory. The functions stand alone and
 * share no state; ReplaceFile alone uses Descriptor, which closes its file when it goes out of
 * scope.
 */
#include "engine/platform/System.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/platform/Crypto.h"

namespace Engine::System {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(id);
    }

    bool IsOpen() const { return id >= 0; }
    // Until the descriptor is closed.
    void Lock() const { flock(id, LOCK_EX); }
    bool Sync() const { return fsync(id) == 0; }

    // A write may take only part of the bytes, so it goes on with the rest. A call interrupted by
    // a signal is simply repeated.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(id, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int id;
};

}  // namespace

// The bytes are written beside the target, synced, and only then renamed over it, so that a crash
// leaves either the old file or the new one whole. On failure the old file stays.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    folder.Lock();  // A second copy of the game would write to the same temporary file.
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.Write(bytes) || !file.Sync() || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const std::error_code error(errno, std::generic_category());
        unlink(temporary.c_str());
        return error;
    }
    // The new name is the folder's data. Not every file system can sync a folder, and the file is whole either way.
    folder.Sync();
    return {};
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // If the link cannot be read, the result is an empty path.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::string PlatformName() {
    utsname system{};
    return uname(&system) == 0 ? system.sysname : "Unknown";
}

std::string DeviceIdentifier(std::string_view purpose) {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // The purpose goes into the digest, so each purpose gives the same machine a different
    // identifier, and the machine's own is not handed out.
    return machine.empty() ? "n/a" : Crypto::Hex(Crypto::KeyedDigest(machine, purpose));
}

MemoryUse CurrentMemoryUse() {
    std::uint64_t mappedPages = 0;
    std::uint64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    // statm counts pages: 1000 resident pages of 4096 bytes are 4096000 bytes. The heap's figure
    // adds the blocks that malloc mapped on their own, which `uordblks` leaves out.
    return {residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)), heap.uordblks + heap.hblkhd};
}

// Blocks of at least this size get a mapping of their own, which goes back to the system when
// freed. Setting the threshold also stops glibc from raising it by itself.
void ReturnBlocksFrom(std::size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, int(bytes));
    mallopt(M_TRIM_THRESHOLD, int(bytes));
}

}  // namespace Engine::System
