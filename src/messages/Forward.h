#pragma once

// Declares every class that one room of the game names to another, so that headers need not include each other, and
// opens the game's namespaces inside `Corvane`, so that code needs no qualifiers.

namespace Engine {
class SceneObject;
class Scene;
struct PointerEventData;
}  // namespace Engine

namespace PlexaGames {}

namespace Corvane {

struct ModuleRefs;
struct LevelResponseData;

class DummyGround;
class Grid;

namespace Sim {
class Circuit;
class CircuitElement;
class CircuitMonitor;
class Current;
class Ground;
class HzMonitor;
class Resistor;
class ResistorPower;
class Simulator;
struct CircuitData;
}  // namespace Sim

// Repairs and breakdowns.
class CableBreakdownManager;
class EntityRepairer;
class RepairJob;

// The game's face.
class AdsManager;
class InputModes;
class NodeGateBehaviour;
class NodeMap;
class NodeMapGates;
class NodeMapPools;
class NodeStarAnim;
class NotificationWindow;
class TouchCamera;
class UIManager;
class UIPanel;
class ZoomManager;
class ColorManager;
class LineData;
class PowerVizItem;

namespace Interfaces {
class ICircuitEntityBehaviour;
class ICircuitEntityDefinition;
class IConsumer;
class IGameEntityBehaviour;
class IGameEntityDefinition;
class INotificationWindow;
class IProducer;
}  // namespace Interfaces

namespace Data {
class CableDefinition;
class ConsumerDefinition;
class DecorDefinition;
class ProducerDefinition;
class SwedenDefinition;
class TransformerDefinition;
class ValueTension;
struct DefaultData;
struct GenericLevelData;
struct Level;
struct WeatherControllData;
struct WeatherData;
}  // namespace Data

namespace Behaviours {
class GameBehaviour;
namespace Entities {
class CableBehaviour;
class ConsumerBehaviour;
class DecorBehaviour;
class ProducerBehaviour;
class SwedenBehaviour;
class TransformerBehaviour;
}  // namespace Entities
}  // namespace Behaviours

namespace Managers {
class AudioHooks;
class AutoTiler;
class ConnectionManager;
class CurrencyManager;
class EntityConstruction;
class EntityManager;
class EntitySelector;
class EventManager;
class GridManager;
class HighScoreManager;
class LevelManager;
class NewLineManager;
class NewLinePulseManager;
class NewPowerVizManager;
class NotificationManager;
class OpinionManager;
class SaveDataManager;
class ScoreManager;
class VFXManager;
class WeatherManager;
class WireManager;
}  // namespace Managers

namespace Events {
class EventBase;
class MessageEventBase;
class TimeLine;
class TimeLineEntry;
}  // namespace Events

namespace Utils {
class ActivityMonitor;
}  // namespace Utils

namespace EventTriggers {}
namespace Helpers {}
namespace InputSystem {}
namespace UI {}

}  // namespace Corvane

// Level files store the concrete events under this namespace.
namespace Assets::Scripts::EventSystem::Events {
class EventCardEvent;
using namespace Corvane;
}  // namespace Assets::Scripts::EventSystem::Events

namespace Corvane {
using namespace Engine;
using namespace PlexaGames;
using namespace Corvane::Behaviours;
using namespace Corvane::Behaviours::Entities;
using namespace Corvane::Data;
using namespace Corvane::Events;
using namespace Corvane::EventTriggers;
using namespace Corvane::Helpers;
using namespace Corvane::InputSystem;
using namespace Corvane::Interfaces;
using namespace Corvane::Managers;
using namespace Corvane::Sim;
using namespace Corvane::UI;
using namespace Corvane::Utils;
using namespace ::Assets::Scripts::EventSystem::Events;
}  // namespace Corvane
