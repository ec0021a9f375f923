#include "engine/scene/Owner.h"

#include <memory>
#include <stdexcept>

namespace Engine {

Lifetime::Lifetime(const Owner* owner) {
    if (!owner) return;
    // The record is shared by counting its holders; the last of them frees it.
    if (!owner->lifetime.record) owner->lifetime.record = std::make_unique<Record>(Record{owner, 1}).release();
    record = owner->lifetime.record;
    ++record->holders;
}

Lifetime::~Lifetime() {
    if (record && --record->holders == 0) std::default_delete<Record>{}(record);
}

void Owner::EndLifetime() {
    if (lifetime.record) lifetime.record->owner = nullptr;
}

void ThrowEmptyRef() {
    throw std::logic_error("Followed a reference that is empty or whose target is gone");
}

}  // namespace Engine
