/*
 * Turns text into commands: RunScript reads a stream line by line, SplitWords cuts the line into
 * words, and RunCommand carries them out. The first failure ends the script.
 */
#include "play/script/Script.h"

#include "play/script/Commands.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace Corvane::Play {

// The line: tap "a b" # now, gives two words, tap and a b. A hash starts a comment where a word
// would begin, so a#b stays whole. An empty pair of quotes gives an empty word.
std::vector<std::string> SplitWords(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string> words;
    for (auto at = line.find_first_not_of(blanks); at != line.npos && line[at] != '#';
         at = line.find_first_not_of(blanks, at)) {
        const bool quoted = line[at] == '"';
        const auto end = quoted ? line.find('"', ++at) : line.find_first_of(blanks, at);
        if (quoted && end == line.npos) throw PlayFailure("a quote is not closed");
        words.emplace_back(line.substr(at, end - at));
        // Steps over a closing quote. After an unquoted word that ends the line this is npos,
        // which ends the loop.
        at = end + quoted;
    }
    return words;
}

void RunScript(PlaySession& session, std::istream& script, const std::string& name, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (const auto words = SplitWords(line); !words.empty()) RunCommand(session, words, output);
        } catch (const std::exception& failure) {
            // Blank lines and comments are counted too, so the number is the line's place in the
            // text.
            throw PlayFailure(fmt::format("{}:{}: {}", name, number, failure.what()));
        }
    }
}

void RunScriptFile(PlaySession& session, const std::string& path) {
    std::ifstream script{path};
    if (!script) throw PlayFailure(path + ": cannot be read");
    RunScript(session, script, path, std::cout);
}

void RunScriptText(PlaySession& session, const std::string& text) {
    std::istringstream script{text};
    RunScript(session, script, "script", std::cout);
}

}  // namespace Corvane::Play
