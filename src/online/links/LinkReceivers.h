#pragma once

#include "engine/platform/Links.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

// The receivers of links to community levels. A link that comes early waits for the terms and for the backend.
namespace Corvane {

// Starts the level that a deep link names.
class Deeplinks : public Component {
public:
    void onDeeplink(const std::string& url);
};

// Subscribes to dynamic links, and starts the level that each one names.
class FirebaseLinks : public Component {
    void OnStart() override;
    bool SubscribeIfAvailable();
    void OnLinkReceived(const std::string& link);

    Links::DependencyStatus dependencyStatus = Links::DependencyStatus::Unavailable;
};

}  // namespace Corvane
