#pragma once

#include <string_view>

// What the fuzzers and their replay do with an input. Each throws when a promise is broken.
namespace Corvane::Testing {

// As a backend's reply: whatever it says, no header can be forged and the session stays out of the log.
void TakeAsReply(std::string_view bytes);
// As the settings file: the game starts, can save, and what it could not read is kept.
void TakeAsSettings(std::string_view bytes);
// As the link that opens the game: one receiver gets it, and nothing but a plain word of it can pass for a hash.
void TakeAsLink(std::string_view bytes);

}  // namespace Corvane::Testing
