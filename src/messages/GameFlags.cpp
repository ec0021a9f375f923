/*
 * Keeps the flags in one record per run and hands out references, so that readers and writers
 * share the same storage.
 */
#include "messages/GameFlags.h"

#include "engine/scene/PerRun.h"

namespace Corvane::GameFlags {
namespace {

struct Flags {
    bool inEditor = false;
    bool ignoreClick = false;
    bool comunityDirect = false;
};

}  // namespace

bool& InEditor() {
    return PerRun<Flags>().inEditor;
}

bool& IgnoreClick() {
    return PerRun<Flags>().ignoreClick;
}

bool& ComunityDirect() {
    return PerRun<Flags>().comunityDirect;
}

}  // namespace Corvane::GameFlags
