#pragma once

#include "play/script/PlaySession.h"

#include <iosfwd>
#include <span>

namespace Corvane::Play {

// Carries out one line of a script: a command's name, then its arguments.
void RunCommand(PlaySession& session, std::span<const std::string> words, std::ostream& output);

}  // namespace Corvane::Play
