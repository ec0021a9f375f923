/*
 * Holds the listener lists of the message bus, an ordinary and a persistent one per message class,
 * in a vector indexed by channel number. The header's templates draw a number on the first use of
 * a class, wrap each listener and pass both here; a dispatch comes back through Deliver. Channels
 * are only ever added.
 */
#include "framework/Messenger.h"

#include "engine/scene/PerRun.h"

namespace PlexaGames {
namespace {

struct Listeners {
    DelegateList<void*, const void*> nonPersistent;
    DelegateList<void*, const void*> persistent;
};

// By channel. The lists stay where they are when a listener subscribes to a new class in the middle of a dispatch.
constinit std::vector<std::unique_ptr<Listeners>> channels;

const Engine::AtRunEnd reset{[] {
    // Empties the lists but keeps the channels, because ChannelOf holds each number in a static
    // that outlives the run and must still index this vector.
    for (const auto& listeners : channels) *listeners = {};
}};

}  // namespace

Messenger::Channel Messenger::NewChannel() {
    channels.push_back(std::make_unique<Listeners>());
    return channels.size() - 1;
}

void Messenger::Add(Lasting lasting, Channel channel, const DelegateId& id, MessageDelegate wrapper) {
    auto& list = lasting == Lasting::Persistent ? channels[channel]->persistent : channels[channel]->nonPersistent;
    if (!list.Contains(id)) list.Add(id, std::move(wrapper));
}

void Messenger::Remove(Channel channel, const DelegateId& id) {
    channels[channel]->nonPersistent.Remove(id);
    channels[channel]->persistent.Remove(id);
}

void Messenger::Remove(Channel channel, const Engine::Owner* owner) {
    // Repeats until neither list gives anything up. The persistent list is tried only once the
    // ordinary one has nothing left of this owner.
    while (channels[channel]->nonPersistent.Remove(owner) || channels[channel]->persistent.Remove(owner)) {
    }
}

void Messenger::RemoveListeners(const Engine::Owner* owner) {
    for (Channel channel = 0; channel < channels.size(); ++channel) Remove(channel, owner);
}

void Messenger::ResetAllListeners() {
    for (const auto& listeners : channels) listeners->nonPersistent.Clear();
}

std::size_t Messenger::ListenerCount() {
    std::size_t count = 0;
    for (const auto& listeners : channels) count += listeners->nonPersistent.Count() + listeners->persistent.Count();
    return count;
}

void Messenger::Deliver(Channel channel, void* message, const void* filter) {
    Listeners& listeners = *channels[channel];
    // The same message goes through both lists, so persistent listeners see what ordinary ones
    // wrote into a query.
    listeners.nonPersistent(message, filter);
    listeners.persistent(message, filter);
}

}  // namespace PlexaGames
