#pragma once

#include "play/script/PlaySession.h"

#include <iosfwd>
#include <vector>

namespace Corvane::Play {

// Runs a play script: one command a line, as docs/play-scripts.md lists them. The first line that fails throws a
// PlayFailure that reads "NAME:LINE: why". What `state` prints goes to `output`.
void RunScript(PlaySession& session, std::istream& script, const std::string& name, std::ostream& output);
void RunScriptFile(PlaySession& session, const std::string& path);
void RunScriptText(PlaySession& session, const std::string& text);

// Splits a line at blanks, keeps what stands in double quotes together, and drops a comment.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace Corvane::Play
