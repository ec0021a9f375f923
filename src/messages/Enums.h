#pragma once

#include "messages/Forward.h"

namespace Corvane {

// The status and mode codes that several messages share.
enum class GenericStatus {
    NONE,
    OK,
    DIVERGE,
    SUCCESS,
    FAIL,
    ADD,
    REMOVE,
    SPEND,
    NEXT,
    PREVIOUS,
    CURRENT,
    CUSTOM,
    WON,
    LOST,
    ON,
    OFF,
    VALID,
    INVALID,
    CONNECT,
    DISCONNECT,
    REPLACE,
    MOVE,
    DELETE,
    BEGIN,
    END,
    SET,
};

enum class SceneName { GAME, AUDIO, UI, NODE_MAP };

// The scene layers that world input reports. Each value is its layer's number.
enum class LayerName { DEFAULT = 0, GROUND = 8, ENTITIES = 9, BUILD = 10, CABLES = 11 };

// NONE, in a command, keeps the zoom as it is.
enum class CameraZoomLevel { NONE, OVERVIEW, NORMAL, DETAIL };

// The kinds of screen. DEFAULT is the game screen.
enum class UIPanelType {
    UNDEFINED = 0,
    DEFAULT = 10,
    BUILD = 20,
    CONFIRMATION = 30,
    ENTITY_NOTIFICATION = 40,
    INFO_POWERPLANT = 50,
    INFO_CABLE = 51,
    INFO_HOUSE = 52,
    INFO_ENTITY = 53,
    MODAL_WINDOW = 60,
    GAME_OVER = 70,
    MENU = 80,
    MENU_PAUSE = 81,
    MENU_LANGUAGE = 82,
    TUTORIAL = 90,
    SPLASH = 100,
    EDITOR = 200,
    COMMUNITY = 210,
    VOTE = 220,
    PRIVACY = 300,
};

// The icons that float over entities.
enum class EntityNotificationType {
    NONE = 0,
    POWER_SHORTAGE = 10,
    BREAKDOWN = 20,
    UNDER_CONSTRUCTION = 30,
    OVERLOADED = 40,
    PRODUCER = 50,
    NOT_CONNECTED = 60,
    HAPPY = 70,
};

namespace Data {

// The kinds of stock that a level hands out. DEFAULT stands for things that cost nothing.
enum class CurrencyType {
    DEFAULT = 0,
    WORKER = 10,
    TRANSMISSION_TOWER_SMALL = 20,
    TRANSMISSION_TOWER_MEDIUM = 30,
    TRANSMISSION_TOWER_LARGE = 40,
    TRANSFORMER = 50,
};

}  // namespace Data

}  // namespace Corvane
