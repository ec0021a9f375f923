#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Downloads, votes on and publishes community levels. A scene holds one, on which uploads run.
class LevelServer : public Component {
public:
    using UploadCallback = std::function<void(bool success, const std::string& link)>;

    static LevelServer* Instance();

    // Downloads the level, and starts it as soon as there is a menu. A failed download is tried once more.
    static void StartLevelFromHash(const std::string& hash, bool isRetry = false);
    static void RandomLevel();
    // The vote is "1" for up and "0" for down.
    static void SendVote(const std::string& levelID, const std::string& vote);
    // Sends the draft of the last play-test. Calls back once: when it is published, or when the player gives up.
    static void UploadLevel(const UploadCallback& callback);
    static void WaitForMenuLoaded(std::function<void()> callback);

private:
    void OnCreate() override;
};

}  // namespace Corvane
