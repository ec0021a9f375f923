#include "messages/GameFlags.h"

#include "engine/scene/PerRun.h"

namespace Corvane::GameFlags {
namespace {

struct Flags {
    bool inEditor = false;
    bool ignoreClick = false;
};

}  // namespace

bool& InEditor() {
    return PerRun<Flags>().inEditor;
}

bool& IgnoreClick() {
    return PerRun<Flags>().ignoreClick;
}

}  // namespace Corvane::GameFlags
