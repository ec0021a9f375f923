#pragma once

#include "messages/Forward.h"

namespace Corvane {

// A message that concerns one entity, which it names as `entity` or, for a tower, as `cable`.
template <class M>
concept IEntityMessage = requires(M message) { message.entity; } || requires(M message) { message.cable; };

// The entity on the board that a message is about, or none.
template <IEntityMessage M, class Entity = IGameEntityBehaviour> Entity* EntityOf(const M& message) {
    if constexpr (requires { message.cable; }) {
        return message.cable;
    } else {
        return dynamic_cast<Entity*>(message.entity);
    }
}

}  // namespace Corvane
