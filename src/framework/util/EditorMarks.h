#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>

// Plain tags that tell an authoring tool how to show a field or a method. They do nothing in the game.
namespace PlexaGames {

struct RunAfterInspectorUpdateAttribute {};
struct ExposePropertyAttribute {};
struct ExposedAttribute {};
struct EnumFlagsFieldAttribute {};
struct LayerFieldAttribute {};

struct ButtonAttribute {
    int mode = 0;
};

struct GraphAttribute {
    std::string GraphName;
    std::vector<std::string> Values;
};

struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct AssetPathAttruibute {
    const std::type_info* type = nullptr;
};

struct FilterEnumAttribute {
    std::vector<std::string> filters;
    bool isSorting = false;
};

struct GroupedEnumAttribute {
    std::string separator;
};

struct StringListAttribute {
    std::string ConditionalMemberName;
};

struct BitmaskAttribute {
    int bitCount = 0;
};

struct ExpandedAttribute {
    bool ShowHeader = false;
};

namespace Attributes {
struct LimitTypeAttribute {
    const std::type_info* type = nullptr;
};
}  // namespace Attributes

struct TooltippedComponent : Engine::Component {
    virtual void AfterInspector() {}
};

struct ExposedBehaviour : Engine::Component {};
struct ExposedAsset {};
struct PostBuild : Engine::Component {};
struct ReferencedFrom : Engine::Component {};

}  // namespace PlexaGames
