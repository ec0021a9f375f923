#pragma once

#include "messages/Forward.h"

#include <memory>

namespace Corvane {

// The temporary ground that keeps an entity solvable while its circuit lacks a producer or a consumer.
class DummyGround {
public:
    std::shared_ptr<Sim::Ground> ground;
    std::shared_ptr<Sim::Current> source;  // Only for an entity that consumes.
};

}  // namespace Corvane
