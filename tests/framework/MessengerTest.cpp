/*
 * Checks the message bus: the order of delivery, changes made during a dispatch, exceptions,
 * filters, persistent listeners and queries. Ears holds four listeners that write their letters
 * into one shared string, so the string returned by Ping is the order of delivery. A, B and C
 * listen from the start, D when a test wants it.
 */
#include "framework/Messenger.h"

#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace PlexaGames {
namespace {

struct NPing {};
struct QSum {
    int sum = 0;
};

// Writes its letter when it hears a ping, and the first time also does what the test wants of it.
struct Ear : Listener {
    Ear(std::string& transcript, char name) : heard(transcript), letter(name) {}
    void Listen(const void* filter = nullptr) { Messenger::AddListener(this, &Ear::OnPing, filter); }
    void Leave() { Messenger::RemoveListener(this, &Ear::OnPing); }
    void OnPing(const NPing&) {
        heard += letter;
        // Emptied before it is called. A ping sent from inside the action comes back here and
        // would otherwise run it again without end.
        if (once) std::exchange(once, {})();
    }
    void OnSum(QSum& query) const { query.sum += letter; }

    std::string& heard;
    char letter;
    std::function<void()> once;
};

struct Ears {
    Ears() {
        for (Ear* ear : {&a, &b, &*c}) ear->Listen();
    }
    std::string Ping(const void* filter = nullptr) {
        // If a listener throws, the next line is skipped and the letters so far stay for the
        // following ping.
        Messenger::Dispatch(NPing{}, filter);
        return std::exchange(heard, {});
    }

    // Declared ahead of the ears because they keep references to it.
    std::string heard;
    Ear a{heard, 'A'}, b{heard, 'B'}, d{heard, 'D'};
    // Optional so that a test can destroy this listener in the middle of a dispatch.
    std::optional<Ear> c{std::in_place, heard, 'C'};
};

TEST(Messenger, OrderUnderReentry) {
    // Someone who leaves before his turn is skipped at once, while someone who joins is heard from
    // the next dispatch on. Leaving and joining again moves B to the end, but joining twice
    // changes nothing. A nested ping runs to its end first: A, then ABC, then the remaining BC
    // gives "AABCBC".
    const struct {
        void (*firstListenerDoes)(Ears&);
        const char* thisDispatch;
        const char* nextDispatch;
    } cases[] = {
        {[](Ears& ears) { ears.b.Listen(); }, "ABC", "ABC"},
        {[](Ears& ears) { ears.d.Leave(); }, "ABC", "ABC"},
        {[](Ears& ears) { ears.a.Leave(); }, "ABC", "BC"},
        {[](Ears& ears) { ears.c->Leave(); }, "AB", "AB"},
        {[](Ears& ears) { ears.c.reset(); }, "AB", "AB"},
        {[](Ears& ears) { ears.d.Listen(); }, "ABC", "ABCD"},
        {[](Ears& ears) { ears.b.Leave(), ears.b.Listen(); }, "AC", "ACB"},
        {[](Ears&) { Messenger::Dispatch(NPing{}); }, "AABCBC", "ABC"},
        {[](Ears& ears) { ears.d.Listen(), Messenger::Dispatch(NPing{}); }, "AABCDBC", "ABCD"},
    };
    for (const auto& test : cases) {
        Ears ears;
        ears.a.once = [&] { test.firstListenerDoes(ears); };
        EXPECT_EQ(ears.Ping(), test.thisDispatch) << &test - cases;
        EXPECT_EQ(ears.Ping(), test.nextDispatch) << &test - cases;
    }
}

TEST(Messenger, FailureReachesTheSenderAndTheBusGoesOn) {
    Ears ears;
    ears.b.once = [] { throw std::runtime_error("on purpose"); };
    EXPECT_THROW(ears.Ping(), std::runtime_error);
    // "AB" is left from the broken dispatch, which never reached C, and "ABC" is the complete one
    // after it.
    EXPECT_EQ(ears.Ping(), "ABABC");
}

TEST(Messenger, FiltersAndPersistence) {
    Ears ears;
    // D hears only pings sent with this filter, but listeners without a filter hear those as well.
    ears.d.Listen(&ears);
    EXPECT_EQ(ears.Ping(), "ABC");
    EXPECT_EQ(ears.Ping(&ears), "ABCD");

    ears.a.Leave();
    // Registering again puts A last. A persistent listener survives ResetAllListeners and goes
    // only when it is removed by name.
    Messenger::AddPersistentListener(&ears.a, &Ear::OnPing);
    EXPECT_EQ(ears.Ping(), "BCA");
    Messenger::ResetAllListeners();
    EXPECT_EQ(ears.Ping(), "A");
    Messenger::RemoveListeners(&ears.a);
    EXPECT_EQ(ears.Ping(), "");
}

TEST(Messenger, QueryIsAnsweredWithoutAllocating) {
    Ears ears;
    const Support::AllocationCounter subscribing;
    Messenger::AddListener(&ears.a, &Ear::OnSum);
    Messenger::AddListener<QSum>(&ears.b, [](QSum& query) { query.sum += 1000; });
    // Proves that the counter notices allocations, without which the zero below would mean little.
    EXPECT_GT(subscribing.Count(), 0u);

    const Support::AllocationCounter asking;
    EXPECT_EQ(Messenger::Ask<QSum>().sum, 1000 + 'A');
    EXPECT_EQ(asking.Count(), 0u);
}

}  // namespace
}  // namespace PlexaGames
