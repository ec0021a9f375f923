#pragma once

#include "engine/host/HeadlessRun.h"
#include "engine/math/Vector.h"
#include "framework/Point.h"
#include "messages/Enums.h"
#include "messages/ModuleRefs.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Corvane::Play {

// Something that was asked of the game cannot be done, or did not come about.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    std::string dataFolder;  // A fresh temporary one when empty.
    glm::ivec2 size{1280, 720};
    std::uint64_t seed = 1;
    std::string device = "Desktop";
    std::string locale = "en";
    std::string scene = "Game";
    std::string server;  // The game runs its own when empty.
    std::string player;
    std::string link;  // Opens the game at its first start only.
    // Called at each start of the game, when the run exists but no scene does yet.
    std::function<void()> beforeBoot;
};

class Scoreboard;

// The whole real game on the headless host, and a player's fingers to play it with. It is set up when the constructor
// returns. Gestures are touches and never reach into the game. Whatever fails throws PlayFailure, and so does an
// exception that reaches the frame loop.
class PlaySession {
public:
    explicit PlaySession(PlayOptions options = {});
    ~PlaySession();

    // Quits, and starts the game again on the same data folder.
    void Restart();

    void Frames(int count = 1);
    void Wait(double seconds);
    // Runs frames until the condition holds. False if it does not within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Waits out the splash and, when asked, accepts the terms.
    void Start();
    // Loads a built-in level, as its map node would.
    void Load(const std::string& name);
    // Loads a level as a downloaded one. False if the game refuses it.
    bool LoadText(const std::string& text);
    // Moves the camera to a cell and lets it settle.
    void Look(Point cell);

    // Where a finger must go. These fail for what is off the screen, hidden or covered.
    Vec2 PointOfCell(Point cell) const;
    Vec2 PointOfUi(const std::string& path) const;
    // True when a finger could touch the interface element or map object at that path now.
    bool CanTouch(const std::string& path) const;

    // A tap takes half a second, a person's pace.
    void Tap(Vec2 point);
    void TapCell(Point cell) { Tap(PointOfCell(cell)); }
    void TapUi(const std::string& path) { Tap(PointOfUi(path)); }
    void DoubleTap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
    // Two fingers around a point spread to `factor` times their distance.
    void Pinch(Vec2 center, float factor);
    void Back();
    void Type(const std::string& text);

    // One finger, for gestures of your own. Each of these runs at least a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds);
    void Release();

    ModuleRefs& Modules() const;
    HeadlessHost& Host() const { return run->host; }
    Application& App() const { return run->application; }
    const std::string& DataFolder() const { return options.dataFolder; }
    const Scoreboard& Seen() const { return *scoreboard; }
    UIPanelType Panel() const;
    bool Won() const;
    void Screenshot(const std::string& path);

private:
    void Boot();

    std::optional<TemporaryFolder> temporary;
    PlayOptions options;
    std::unique_ptr<HeadlessRun> run;
    std::unique_ptr<Scoreboard> scoreboard;
    int faultsSeen = 0;
    Vec2 finger;
};

}  // namespace Corvane::Play
