/*
 * Stands in for a network client with two flags that last for one run, and passes links to the
 * share sheet. Sharing depends on ActivateApp alone; Init sets a flag of its own.
 */
#include "engine/platform/SocialNetwork.h"

#include "engine/motion/Tween.h"
#include "engine/scene/PerRun.h"

namespace Engine::SocialNetwork {
namespace {

struct Client {
    bool initialized = false;
    bool appActive = false;
};

}  // namespace

void Init(const Owner* owner, std::function<void()> onDone) {
    DelayedCall(owner, 0, [onDone = std::move(onDone)] {
        // Set before the callback, which may already ask IsInitialized.
        PerRun<Client>().initialized = true;
        onDone();
    });
}

bool IsInitialized() {
    return PerRun<Client>().initialized;
}

void ActivateApp() {
    PerRun<Client>().appActive = true;
}

bool IsAppActive() {
    return PerRun<Client>().appActive;
}

void ShareLink(const ShareSheet::Labels& labels, const std::string& link,
               const std::function<void(const ShareResult&)>& onDone) {
    if (!IsAppActive()) return onDone({.error = "the client is not started"});
    // Copying the link counts as shared, closing the sheet as cancelled; postId stays empty.
    ShareSheet::Open(labels, link, {}, [onDone](bool shared) { onDone({.cancelled = !shared}); });
}

}  // namespace Engine::SocialNetwork
