#pragma once

#include "framework/Delegate.h"

namespace PlexaGames {

// The base of a plain class that listens. A component needs none: it is an owner already.
using Listener = Engine::Owner;

// The bus through which the game's systems talk. Any plain record is a message. A dispatch calls the listeners of the
// message's exact class in the order they subscribed, before it returns, and catches nothing. Main thread only.
//
//     Messenger::AddListener(this, &Repairer::OnUnloadLevel);  // void OnUnloadLevel(const CUnloadLevel&)
//     Messenger::AddListener<NHzUpdated>(this, [this](const NHzUpdated& message) { Show(message.hz); });
//     const int workers = Messenger::Ask(QWorkers{}).count;     // Its listeners take a QWorkers& and fill it in.
//
// A subscription ends with its owner, and subscribing twice has no effect. One made during a dispatch hears the next
// message; one removed before its turn is skipped. With a filter it hears only dispatches that pass that very object.
class Messenger {
    template <class Method> struct Heard;
    template <class Class, class M> struct Heard<void (Class::*)(M)> : std::remove_cvref<M> {};
    template <class Class, class M> struct Heard<void (Class::*)(M) const> : std::remove_cvref<M> {};
    template <class Method> using MessageOf = typename Heard<Method>::type;

public:
    template <class Target, class Method, class M = MessageOf<Method>>
    static void AddListener(Target* target, Method method, const void* filter = nullptr) {
        Add(Lasting::UntilReset, ChannelOf<M>(), {target, method}, Wrap<M>(std::bind_front(method, target), filter));
    }
    template <class M, std::invocable<M&> Callable>
    static void AddListener(const Engine::Owner* owner, Callable callable, const void* filter = nullptr) {
        const DelegateId id{owner, callable};
        Add(Lasting::UntilReset, ChannelOf<M>(), id, Wrap<M>(std::move(callable), filter));
    }

    // It is heard after the ordinary listeners, and outlasts ResetAllListeners.
    template <class Target, class Method, class M = MessageOf<Method>>
    static void AddPersistentListener(Target* target, Method method, const void* filter = nullptr) {
        Add(Lasting::Persistent, ChannelOf<M>(), {target, method}, Wrap<M>(std::bind_front(method, target), filter));
    }

    template <class Method, class M = MessageOf<Method>>
    static void RemoveListener(const Engine::Owner* target, Method method) {
        Remove(ChannelOf<M>(), DelegateId{target, method});
    }
    // All that the owner has subscribed to one class, or to any.
    template <class M> static void RemoveListener(const Engine::Owner* owner) { Remove(ChannelOf<M>(), owner); }
    static void RemoveListeners(const Engine::Owner* owner);
    static void ResetAllListeners();
    // Of all classes of message together.
    static std::size_t ListenerCount();

    template <class M> static void Dispatch(M&& message, const void* filter = nullptr) {
        using Plain = std::remove_cvref_t<M>;
        Deliver(ChannelOf<Plain>(), const_cast<Plain*>(std::addressof(message)), filter);
    }

    // Dispatches a query and returns it answered.
    template <class Query> static Query Ask(Query query = {}) {
        Dispatch(query);
        return query;
    }

private:
    enum class Lasting { UntilReset, Persistent };
    using Channel = std::size_t;
    using MessageDelegate = std::function<void(void* message, const void* filter)>;

    static Channel NewChannel();
    template <class M> static Channel ChannelOf() {
        static const Channel channel = NewChannel();
        return channel;
    }

    template <class M, class Callable> static MessageDelegate Wrap(Callable listener, const void* wanted) {
        return [listener = std::move(listener), wanted](void* message, const void* filter) mutable {
            if (!wanted || wanted == filter) listener(*static_cast<M*>(message));
        };
    }

    static void Add(Lasting lasting, Channel channel, const DelegateId& id, MessageDelegate wrapper);
    static void Remove(Channel channel, const DelegateId& id);
    static void Remove(Channel channel, const Engine::Owner* owner);
    static void Deliver(Channel channel, void* message, const void* filter);
};

}  // namespace PlexaGames
