/*
 * Fills one card with a community level, loads its picture and answers its buttons. SetData writes
 * the texts and starts DownloadPreview, whose callback tells the caller that the card is settled,
 * with or without a picture. A card in use needs Reset before it is filled again, as a download
 * still running would put the earlier level's picture on it. The hash kept by SetData serves the
 * play button and, through Link, copying and sharing.
 */
#include "online/screens/LevelPreviewBox.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "framework/localization/Loc.h"
#include "online/LevelServer.h"
#include "online/OnlineTexts.h"
#include "online/TovaraNativeShare.h"
#include "online/backend/PlexaServeSettings.h"
#include "online/links/LevelLink.h"

namespace Corvane {

using Plexa::Serve::PlexaServeSettings;

namespace {

constexpr float fadeSeconds = 0.5f;
// Counted in bytes, so a name with letters beyond ASCII reaches it with fewer letters.
constexpr std::size_t longestName = 128;

// In place of a link that only this computer could open.
void SayItStaysHere() {
    using enum OnlineText::Id;
    Dialogs::ShowAlert(
        {Loc::Get(onlyHereTitle), Loc::Get(onlyHereMessage), {{Loc::Get(ok), AlertButton::Role::Neutral}}});
}

// Removes a whole UTF-8 letter: first the continuation bytes, whose top two bits are 10, then the
// byte that leads them. "Bå" is 42 C3 A5, so A5 and C3 go and "B" is left. The text must not be
// empty.
void DropLastLetter(std::string& text) {
    while (text.size() > 1 && (text.back() & 0xC0) == 0x80) text.pop_back();
    text.pop_back();
}

}  // namespace

void OfferToCopy(int titleText, int messageText, const std::string& link) {
    // The back key closes an alert through its only button, but it is no consent to overwrite the clipboard.
    const auto copy = [link] {
        if (!Input::KeyDown(Key::Back)) Application::Get().GetHost().SetClipboard(link);
    };
    Dialogs::ShowAlert(
        {Loc::Get(titleText), Loc::Get(messageText), {{Loc::Get(OnlineText::ok), AlertButton::Role::Positive, copy}}});
}

void LevelPreviewBox::OnCreate() {
    playButton->onClick.Add(this, [this] { LevelServer::StartLevelFromHash(hash); });
    linkButton->onClick.Add(this, [this] {
        if (LevelLink::IsOnThisComputer(Link())) return SayItStaysHere();
        OfferToCopy(OnlineText::copiedTitle, OnlineText::copiedMessage, Link());
    });
    shareButton->onClick.Add(this, [this] { LevelLink::IsOnThisComputer(Link()) ? SayItStaysHere() : Share(); });
}

void LevelPreviewBox::SetData(const LevelListData::Level& level, std::function<void()> callback) {
    auto& loe = Object().GetOrAddComponent<LayoutElement>();
    loe.SetMinSize(Horizontal, width);
    loe.SetPreferredSize(Horizontal, width);
    hash = level.hash;
    // The cut bounds the work of ShowAuthor, which sets and measures the text anew for each letter
    // that it drops.
    ShowAuthor(level.name.substr(0, longestName));
    rating->SetText(std::to_string(level.rating) + "%");

    if (level.image.empty()) {
        Log::Error("No image preview for level");
        // Here the callback runs before SetData returns, so what it refers to must already exist.
        return callback();
    }
    StartRoutine(DownloadPreview(level.image, std::move(callback)));
}

void LevelPreviewBox::ShowAuthor(std::string name) const {
    // The byte has to be unsigned: as a signed char, the bytes of letters beyond ASCII would be
    // negative and be removed along with line breaks and tabs.
    std::erase_if(name, [](unsigned char byte) { return byte < ' '; });
    byLine->SetText(name.empty() ? "" : "Av: " + name);
    byLine->Object().SetActive(!name.empty());
    // Shortens the name letter by letter until the line fits: "Alexander" is tried next as
    // "Alexande…". The ellipsis is never part of name, so the loop ends at the latest when name is
    // empty.
    while (!name.empty() && byLine->PreferredSize(Horizontal) > byLineWidth) {
        DropLastLetter(name);
        byLine->SetText("Av: " + name + "…");
    }
}

// Both parameters are taken by value, as the routine goes on after SetData and its arguments are
// gone.
Routine LevelPreviewBox::DownloadPreview(std::string url, std::function<void()> callback) {
    HttpRequest request;
    request.url = url;
    request.timeout = PlexaServeSettings::instance().requestTimeout;
    HttpResponse response;
    co_await Http::Fetch(request, response);
    SetPreview(response.Succeeded() ? Texture::Decode(response.body) : nullptr);
    if (!preview)
        Log::Error("Error downloading level preview from " + Plexa::Serve::WithoutSecrets(url) + ": " +
                   (response.Succeeded() ? "Not a picture" : response.error));
    // Called after a failure too, so that the row goes on to its next card. It is not reached when
    // Reset stops the routine.
    callback();
}

void LevelPreviewBox::SetPreview(TexturePtr picture) {
    if (picture) picture->mipmaps = true;
    rawImage->texture = preview = std::move(picture);
    // Tests preview because picture has been moved from in the line above.
    rawImage->Object().SetActive(preview != nullptr);
}

void LevelPreviewBox::Reset() {
    // Comes first, so that no download can set a picture after it has been cleared.
    StopRoutines();
    SetPreview(nullptr);
    Object().SetActive(false);
}

void LevelPreviewBox::Fade(float alpha, bool animate) const {
    auto& cvg = Object().GetOrAddComponent<CanvasGroup>();
    // A fade still running would go on changing the alpha against the new one.
    KillTweens(&cvg);
    // Takes effect at once and not at the end of the fade, so a card that is fading out no longer
    // takes presses.
    cvg.blocksRaycasts = alpha > 0;
    if (animate) {
        TweenAlpha(cvg, alpha, fadeSeconds);
    } else {
        cvg.alpha = alpha;
    }
}

std::string LevelPreviewBox::Link() const {
    return PlexaServeSettings::instance().Server() + hash;
}

// Without a picture of its own the card must not pass off the one that was shared last.
void LevelPreviewBox::Share() const {
    TovaraNativeShare::OpenShareImageMobileNativeDialog(Loc::Get(OnlineText::shareCard) + " " + Link(),
                                                        preview ? (Files::DataFolder() / "share.png").string() : "",
                                                        preview.get());
}

}  // namespace Corvane
