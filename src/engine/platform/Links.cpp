/*
 * Passes links to the subscribers of their kind, or keeps them in that kind's channel while there
 * are none. Subscribe adds the receiver, empties the waiting list and sends each link through
 * Deliver again.
 */
#include "engine/platform/Links.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"

#include <map>
#include <vector>

namespace Engine::Links {
namespace {

struct Channel {
    Event<const std::string&> received;
    std::vector<std::string> waiting;
};

Channel& ChannelOf(Kind kind) {
    // Creates the channel on first use. References into a map stay valid when other kinds are
    // added.
    return PerRun<std::map<Kind, Channel>>()[kind];
}

}  // namespace

void Deliver(Kind kind, const std::string& link) {
    Channel& channel = ChannelOf(kind);
    channel.received.Count() > 0 ? channel.received(link) : channel.waiting.push_back(link);
}

void Subscribe(Kind kind, const Owner* owner, std::function<void(const std::string&)> receiver) {
    Channel& channel = ChannelOf(kind);
    // Added before the waiting links go out, since Deliver would otherwise find no receiver and
    // queue them again.
    channel.received.Add(owner, std::move(receiver));
    // A frame later, since the subscriber's scene may still be half built.
    for (const std::string& link : std::exchange(channel.waiting, {}))
        DelayedCall(owner, 0, [kind, link] { Deliver(kind, link); });
}

DependencyStatus CheckDependencies() {
    return DependencyStatus::Available;
}

void FixDependencies(const Owner* owner, std::function<void()> onDone) {
    DelayedCall(owner, 0, std::move(onDone));
}

}  // namespace Engine::Links
