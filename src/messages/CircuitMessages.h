#pragma once

#include "messages/Enums.h"

// The circuit's wiring, and the power that flows through it.
namespace Corvane {

// Something was placed, removed, connected or switched.
struct NCircuitChanged {};

// Each circuit's production, consumption and frequency were worked out anew.
struct NCircuitsUpdated {};

struct NEntityConnected {
    ICircuitEntityBehaviour* entity = nullptr;
};

struct NEntityWillDisconnect {
    ICircuitEntityBehaviour* entity = nullptr;
};

// The entity's circuit now has both a producer and a consumer.
struct NEntityConnectedToCircuit {
    ICircuitEntityBehaviour* entity = nullptr;
};

// The entity's circuit lacks a producer or a consumer.
struct NEntityDisconnectedFromCircuit {
    ICircuitEntityBehaviour* entity = nullptr;
};

struct CToggleCircuitEntity {
    ICircuitEntityBehaviour* entity = nullptr;
    bool status = false;
};

struct NToggledCircuitEntity {
    ICircuitEntityBehaviour* entity = nullptr;
    bool status = false;
};

struct CToggleSwedenMode {
    SwedenBehaviour* entity = nullptr;
    bool producerEnabled = false;  // Importing, as opposed to exporting.
};

struct NHzUpdated {
    float hz = 0;
};

struct NProductionChanged {
    IProducer* entity = nullptr;
    float production = 0;
    float percentage = 0;
};

struct NConsumptionChanged {
    IConsumer* entity = nullptr;  // None for the interconnector.
    float consumption = 0;
};

struct NConsumerHappynessChanged {
    IConsumer* entity = nullptr;
    float value = 0;
};

struct NHouseWindowUpdated {
    IGameEntityBehaviour* entity = nullptr;
    float percentage = 0;    // The share of lit windows.
    GenericStatus status{};  // ON or OFF.
};

struct NTensionUpdated {
    CableBehaviour* cable = nullptr;
    float oldvalue = 0;
    float newvalue = 0;
};

}  // namespace Corvane
