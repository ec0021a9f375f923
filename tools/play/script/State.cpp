/*
 * Turns the running game into JSON and tests single values of it for play scripts. The dump and
 * the checks build their JSON with the same functions, so a script compares a value just as the
 * dump prints it. A check builds a fresh state, looks up its key as a path, reads the wanted word
 * as JSON where it can, and returns a sentence on a mismatch. Nothing is kept here between calls.
 * The list of entities is in the dump alone; a check reaches an entity through its cell.
 */
#include "play/script/State.h"

#include "engine/platform/Dialogs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/EnumNames.h"
#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/save/SaveDataManager.h"
#include "play/script/Scoreboard.h"
#include "simulation/HzMonitor.h"
#include "ui/camera/TouchCamera.h"
#include "ui/map/NodeButtonBehaviour.h"
#include "ui/map/NodeGateBehaviour.h"
#include "ui/map/NodeMap.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Corvane::Play {
namespace {

using Json = nlohmann::ordered_json;

// To a thousandth, so that 0.4 reads as 0.4.
double Tidy(float value) {
    // The factor is a double, so the float is widened before it is scaled: 0.4f is about
    // 0.400000006, becomes 400.000006, rounds to 400 and divides to the double that prints as 0.4.
    // A value of 0.0004 becomes 0, for checks as well as for the dump.
    return std::round(value * 1000.0) / 1000;
}

// EnumName finds small values only.
std::string PanelName(UIPanelType panel) {
    switch (panel) {
    case UIPanelType::GAME_OVER: return "GAME_OVER";
    case UIPanelType::MENU: return "MENU";
    case UIPanelType::MENU_PAUSE: return "MENU_PAUSE";
    case UIPanelType::MENU_LANGUAGE: return "MENU_LANGUAGE";
    case UIPanelType::TUTORIAL: return "TUTORIAL";
    case UIPanelType::SPLASH: return "SPLASH";
    case UIPanelType::EDITOR: return "EDITOR";
    case UIPanelType::COMMUNITY: return "COMMUNITY";
    case UIPanelType::VOTE: return "VOTE";
    case UIPanelType::PRIVACY: return "PRIVACY";
    // A new panel whose value lies beyond what EnumName finds needs a case of its own above.
    default: return EnumName(panel);
    }
}

Json EntityState(const IGameEntityBehaviour& entity) {
    const auto* wired = entity.As<ICircuitEntityBehaviour>();
    Json state{{"x", entity.Data().Coord().x},
               {"y", entity.Data().Coord().y},
               {"type", static_cast<int>(entity.Data().Type())},
               {"on", wired && wired->Data().On()},
               {"tags", static_cast<int>(entity.Data().Tags())},
               {"links", wired ? wired->Data().ConnectionCount() : 0},
               {"selected", &entity == EntitySelector::CurrentlySelected()}};
    // These keys exist for every entity, so `demand == 0` holds on one that uses nothing instead
    // of failing for a missing key. The branches below overwrite the ones that apply.
    for (const char* key : {"production", "demand", "supplied", "current", "tension"}) state[key] = 0;

    // Generic, so that it serves IConsumer and SwedenBehaviour alike through the member names they
    // share. Tension stays 0 when there is none to read.
    const auto describeLoad = [&](const auto& load) {
        state["demand"] = Tidy(load.Data().Consumption());
        state["supplied"] = Tidy(load.ActualConsumption());
        if (load.ConsumptionTension()) state["tension"] = Tidy(*load.ConsumptionTension());
    };
    if (const auto* plant = entity.As<IProducer>()) state["production"] = Tidy(plant->Data().Production());
    if (const auto* house = entity.As<IConsumer>()) describeLoad(*house);
    // Here the types in the data decide what is reported, not the class alone. The two tests are
    // independent, so a link with both types shows production and demand together.
    if (const auto* link = entity.As<SwedenBehaviour>()) {
        if (link->Data().HasType(EntityType::PRODUCER)) state["production"] = Tidy(link->Data().Production());
        if (link->Data().HasType(EntityType::CONSUMER)) describeLoad(*link);
    }
    if (const auto* tower = entity.As<CableBehaviour>()) {
        state["current"] = Tidy(tower->GetCurrent());
        if (tower->LoadTension()) state["tension"] = Tidy(tower->Tension());
    }
    return state;
}

Json MapState() {
    const auto* map = Scenes::FindComponent<NodeMap>();
    // Without a map this gives null: `map == null` then holds, and `map.x` counts as a missing key
    // because a path cannot go below null.
    if (!map) return {};
    const auto nodes = map->Object().GetComponentsInChildren<NodeButtonBehaviour>();
    const auto gates = map->Object().GetComponentsInChildren<NodeGateBehaviour>();
    // Any state but Closed counts as open, so 12 nodes of which 9 are closed give an openLevels of
    // 3.
    const auto closed = std::ranges::count(nodes, NodeState::Closed, &NodeButtonBehaviour::State);
    return {{"x", Tidy(map->cam->Object().LocalPosition().x)},
            {"locked", map->InputLocked()},
            {"openLevels", std::ssize(nodes) - closed},
            {"fullGates", std::ranges::count_if(gates, &NodeGateBehaviour::IsComplete)}};
}

Json GameState(const PlaySession& session) {
    const ModuleRefs& modules = session.Modules();
    const Scoreboard& seen = session.Seen();
    const Level* level = modules.level->CurrentLevel();
    const Alert* alert = Dialogs::OpenAlert();
    const Vec3 camera = modules.touchCamera->anchor->LocalPosition();
    // Starts as an object, so that it prints as {} and not as null without a level. `stock.WORKER`
    // is then a missing key, not an amount of 0.
    Json stock = Json::object();
    if (level)
        for (const Currency& currency : level->levelData.currencies) stock[EnumName(currency.type)] = currency.Amount();

    // An absent level or alert is written as null, which keeps its key in place and lets a script
    // test `alert == null`.
    return {{"panel", PanelName(session.Panel())},
            {"level", level ? Json(level->fileName) : Json()},
            {"paused", PlexaTime::paused()},
            {"time", Tidy(seen.time)},
            {"progress", Tidy(seen.progress)},
            {"hz", Tidy(modules.hzMonitor->Hz())},
            {"stars", seen.stars},
            {"score", Tidy(seen.score)},
            {"won", seen.won},
            {"totalStars", SaveDataManager::GetTotalStars()},
            {"alert", alert ? Json(alert->message) : Json()},
            {"stock", stock},
            {"camera", {{"x", Tidy(camera.x)}, {"z", Tidy(camera.z)}, {"zoom", Tidy(modules.touchCamera->CamZoom())}}},
            {"map", MapState()},
            {"quitting", session.App().IsQuitting()}};
}

std::string Dump(const Json& json) {
    // The indent of -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the library's default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Compare(const Json& actual, const std::string& op, const Json& wanted) {
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    // The library orders values of different types by their type, which puts null below every
    // number. With this guard `level < 5` fails when there is no level. Equality needs no guard: 2
    // equals 2.0, and a number never equals a string.
    const bool numbers = actual.is_number() && wanted.is_number();
    if (op == "<") return numbers && actual < wanted;
    if (op == "<=") return numbers && actual <= wanted;
    if (op == ">") return numbers && actual > wanted;
    if (op == ">=") return numbers && actual >= wanted;
    throw PlayFailure(op + " is no comparison");
}

std::optional<std::string> Check(const Json& state, const Expectation& expected) {
    std::string path = '/' + expected.key;
    // `stock.WORKER` becomes the pointer /stock/WORKER.
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer{path};
    // Has to come before the lookups below: the state is const, and indexing it with a path that
    // is not there is undefined.
    if (!state.contains(pointer)) return "there is no " + expected.key;

    // A word that is no number, truth value or null stands for itself.
    Json wanted = Json::parse(expected.value, nullptr, false);
    // `MENU` does not parse and comes back as discarded, without an exception, so it is compared
    // as text. `2` is a number by now and will not equal the text "2".
    if (wanted.is_discarded()) wanted = expected.value;
    if (Compare(state[pointer], expected.op, wanted)) return {};
    return fmt::format("expected {} {} {}, but it is {}", expected.key, expected.op, Dump(wanted),
                       Dump(state[pointer]));
}

}  // namespace

std::string StateText(const PlaySession& session) {
    Json state = GameState(session);
    state["entities"] = Json::array();
    for (const IGameEntityBehaviour* entity : session.Modules().entities->Placed())
        state["entities"].push_back(EntityState(*entity));
    return Dump(state);
}

std::optional<std::string> CheckState(const PlaySession& session, const Expectation& expected) {
    return Check(GameState(session), expected);
}

std::optional<std::string> CheckEntity(const PlaySession& session, Point cell, const Expectation& expected) {
    const IGameEntityBehaviour* entity = session.Modules().entities->GetEntityOnBoardAt(cell);
    // An empty cell has no key but the type, so `on == false` does not hold there; it is answered
    // with "there is no on".
    return Check(entity ? EntityState(*entity) : Json{{"type", 0}}, expected);
}

}  // namespace Corvane::Play
