#include "engine/host/HeadlessRun.h"
#include "server/Backend.h"
#include "support/MemoryCrowd.h"
#include "support/SampleUpload.h"
#include "support/ServerLoad.h"
#include "support/SlowCrowd.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Corvane::Server;

// A level that can be played, which the number makes a text of its own: spaces, tabs and line breaks after it, as
// digits.
std::string PlayableLevel(int number) {
    std::string text = Corvane::Testing::SampleLevel();
    for (; number > 0; number /= 3) text += " \t\n"[number % 3];
    return text;
}

// A community of that many levels, every third with a vote. The asking player made the twenty oldest, so that the
// reply is equally long at every size.
struct Community {
    explicit Community(int levels) {
        CommunityStore store(file);
        call.credentials = store.OpenSession("did-asker", call.time);
        const CommunityStore::DeviceKey asker = store.FindSession(call.credentials, call.time)->device.value();
        store.Transact([&] {
            for (int number = 0; number < levels; ++number) {
                const auto author = number < CommunityStore::listLength ? asker : asker + 1 + number % 500;
                const std::string hash = store.AddLevel(author, {PlayableLevel(number), "picture", "Author"}, number);
                if (number % 3 == 0) store.Vote(asker, hash, number % 2 == 0);
            }
        });
    }

    Engine::TemporaryFolder folder;
    std::string file = folder.Path() + "/community.sqlite";
    Call call{.page = "list", .time = std::time(nullptr)};
};

const Community& CommunityOf(std::int64_t levels) {
    static std::map<std::int64_t, Community> communities;  // The library calls each case several times.
    return communities.try_emplace(levels, int(levels)).first->second;
}

void ServerList(benchmark::State& state) {
    const Community& community = CommunityOf(state.range());
    Backend backend(community.file);
    for (auto _ : state)
        if (backend.Post(community.call).status != 200) state.SkipWithError("The list was refused");
}
BENCHMARK(ServerList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A server started on a store that an older server kept, from its making until it has answered its first list.
void ServerStart(benchmark::State& state) {
    const Community& community = CommunityOf(state.range());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Backend backend(community.file);
        if (backend.Post(community.call).status != 200) state.SkipWithError("The list was refused");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ServerStart)->Arg(20'000)->Arg(100'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 64 players at once for 30 s on a real server, killed at the end; then every answered upload is looked for.
void ServerLoad(benchmark::State& state) {
    Support::LoadFigures figures;
    for (auto _ : state) {
        const Engine::TemporaryFolder folder;
        figures = Support::RunLoad(folder.Path(), 64, std::chrono::seconds(30));
    }
    state.counters["requests"] = double(figures.requests);
    state.counters["requests/s"] = figures.requestsPerSecond;
    state.counters["p99_ms"] = figures.p99Milliseconds;
    state.counters["uploads"] = double(figures.uploads);
    state.counters["refused"] = double(figures.refused.size());
    state.counters["lost"] = double(figures.lost.size());
    if (!figures.refused.empty())
        state.SkipWithError(
            fmt::format("{} refused, first {}", figures.refused.size(), figures.refused.front()).c_str());
    if (!figures.lost.empty()) state.SkipWithError(("Lost: " + figures.lost.front()).c_str());
}
BENCHMARK(ServerLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 200 idle and 50 trickling connections from other addresses for 30 s, against a server with its own defaults, while
// one player on 127.0.0.1 lists and downloads.
void ServerSlowCrowd(benchmark::State& state) {
    Support::SlowCrowdFigures figures;
    for (auto _ : state) {
        const Engine::TemporaryFolder folder;
        figures = Support::RunSlowCrowd(folder.Path(), 200, 50, std::chrono::seconds(30));
    }
    state.counters["answers"] = double(figures.answers);
    state.counters["failures"] = double(figures.failures);
    state.counters["max_ms"] = figures.maxMilliseconds;
    state.counters["p99_ms"] = figures.p99Milliseconds;
    state.counters["idle_closed"] = double(figures.idleClosed);
    state.counters["trickles_cut"] = double(figures.tricklesCutOff);
    if (figures.failures > 0) state.SkipWithError(fmt::format("{} requests failed", figures.failures).c_str());
}
BENCHMARK(ServerSlowCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Each crowd that could once fill the server's memory, from that many addresses of its own, for 30 s against a server
// with its own defaults, while one player on 127.0.0.1 lists and signs in by turns.
void ServerMemoryCrowd(benchmark::State& state) {
    const auto crowd = Support::MemoryCrowd(state.range(0));
    const int addresses = int(state.range(1));
    Support::MemoryCrowdFigures figures;
    for (auto _ : state) {
        const Engine::TemporaryFolder folder;
        try {
            figures = Support::RunMemoryCrowd(folder.Path(), crowd, addresses, std::chrono::seconds(30));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.SetLabel(std::array{"heads that promise 4 MiB", "bodies of 4 MiB", "forms begun", "answers not taken",
                              "uploads that fail their check"}[std::size_t(crowd)]);
    state.counters["peak_MB"] = double(figures.peakBytes) / 1e6;
    state.counters["answers"] = double(figures.answers);
    state.counters["failures"] = double(figures.failures);
    state.counters["slowest_list_ms"] = figures.slowestListMilliseconds;
    state.counters["slowest_sign_in_ms"] = figures.slowestSignInMilliseconds;
    state.counters["crowd_requests"] = double(figures.crowdRequests);
    for (const auto& [status, count] : figures.crowdStatuses)
        state.counters[fmt::format("crowd_{}", status)] = double(count);
    state.counters["crowd_no_answer"] = double(figures.crowdUnanswered);
    state.counters["crowd_open_at_end"] = double(figures.crowdOpenAtEnd);
    state.counters["crowd_checked"] = double(figures.crowdChecked);
    state.counters["crowd_unconnected"] = double(figures.crowdUnconnected);
    // The report shows no counters beside an error, and the figures of a crowd that the server fails are wanted too.
    std::string all;
    for (const auto& [name, counter] : state.counters) all += fmt::format(" {}={:.6g}", name, counter.value);
    if (figures.failures > 0) state.SkipWithError(fmt::format("{} requests failed:{}", figures.failures, all).c_str());
}
BENCHMARK(ServerMemoryCrowd)
    ->ArgNames({"crowd", "addresses"})
    ->Args({int(Support::MemoryCrowd::promisedBodies), 30})
    ->Args({int(Support::MemoryCrowd::bigBodies), 30})
    ->Args({int(Support::MemoryCrowd::startedForms), 300})
    ->Args({int(Support::MemoryCrowd::startedForms), 600})
    ->Args({int(Support::MemoryCrowd::unreadAnswers), 100})
    ->Args({int(Support::MemoryCrowd::failingChecks), 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
