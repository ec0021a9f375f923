#pragma once

#include "engine/scene/Event.h"
#include "messages/LevelMessages.h"
#include "messages/OnlineMessages.h"
#include "ui/UIPanel.h"
#include "ui/hud/StarRow.h"

namespace Corvane {

class MenuButtons;

// The card of a won level. It records the result, shows it, and offers the ways on.
class GameOverPanel : public UIPanel {
public:
    void Show() override;
    void OnGameOver(const NGameOver& msg);
    void OnHideGameCenter(const NHideGameCenter& msg);
    void OnClickRetry() const;
    void OnClickNext() const;

    // "12 345"
    static std::string FormatScore(float score);
    // "1 - 7 : Blackout", or only the name when the file name has no number.
    static std::string GetLevelName(const Level& level);
    static std::string GetBestScore(std::string_view score);

    Ref<Text> labelLevel;
    Ref<Text> labelScore;
    Ref<Text> labelBestScore;
    Ref<Text> labelTime;
    StarRow stars;
    Ref<SceneObject> content;
    Ref<SceneObject> editorContent;  // Takes the place of the result after a play-test.
    Ref<MenuButtons> menuButtons;
    // Raised just before the card comes up, for the upload block to start afresh.
    Event<> onShow;

private:
    void OnStart() override;
    bool IsInCampaign(const Level* level) const;
    float RecordResult(const NGameOver& result) const;

    ModuleRefs* modules = nullptr;
    bool hideGameCenter = false;
};

}  // namespace Corvane
