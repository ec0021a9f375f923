#pragma once

#include "engine/platform/ShareSheet.h"

namespace Engine {

class Owner;

// The client of a social network. On a desktop nothing is posted: the share sheet offers the link to copy.
namespace SocialNetwork {

struct ShareResult {
    bool cancelled = false;
    std::string error{};
    std::string postId{};
};

void Init(const Owner* owner, std::function<void()> onDone);
bool IsInitialized();
void ActivateApp();
bool IsAppActive();
void ShareLink(const ShareSheet::Labels& labels, const std::string& link,
               const std::function<void(const ShareResult&)>& onDone);

}  // namespace SocialNetwork
}  // namespace Engine
