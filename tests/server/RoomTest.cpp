#include "server/BackendFixture.h"

#include <fstream>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Corvane::Server {
namespace {

using namespace Testing;

constexpr std::size_t mebibyte = 1 << 20;

// The room that a call asks for, given or not.
struct Room {
    std::function<bool(std::size_t)> Asker() {
        return [this](std::size_t bytes) {
            asked.push_back(bytes);
            return isGiven;
        };
    }

    bool isGiven = false;
    std::vector<std::size_t> asked;
};

struct RoomTest : BackendTest {
    RoomTest()
        : BackendTest({.checkLevel = [this](std::string_view text) {
              ++checks;
              LevelCheck::Read(text);
          }}) {}

    Answer Ask(const Credentials& player, std::string page, Fields fields, Room& answer, Room& work) {
        return backend.Post({std::move(page), std::move(fields), player, now, address, answer.Asker(), work.Asker()});
    }

    int checks = 0;
};

// The answer, a level's text written out beside its card, is made only once its room has been taken.
TEST_F(RoomTest, ADownloadIsAnsweredOnlyOnceThereIsRoomForItsAnswer) {
    std::string text = SampleLevel();
    text.resize(text.size() + 50'000, '\n');
    const Reply stored = Post(ada, "AddLevelData", {{"data", text}, {"preview", SampleJpg()}});
    ASSERT_EQ(stored->code, 200);
    const std::string hash = stored->GetCommand("levelLink").substr(std::strlen("http://host/"));

    Room answer, work;
    const Answer refused = Ask(bo, "", {{"level", hash}}, answer, work);
    EXPECT_EQ(refused.status, 503);
    ASSERT_EQ(answer.asked.size(), 1u);
    answer.isGiven = true;
    const Answer given = Ask(bo, "", {{"level", hash}}, answer, work);
    EXPECT_EQ(given.status, 200);
    // Before the text is read, by its size, and then for all of the answer.
    ASSERT_EQ(answer.asked.size(), 3u);
    EXPECT_GE(answer.asked[1], 2 * text.size());
    // The text, and its answer that writes each line break as two letters.
    EXPECT_GE(answer.asked.back(), text.size() + given.body.size());
    EXPECT_LT(answer.asked.back(), text.size() + given.body.size() + 8192);
    EXPECT_TRUE(work.asked.empty());
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own allocator, with its margins, its shadow and the blocks that it keeps back after they are
// freed, takes far more than the check itself; under it the heap's own count of what it has handed out stands in for
// what the system counts. That is more than the system counts elsewhere, as it takes in the unwritten part of a list
// that has grown, so the room taken must cover it too.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*taken)(const volatile void*, std::size_t),
                                                         void (*given)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);

std::int64_t heapHeld = 0, heapMost = 0;

std::size_t HeapPeakOf(const std::function<void()>& work) {
    __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) { heapMost = std::max(heapMost, heapHeld += std::int64_t(size)); },
        [](const volatile void* block) { heapHeld -= std::int64_t(__sanitizer_get_allocated_size(block)); });
    work();
    return std::size_t(heapMost);
}
#else
// What the process has held in memory at most, as the system counts it.
std::size_t SystemPeak() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

std::size_t HeapPeakOf(const std::function<void()>& work) {
    malloc_trim(0);
    const std::size_t before = SystemPeak();
    work();
    return SystemPeak() - before;
}
#endif

// What the check holds at most, in a process of its own that holds nothing else.
std::size_t CheckHolds(const std::string& text) {
    int pipe[2];
    if (::pipe(pipe) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        const auto check = [&] {
            try {
                LevelCheck::Read(text);
            } catch (const LevelRefused&) {
            }
        };
        const std::size_t held = HeapPeakOf(check);
        _exit(write(pipe[1], &held, sizeof held) == sizeof held ? 0 : 1);
    }
    std::size_t held = 0;
    close(pipe[1]);
    if (read(pipe[0], &held, sizeof held) != sizeof held) held = 0;
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return held;
}

// A list, or an object when the items are members.
std::string Repeated(std::string_view item, std::size_t size) {
    const bool isObject = item.starts_with('"');
    std::string text = isObject ? "{\"a\":{" : "{\"a\":[";
    while (text.size() + item.size() + 2 < size) text += item;
    text.pop_back();
    return text + (isObject ? "}}" : "]}");
}

// Texts of the shapes that hold the most for their size, and the largest text that the game makes, padded as a crowd
// pads it; a list just past a power of two holds its old elements and the new ones at once as it grows.
TEST_F(RoomTest, TheCheckOfAnUploadTakesRoomForAllThatItHoldsFirst) {
    std::string padded = SampleLevel();
    padded.resize(LevelCheck::maxBytes - 1, ' ');
    padded += '!';
    const std::string texts[] = {
        SampleLevel(),
        padded,
        Repeated("0,", mebibyte + 16),
        Repeated("{\"b\":0,\"b\":1},", mebibyte + 64),
        Repeated("\"b\":0,", 6 * (mebibyte / 8 + 2) + 8),
        Repeated("[[[[[[[[0]]]]]]]],", LevelCheck::maxBytes - 8),
        "{\"a\":\"" + std::string(LevelCheck::maxBytes - 8, 'x') + "\"}",
    };
    for (const std::string& text : texts) {
        const std::size_t number = std::size_t(&text - texts);
        Room answer, work;
        const Answer refused = Ask(ada, "AddLevelData", {{"data", text}, {"preview", SampleJpg()}}, answer, work);
        EXPECT_EQ(refused.status, 503) << number;
        ASSERT_EQ(work.asked.size(), 1u) << number;
        EXPECT_EQ(checks, 0) << number;
        const std::size_t holds = CheckHolds(text);
        EXPECT_GE(work.asked.front(), holds) << number;
        EXPECT_LE(work.asked.front(), 3 * holds + text.size() * 6 + 4 * mebibyte)
            << number << ": far more than it holds";
    }
    // None of the refusals counted against the limits of the device or the address.
    Room answer, work{.isGiven = true};
    for (int number = 0; number < 2; ++number)
        EXPECT_EQ(
            Ask(ada, "AddLevelData", {{"data", SampleLevel(number)}, {"preview", SampleJpg()}}, answer, work).status,
            200);
    EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace Corvane::Server
