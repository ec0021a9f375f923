/*
 * Ties a type name to each concrete record class, so that JSON can tell apart records held by base
 * pointer. The names are plain strings and don't follow a renamed class.
 */
#include "entities/definitions/EntityDefinitions.h"

#include "framework/json/Json.h"

namespace Corvane::Interfaces {

void DescribeSubtypes(JsonSubtypes<IGameEntityDefinition>& types) {
    types.Add<ProducerDefinition>("Corvane.Data.ProducerDefinition")
        .Add<ConsumerDefinition>("Corvane.Data.ConsumerDefinition")
        .Add<CableDefinition>("Corvane.Data.CableDefinition")
        .Add<TransformerDefinition>("Corvane.Data.TransformerDefinition")
        .Add<SwedenDefinition>("Corvane.Data.SwedenDefinition")
        .Add<DecorDefinition>("Corvane.Data.DecorDefinition");
}

}  // namespace Corvane::Interfaces
