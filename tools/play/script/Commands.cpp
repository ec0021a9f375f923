/*
 * Turns the words of one script line into an action on the running game. RunCommand finds the
 * command in a table by its first word, checks the number of words against the usage text, and
 * hands the rest on as a Line. The Line reads its arguments as text, numbers, cells or points on
 * the screen. Whatever does not hold or cannot be read is thrown as PlayFailure, so a command that
 * returns has succeeded.
 */
#include "play/script/Commands.h"

#include "engine/platform/Screen.h"
#include "play/script/LevelPlay.h"
#include "play/script/Monkey.h"
#include "play/script/Script.h"
#include "play/script/State.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Corvane::Play {
namespace {

// One line of a script, as its command reads it.
struct Line {
    PlaySession& game;
    // Only a view of the caller's words, so a Line must not outlive the call it was made for.
    std::span<const std::string> arguments;
    std::ostream& output;

    const std::string& Text(std::size_t at) const { return arguments[at]; }
    double Number(std::size_t at) const {
        const std::string& text = Text(at);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole word must be used up: "12px" stops at the p and is refused. The words "inf"
        // and "nan" do parse as numbers, so they need the check of their own.
        if (error != std::errc{} || *end || !std::isfinite(number)) throw PlayFailure(text + " is not a number");
        return number;
    }
    // Takes two arguments, this one and the next, and rounds each to a whole cell.
    Point Cell(std::size_t at) const { return {RoundToInt(Number(at)), RoundToInt(Number(at + 1))}; }
    Vec2 OnCell(std::size_t at) const { return game.PointOfCell(Cell(at)); }
    Vec2 OnUi(std::size_t at) const { return game.PointOfUi(Text(at)); }
    // Shares of the screen, from its lower left corner.
    Vec2 OnScreen(std::size_t at) const { return Vec2(Number(at), Number(at + 1)) * Screen::Size(); }
    Expectation Expected(std::size_t at) const { return {Text(at), Text(at + 1), Text(at + 2)}; }
};

// The checks return a complaint, or nothing when all is well. This turns a complaint into a
// failure of the script.
void Require(const std::optional<std::string>& complaint) {
    if (complaint) throw PlayFailure(*complaint);
}

void LoadFile(const Line& line) {
    const std::ifstream file{line.Text(0)};
    if (!file) throw PlayFailure(line.Text(0) + " cannot be read");
    line.game.LoadText((std::ostringstream{} << file.rdbuf()).str());
}

// Follows a level's solution from its intro card on, however the player got there.
void Solve(const Line& line) {
    // The moves fit one level only, so another level fails here at once rather than somewhere in
    // the middle.
    Require(CheckState(line.game, {"level", "==", line.Text(0)}));
    const std::string path = "tests/solutions/" + line.Text(0) + ".play";
    std::ifstream file{path};
    if (!file) throw PlayFailure(path + " cannot be read");
    std::stringstream moves;
    // Lines that would start the game or load a level are blanked, since the level is already
    // there. They are not dropped, so each later move keeps the line number it has in the file.
    for (std::string move; std::getline(file, move);)
        moves << (move == "start" || move.starts_with("load ") ? "" : move) << '\n';
    RunScript(line.game, moves, path, line.output);
}

void WaitUntil(const Line& line) {
    // Running out of time is not reported here. The check afterwards fails in that case, and its
    // complaint says what was wrong.
    line.game.WaitUntil([&] { return !CheckState(line.game, line.Expected(0)); }, line.Number(3));
    Require(CheckState(line.game, line.Expected(0)));
}

void WaitForEntity(const Line& line) {
    // The arguments are the cell at 0 and 1, the expectation from 2 to 4 and the seconds at 5, in
    // the order of the usage text.
    line.game.WaitUntil([&] { return !CheckEntity(line.game, line.Cell(0), line.Expected(2)); }, line.Number(5));
    Require(CheckEntity(line.game, line.Cell(0), line.Expected(2)));
}

void WaitForUi(const Line& line) {
    line.game.WaitUntil([&] { return line.game.CanTouch(line.Text(0)); }, line.Number(1));
    // The point is not used. The call is made for its lookup of the path, as in expect-ui.
    line.OnUi(0);
}

void ExpectNoUi(const Line& line) {
    if (line.game.CanTouch(line.Text(0))) throw PlayFailure(line.Text(0) + " is shown");
}

void Hold(const Line& line) {
    line.game.Press(line.OnCell(0));
    line.game.Wait(line.Number(2));
    line.game.Release();
}

void Focus(const Line& line) {
    if (line.Text(0) != "on" && line.Text(0) != "off") throw PlayFailure("the focus is on or off");
    line.game.App().SetFocused(line.Text(0) == "on");
    // One frame is run so that the game can react to the change before the next command.
    line.game.Frames();
}

void Resize(const Line& line) {
    // Width and height are read like a cell, so they are rounded first: 0.4 becomes 0 and is
    // refused.
    const Point size = line.Cell(0);
    if (size.x < 1 || size.y < 1) throw PlayFailure("a screen has at least one pixel");
    line.game.Host().screenSize = {size.x, size.y};
    line.game.Frames(2);
}

void LetTheMonkeyPlay(const Line& line) {
    // The first argument is the seed and the second the number of frames, both rounded to whole
    // numbers.
    const Monkey::Visits seen = Monkey(line.game, RoundToInt(line.Number(0))).Play(RoundToInt(line.Number(1)));
    line.output << fmt::format("frames {} map {} levels {} editor {} community {}", seen.Total(), seen.map, seen.levels,
                               seen.editor, seen.community)
                << std::endl;
}

struct Command {
    // This text is also the rule for the number of arguments, so each one needs exactly one space
    // before it and none inside.
    std::string_view usage;  // The name, then a word for each argument.
    void (*run)(const Line&);
};

constexpr double glideSeconds = 0.4;

// To add a command, add a row. The functions are plain pointers, so a lambda here cannot capture
// and gets all it needs from the Line.
constexpr Command commands[] = {
    {"start", [](const Line& l) { l.game.Start(); }},
    {"restart", [](const Line& l) { l.game.Restart(); }},
    {"load NAME", [](const Line& l) { l.game.Load(l.Text(0)); }},
    {"load-file PATH", LoadFile},
    {"run SCRIPT", [](const Line& l) { RunScriptFile(l.game, l.Text(0)); }},
    {"solve LEVEL", Solve},
    {"monkey SEED FRAMES", LetTheMonkeyPlay},

    {"play", [](const Line& l) { StartLevel(l.game); }},
    {"wheel VALUE", [](const Line& l) { TurnWheel(l.game, l.Number(0)); }},
    {"tap-line X Y X Y", [](const Line& l) { TapLine(l.game, l.Cell(0), l.Cell(2)); }},
    {"deselect", [](const Line& l) { Deselect(l.game); }},
    {"wait-card SECONDS", [](const Line& l) { WaitForCard(l.game, l.Number(0)); }},
    {"wait-win SECONDS", [](const Line& l) { WaitForWin(l.game, l.Number(0)); }},

    {"wait SECONDS", [](const Line& l) { l.game.Wait(l.Number(0)); }},
    {"wait-until KEY OP VALUE SECONDS", WaitUntil},
    {"wait-entity X Y KEY OP VALUE SECONDS", WaitForEntity},
    {"wait-ui PATH SECONDS", WaitForUi},

    {"look X Y", [](const Line& l) { l.game.Look(l.Cell(0)); }},
    {"tap X Y", [](const Line& l) { l.game.Tap(l.OnCell(0)); }},
    {"tap-ui PATH", [](const Line& l) { l.game.Tap(l.OnUi(0)); }},
    {"tap-screen U V", [](const Line& l) { l.game.Tap(l.OnScreen(0)); }},
    {"double-tap X Y", [](const Line& l) { l.game.DoubleTap(l.OnCell(0)); }},
    {"hold X Y SECONDS", Hold},
    {"drag X Y X Y", [](const Line& l) { l.game.Drag(l.OnCell(0), l.OnCell(2)); }},
    {"drag-ui PATH X Y", [](const Line& l) { l.game.Drag(l.OnUi(0), l.OnCell(1)); }},
    {"drag-screen U V U V", [](const Line& l) { l.game.Drag(l.OnScreen(0), l.OnScreen(2)); }},
    {"pinch FACTOR", [](const Line& l) { l.game.Pinch(Screen::Size() / 2.0f, static_cast<float>(l.Number(0))); }},
    {"press X Y", [](const Line& l) { l.game.Press(l.OnCell(0)); }},
    {"move X Y", [](const Line& l) { l.game.MoveTo(l.OnCell(0), glideSeconds); }},
    {"release", [](const Line& l) { l.game.Release(); }},
    {"type TEXT", [](const Line& l) { l.game.Type(l.Text(0)); }},
    {"back", [](const Line& l) { l.game.Back(); }},
    {"focus on|off", Focus},
    {"resize WIDTH HEIGHT", Resize},

    {"expect KEY OP VALUE", [](const Line& l) { Require(CheckState(l.game, l.Expected(0))); }},
    {"expect-entity X Y KEY OP VALUE", [](const Line& l) { Require(CheckEntity(l.game, l.Cell(0), l.Expected(2))); }},
    {"expect-ui PATH", [](const Line& l) { l.OnUi(0); }},
    {"expect-no-ui PATH", ExpectNoUi},
    {"state", [](const Line& l) { l.output << StateText(l.game) << std::endl; }},
    {"screenshot FILE.png", [](const Line& l) { l.game.Screenshot(l.Text(0)); }},
};

}  // namespace

void RunCommand(PlaySession& session, std::span<const std::string> words, std::ostream& output) {
    for (const Command& command : commands) {
        // The name ends at the first space. Without one, as in "start", find returns npos and the
        // whole text is the name. There must be at least one word, since front is read without a
        // check.
        if (command.usage.substr(0, command.usage.find(' ')) != words.front()) continue;
        // The spaces plus one give the number of words: "wait-ui PATH SECONDS" has two spaces and
        // so takes three words, the name included.
        if (std::ranges::count(command.usage, ' ') + 1 != std::ssize(words))
            throw PlayFailure(fmt::format("usage: {}", command.usage));
        return command.run({session, words.subspan(1), output});
    }
    throw PlayFailure("there is no command " + words.front());
}

}  // namespace Corvane::Play
