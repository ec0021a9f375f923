#pragma once

#include "entities/definitions/CableDefinition.h"
#include "entities/definitions/ConsumerDefinition.h"
#include "entities/definitions/DecorDefinition.h"
#include "entities/definitions/ProducerDefinition.h"
#include "entities/definitions/SwedenDefinition.h"
#include "entities/definitions/TransformerDefinition.h"

namespace Corvane::Data {

// A set of prototypes, with the number of objects to keep ready for each.
struct EntityDefinitions {
    int poolSize = 0;
    std::vector<std::shared_ptr<IGameEntityDefinition>> entities;
};

template <class Fields> void Describe(Fields& fields, EntityDefinitions& record) {
    fields("poolSize", record.poolSize);
    fields("entities", record.entities);
}

}  // namespace Corvane::Data
