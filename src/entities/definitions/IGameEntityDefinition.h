#pragma once

#include "engine/scene/Owner.h"
#include "framework/Point.h"
#include "framework/json/JsonForward.h"
#include "messages/EntityType.h"
#include "messages/Forward.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Interfaces {

// The record of one entity: what a level stores about it, and its live model during play. Setters clamp, round and
// announce; the JSON reader goes past them to the fields, so loading a level sends no message.
class IGameEntityDefinition {
public:
    IGameEntityDefinition(const IGameEntityDefinition&) = delete;
    IGameEntityDefinition& operator=(const IGameEntityDefinition&) = delete;
    virtual ~IGameEntityDefinition() = default;

    EntityType Type() const { return _type; }
    // A record keeps its base kind: only size, production kind and the like can change.
    virtual void SetType(EntityType type) = 0;
    EntityType BaseType() const { return EntityTypeHelper::GetBaseType(_type); }
    EntityType SizeType() const { return EntityTypeHelper::GetSizeType(_type); }
    bool HasType(EntityType flags) const { return EntityTypeHelper::IsType(_type, flags); }

    EntityTags Tags() const { return _tags; }
    virtual void SetTags(EntityTags tags) { _tags = tags; }
    bool HasTag(EntityTags tag) const { return TagsUtil::HasTag(_tags, tag); }

    // The board cell of the entity's origin.
    Point Coord() const { return _coord; }
    void SetCoord(Point coord) { _coord = coord; }

    // Quarter turns about the vertical axis.
    int Rotation() const { return _rotation; }
    void SetRotation(int rotation) { _rotation = rotation; }

    // The footprint: cells relative to the origin, turned by the rotation.
    const std::vector<Point>& Tiles() const { return _tiles; }
    std::vector<Point>& Tiles() { return _tiles; }
    void SetTiles(std::vector<Point> tiles) { _tiles = std::move(tiles); }

    // The player may not delete a locked entity. A change is announced, so that what offers the removal follows it.
    bool Locked() const { return _locked; }
    void SetLocked(bool locked);

    const std::string& PrefabName() const { return _prefabName; }
    void SetPrefabName(std::string name) { _prefabName = std::move(name); }
    const std::string& ThumbnailName() const { return _thumbnailName; }
    void SetThumbnailName(std::string name) { _thumbnailName = std::move(name); }
    int LocalizedName() const { return _localizedName; }
    void SetLocalizedName(int id) { _localizedName = id; }
    int LocalizedGeneralizedName() const { return _localizedGeneralizedName; }
    void SetLocalizedGeneralizedName(int id) { _localizedGeneralizedName = id; }

    IGameEntityBehaviour* GetOwner() const;
    void SetOwner(IGameEntityBehaviour* owner);

    // A copy without owner, links or footprint.
    virtual std::shared_ptr<IGameEntityDefinition> Clone() const = 0;
    // Completes a record read from a level with the names of its prototype.
    virtual void FillDefaultValues(const IGameEntityDefinition& def);

protected:
    explicit IGameEntityDefinition(EntityType type) : _type(type) {}

    void CloneInTo(IGameEntityDefinition& copy) const;

    template <class Fields> void DescribeShared(Fields& fields) {
        fields("_type", _type);
        fields("_coord", _coord);
        fields("_rotation", _rotation);
        fields("_tags", _tags);
        fields("_locked", _locked);
        fields("_prefabName", _prefabName);
        fields("_thumbnailName", _thumbnailName);
        fields("_localizedName", _localizedName);
        fields("_localizedGeneralizedName", _localizedGeneralizedName);
    }

    EntityType _type;

private:
    Point _coord;
    int _rotation = 0;
    EntityTags _tags{};
    bool _locked = false;
    std::string _prefabName;
    std::string _thumbnailName;
    int _localizedName = 0;
    int _localizedGeneralizedName = 0;
    std::vector<Point> _tiles{Point(0, 0)};
    Ref<IGameEntityBehaviour> _owner;
};

void DescribeSubtypes(JsonSubtypes<IGameEntityDefinition>& types);

}  // namespace Corvane::Interfaces

namespace Corvane::Data {
using BaseDefinition = Interfaces::IGameEntityDefinition;
}
