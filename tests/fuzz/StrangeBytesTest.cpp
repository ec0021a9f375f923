/*
 * Feeds each saved input of a corpus folder to the function that the matching fuzz target calls,
 * and names the file if it throws or cannot be read.
 */
#include "support/fuzz/StrangeBytes.h"

#include "engine/platform/Files.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

void Replay(const std::string& corpus, void (*take)(std::string_view)) {
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/corpus/" + corpus))
        EXPECT_NO_THROW(take(Engine::Files::Read(file).value())) << file;
}

TEST(ReplyCorpus, NoReplyHarmsTheClient) {
    Replay("reply", &TakeAsReply);
}

TEST(SettingsCorpus, NoFileKeepsTheGameFromStarting) {
    Replay("settings", &TakeAsSettings);
}

TEST(LinkCorpus, NoLinkSmugglesAnythingIn) {
    Replay("link", &TakeAsLink);
}

}  // namespace
}  // namespace Corvane::Testing
