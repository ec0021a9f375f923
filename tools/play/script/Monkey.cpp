/*
 * Plays the game at random and fails when it gets stuck. Play goes round the outings: FindTheMap
 * returns to the map, Travel enters the next place, and Act is repeated there. These steps go
 * through Do, which books their frames and restarts a game that has quit. The choices draw from
 * one generator, so adding, dropping or reordering a draw changes what a seed plays from there on.
 */
#include "play/script/Monkey.h"

#include "content/map/Atlas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/localization/Loc.h"
#include "level/LevelManager.h"
#include "play/script/State.h"
#include "ui/camera/TouchCamera.h"

namespace Corvane::Play {
namespace {

constexpr int triesToGetHome = 150;
constexpr glm::ivec2 screenSizes[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {2400, 1080}, {600, 900}, {320, 200}};
// Among these are a whole number too big for 32 bits, 1e39, which is beyond the range of a float,
// text outside ASCII, and characters that formatting and markup treat specially.
constexpr const char* words[] = {"7", "0", "-1", "99999999999", "1e39", "nan", " ", "Blåbær ☃", "\"{0}%s\\<b>"};
constexpr Key keys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Tab, Key::Space, Key::Left, Key::End};

// The map, a level, the editor, the community; the boards get the most visits and the longest.
struct Outing {
    // Null when there is nothing to tap on the way in. For a level, Travel uses the start button
    // instead.
    const char* door;
    bool isLevel;
    int deeds;
};
constexpr Outing outings[] = {{nullptr, false, 15},
                              {nullptr, true, 70},
                              {"Doors/Editor", false, 120},
                              {"Doors/Community", false, 25},
                              {nullptr, true, 70}};

}  // namespace

const Monkey::Visits& Monkey::Play(int frames) {
    Do([this] { game.Start(); });
    for (int outing = 0; visits.Total() < frames; outing = (outing + 1) % std::ssize(outings)) {
        FindTheMap();
        Do([&] { Travel(outing); });
        for (int deed = 0; deed < outings[outing].deeds; ++deed) {
            Do([this] { Act(); });
            // A deed can lead back to the map early. Past the 15 deeds that a map visit gets, the
            // monkey sets out again, so the 120 of the editor are not used up on the map.
            if (deed > outings[0].deeds && IsOnTheMap()) Do([&] { Travel(outing); });
        }
    }
    return visits;
}

// Levels are loaded directly, as the monkey would never earn the stars that open them.
void Monkey::Travel(int outing) {
    game.Wait(0.6);
    const char* door = outings[outing].door;
    if (outings[outing].isLevel) {
        game.Load(OneOf(Content::CampaignLevels()));
        door = "PausePanel/Card/Start";
    }
    if (door && game.CanTouch(door)) game.TapUi(door);
}

bool Monkey::IsOnTheMap() const {
    return game.Panel() == UIPanelType::MENU && game.CanTouch("Doors/Editor");
}

void Monkey::FindTheMap() {
    for (int attempt = 0; !IsOnTheMap(); ++attempt) {
        if (attempt == triesToGetHome) throw PlayFailure("no way leads back to the map from " + StateText(game));
        // Two back keys, then a tap on some widget, and so on: attempts 2, 5 and 8 are taps.
        Do([&] { attempt % 3 == 2 ? game.Tap(OnAWidget()) : game.Back(); });
    }
}

// The back key on the map quits, and then the game is started again.
void Monkey::Do(const std::function<void()>& deed) {
    // Chosen before the deed, so a deed that leaves a place still counts there. The frames that
    // Restart runs are counted nowhere.
    int& frames = Whereabouts();
    const auto before = Time::FrameCount();
    deed();
    frames += static_cast<int>(Time::FrameCount() - before);
    if (!game.App().IsQuitting()) return;
    game.Restart();
    Do([this] { game.Start(); });
}

int& Monkey::Whereabouts() {
    if (game.Panel() == UIPanelType::MENU) return visits.map;
    if (game.Panel() == UIPanelType::COMMUNITY) return visits.community;
    if (game.Panel() == UIPanelType::EDITOR) return visits.editor;
    return game.Modules().level->IsLevelLoaded() ? visits.levels : visits.elsewhere;
}

void Monkey::Act() {
    // Of 100 rolls, 28 tap a widget, 30 tap the board, 30 make a gesture and 12 disturb.
    const int roll = Below(100);
    if (roll < 28) return game.Tap(OnAWidget());
    if (roll < 58) return game.Tap(OnTheBoard());
    roll < 88 ? Gesture() : Disturb();
}

void Monkey::Gesture() {
    const Vec2 point = Somewhere();
    switch (Below(8)) {
    case 0: return game.DoubleTap(point);
    case 1: return game.Pinch(point, Between(0, 3));
    case 2: return Fumble();
    case 3:
        game.Press(point);
        game.Wait(0.7);
        game.MoveTo(Somewhere(), 0.2);
        return game.Release();
    case 4: return game.Drag(point, Anywhere(), 0.1);
    // Rolls 5, 6 and 7 end here, three in eight.
    default: return game.Drag(OnAWidget(), point, 0.3);
    }
}

// Something else happens while a finger is down.
void Monkey::Fumble() {
    // The session's own Press and Release drive finger 0, so this one is queued directly. Below(4)
    // may be 0, and then no frame runs and neighbouring events reach the game together.
    constexpr int otherFinger = 1;
    InputQueue& fingers = InputQueue::Get();
    const Vec2 other = Somewhere();
    game.Press(Somewhere());
    if (Below(2)) game.MoveTo(Somewhere(), 0.2);
    fingers.Press(otherFinger, other);
    game.Frames(Below(4));
    if (Below(2)) Disturb();
    Below(4) ? fingers.Release(otherFinger, other) : fingers.Cancel(otherFinger, other);
    game.Frames(Below(4));
    game.Release();
}

void Monkey::Disturb() {
    switch (Below(9)) {
    case 0: return game.Back();
    case 1:
        game.App().SetFocused(false);
        game.App().SetSuspended(Below(2));
        game.Frames(Below(10));
        game.App().SetSuspended(false);
        game.App().SetFocused(true);
        break;
    // Stays until the next change or a Restart, which sets the size from the options again.
    case 2: game.Host().screenSize = OneOf(screenSizes); break;
    case 3: Loc::Load(OneOf(Loc::GetLanguages()).language); break;
    case 4: return game.Type(OneOf(words));
    case 5: InputQueue::Get().PressKey(OneOf(keys)); break;
    case 6: InputQueue::Get().Scroll(Somewhere(), Between(-3, 3)); break;
    default: return game.Wait(Between(0, 6));
    }
    game.Frames(2);
}

float Monkey::Between(float low, float high) {
    // Reaches low but not high: the largest roll is 9999 of 10,000, so Between(0, 6) ends at about
    // 5.9994.
    constexpr int steps = 10'000;
    return Lerp(low, high, float(Below(steps)) / steps);
}

Vec2 Monkey::Anywhere() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size();
}

Vec2 Monkey::OnAWidget() {
    std::vector<Vec2> points;
    for (const RectTransform* rect : Scenes::FindComponents<RectTransform>()) {
        const SceneObject& object = rect->Object();
        if (!object.GetComponent<PointerDownHandler>() && !object.GetComponent<PointerClickHandler>() &&
            !object.GetComponent<DragHandler>())
            continue;
        const Vec2 point = EventSystem::ScreenPointOf(*rect);
        if (!Rect{{}, Screen::Size()}.Contains(point)) continue;
        // Leaves out widgets that something else covers, as a tap there would reach the other
        // thing.
        if (const SceneObject* hit = EventSystem::HitAt(point).object; hit && hit->IsChildOf(object))
            points.push_back(point);
    }
    return points.empty() ? Anywhere() : OneOf(points);
}

// On or beside an entity, and mostly the selected one, for that is where lines are built.
Vec2 Monkey::OnTheBoard() {
    const auto& placed = game.Modules().entities->Placed();
    if (placed.empty()) return Anywhere();
    const IGameEntityBehaviour* entity = EntitySelector::CurrentlySelected();
    // One unit from the selected entity, in one of four directions. One time in four, or with
    // nothing selected, a random entity itself becomes the target, without a step.
    Vec3 step = OneOf(std::array<Vec3, 4>{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}});
    if (!entity || Below(4) == 0) {
        entity = OneOf(placed);
        step = {};
    }
    const Vec2 point = game.Modules().touchCamera->Cam().WorldToScreenPoint(entity->Object().Position() + step);
    return Rect{{}, Screen::Size()}.Contains(point) ? point : Anywhere();
}

Vec2 Monkey::Somewhere() {
    const int roll = Below(3);
    return roll == 0 ? OnAWidget() : roll == 1 ? OnTheBoard() : Anywhere();
}

}  // namespace Corvane::Play
