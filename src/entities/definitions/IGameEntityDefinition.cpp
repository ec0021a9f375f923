/*
 * Holds what all records share: the link to the owner, the announced lock, and the copying and
 * completing of fields.
 */
#include "entities/definitions/IGameEntityDefinition.h"

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/EntityMessages.h"

#include <utility>

namespace Corvane::Interfaces {

IGameEntityBehaviour* IGameEntityDefinition::GetOwner() const {
    return _owner.Get();
}

void IGameEntityDefinition::SetOwner(IGameEntityBehaviour* owner) {
    _owner = owner;
}

void IGameEntityDefinition::SetLocked(bool locked) {
    // The exchange stores the new value and returns the old one, so an equal pair means nothing
    // changed.
    if (std::exchange(_locked, locked) == locked) return;
    if (IGameEntityBehaviour* owner = GetOwner()) Messenger::Dispatch(NLockedEntity{.entity = owner, .locked = locked});
}

// Prefab and thumbnail are taken only where the record has none, but both name ids always come
// from the prototype.
void IGameEntityDefinition::FillDefaultValues(const IGameEntityDefinition& def) {
    if (_prefabName.empty()) _prefabName = def._prefabName;
    if (_thumbnailName.empty()) _thumbnailName = def._thumbnailName;
    _localizedName = def._localizedName;
    _localizedGeneralizedName = def._localizedGeneralizedName;
}

void IGameEntityDefinition::CloneInTo(IGameEntityDefinition& copy) const {
    // SetType is virtual, so the copy's own class settles its base kind.
    copy.SetType(_type);
    copy._tags = _tags;
    copy._locked = _locked;
    copy._prefabName = _prefabName;
    copy._thumbnailName = _thumbnailName;
    copy._localizedName = _localizedName;
    copy._localizedGeneralizedName = _localizedGeneralizedName;
    copy._coord = _coord;
    copy._rotation = _rotation;
}

}  // namespace Corvane::Interfaces
