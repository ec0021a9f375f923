#pragma once

#include "engine/canvas/Forward.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "online/backend/BackendReplies.h"

namespace Corvane {

// The card of one community level: its picture, author and rating, and the buttons to play it and to pass it on.
class LevelPreviewBox : public Component {
public:
    // Calls back once, when the picture has come or is known not to.
    void SetData(const LevelListData::Level& level, std::function<void()> callback);
    void Show(bool animate) const { Fade(1, animate); }
    void Hide(bool animate) const { Fade(0, animate); }
    // Stops its download, lets go of its picture and switches the card off.
    void Reset();

    float width = 350;
    Ref<Button> playButton;
    Ref<Button> shareButton;
    Ref<Button> linkButton;
    Ref<Text> byLine;
    Ref<Text> rating;
    Ref<RawImage> rawImage;
    float byLineWidth = 200;  // A longer name is cut.

private:
    void OnCreate() override;
    void ShowAuthor(std::string name) const;
    Routine DownloadPreview(std::string url, std::function<void()> callback);
    void SetPreview(TexturePtr picture);
    void Fade(float alpha, bool animate) const;
    std::string Link() const;
    void Share() const;

    std::string hash;
    TexturePtr preview;
};

// Tells the player that a link goes to the clipboard, and puts it there when they agree.
void OfferToCopy(int titleText, int messageText, const std::string& link);

}  // namespace Corvane
