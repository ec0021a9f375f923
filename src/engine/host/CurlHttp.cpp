/*
 * Sends HTTP requests through one libcurl multi handle without blocking the caller. Send only
 * queues a transfer; Poll moves all of them on and hands finished answers to their callbacks.
 * Control returns to libcurl only through these calls, so no request progresses between them.
 * Everything pending is dropped uncalled when the run ends.
 */
#include "engine/host/CurlTransfer.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"

#include <list>

namespace Engine {
namespace {

// All requests of a run that have not been answered yet.
class Requests {
public:
    Requests() : multi(curl_multi_init(), &curl_multi_cleanup) {}

    // A transfer that fails at once is queued like the others, so its callback comes from a later
    // Poll and never from inside Send.
    void Add(const Owner* owner, HttpRequest request, std::function<void(HttpResponse)> onDone) {
        pending.push_back(
            {Lifetime{owner}, std::move(onDone), std::make_unique<CurlTransfer>(multi.get(), std::move(request))});
    }

    int Count() const { return int(pending.size()); }

    // Owners are checked again before each callback, because an earlier callback may have ended
    // one.
    void Poll() {
        // Erasing a request also destroys its transfer, which takes it off the multi handle.
        pending.remove_if([](const Pending& request) { return !request.owner.IsAlive(); });
        if (pending.empty()) return;
        MoveTransfersOn();
        // The callbacks may send new requests, which wait for the next frame.
        for (const Pending& request : TakeAnswered())
            if (request.owner.IsAlive()) Guarded([&] { request.onDone(request.transfer->TakeResponse()); });
    }

    void WaitForTraffic(double seconds) {
        // Rounded up, so that a wait shorter than a millisecond does not become no wait at all.
        if (!pending.empty()) curl_multi_poll(multi.get(), nullptr, 0, CeilToInt(seconds * 1000), nullptr);
    }

private:
    struct Pending {
        Lifetime owner;
        std::function<void(HttpResponse)> onDone;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void MoveTransfersOn() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Finish may remove the handle, which invalidates the message, so nothing may read the
        // message after that call.
        while (const CURLMsg* news = curl_multi_info_read(multi.get(), &count)) {
            const auto isMeant = [&](const Pending& request) { return request.transfer->Uses(news->easy_handle); };
            const auto request = std::ranges::find_if(pending, isMeant);
            if (news->msg == CURLMSG_DONE && request != pending.end()) request->transfer->Finish(news->data.result);
        }
    }

    // Moves the finished requests to a list of their own, so that callbacks can add to pending
    // while the answers are walked. The iterator steps on before its node is spliced away.
    std::list<Pending> TakeAnswered() {
        std::list<Pending> answered;
        for (auto next = pending.begin(); next != pending.end();)
            if (const auto request = next++; request->transfer->IsDone())
                answered.splice(answered.end(), pending, request);
        return answered;
    }

    // Declared before pending so that it outlives the transfers, whose destructors still use it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi;
    std::list<Pending> pending;
};

// Made by the first request, so that a run which stays offline never wakes libcurl.
std::optional<Requests> requests;
const AtRunEnd reset{[] { requests.reset(); }};

}  // namespace

void Http::Send(const Owner* owner, HttpRequest request, std::function<void(HttpResponse)> onDone) {
    // Runs once per process and must come before the first multi handle is made.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!requests) requests.emplace();
    requests->Add(owner, std::move(request), std::move(onDone));
}

int Http::InFlight() {
    return requests ? requests->Count() : 0;
}

void Http::Poll() {
    if (requests) requests->Poll();
}

void Http::WaitForTraffic(double seconds) {
    if (requests) requests->WaitForTraffic(seconds);
}

}  // namespace Engine
