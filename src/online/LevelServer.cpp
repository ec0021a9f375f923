/*
 * Fetches community levels by hash or at random, sends votes and uploads the draft, all through
 * PlexaServeCall. A download passes from the reply through the wait for the menu to the level
 * check, and only then becomes a load command. An upload passes from the internet probe through
 * the wait for a session to the post, and a failure on the way opens a dialog that either restarts
 * the whole path or ends it. OnCreate must have run before an upload gets past the probe, since
 * its routine runs on the registered component.
 */
#include "online/LevelServer.h"

#include "editor/DraftFiles.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayServices.h"
#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"
#include "framework/CoroutineHelper.h"
#include "framework/Messenger.h"
#include "framework/localization/Loc.h"
#include "level/LevelCheck.h"
#include "messages/LevelMessages.h"
#include "online/OnlineTexts.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeCall.h"
#include "online/links/LevelLink.h"
#include "ui/menu/NodeMapPanel.h"

namespace Corvane {

using Plexa::Serve::PlexaServe;
using Plexa::Serve::PlexaServeCall;
using Plexa::Serve::Reply;

namespace {

using UploadCallback = LevelServer::UploadCallback;
using Role = AlertButton::Role;

constexpr int ok = 200;
// Seconds of real time that an upload waits for the answer about its session.
constexpr double longestWaitForSession = 10;

// The callback is taken by value, so the routine keeps its own copy across the frames it waits; a
// reference could outlive the caller's object.
Routine CallWhenMenuLoaded(std::function<void()> callback) {
    while (!NodeMapPanel::DidLoadMenu()) co_await NextFrame();
    callback();
}

// The check comes first, because those who hear the command drop what the player was doing.
void StartDownloaded(const std::shared_ptr<LevelResponseData>& level) {
    Dialogs::StopActivityIndicator();
    try {
        LevelCheck::Read(level->data);
    } catch (const LevelRefused& refusal) {
        return refusal.Report();
    }
    Messenger::Dispatch(CLoadComunityLevel{level});
}

// Success needs both a 200 and a link. A 200 without "levelLink" calls back with false, just as a
// missing reply or another code does; only the logged text differs.
void ReportUpload(const Reply& reply, const UploadCallback& result) {
    const bool accepted = reply && reply->code == ok;
    const std::string link = accepted ? reply->GetCommand("levelLink") : "";
    if (link.empty()) {
        Log::Error(accepted ? "Did not get share link from server" : "Failed uploading level!");
    } else {
        Log::Info("Finished uploading level: " + link);
    }
    result(!link.empty(), link);
}

void PostDraft(const UploadCallback& result) {
    const std::string author = PlayServices::LocalUserName();
    Log::Info("USERNAME: " + author);
    const std::optional<std::string> preview = Files::Read(DraftFiles::PreviewPath());
    const std::optional<std::string> data = Files::Read(DraftFiles::DataPath());
    // Both files are needed, so if either cannot be read nothing is posted, and the player is
    // asked whether to try again.
    if (!preview || !data) return result(false, "");

    HttpForm form;
    form.AddBinaryData("preview", *preview).AddField("data", *data);
    if (!author.empty()) form.AddField("name", author);
    // Captures a copy of the callback, because the reply can come after this function has
    // returned.
    const auto report = [result](const Reply& reply) { ReportUpload(reply, result); };
    PlexaServeCall::Call("AddLevelData", report, std::move(form), false, true);
}

Routine Upload(UploadCallback result) {
    const double start = Time::RealTime();
    // Shared, since the answer may come after this routine has given up.
    const auto isAuth = std::make_shared<std::optional<bool>>();
    PlexaServeCall::WaitForAuth([isAuth](bool hasSession) { *isAuth = hasSession; });
    while (!isAuth->has_value() && Time::RealTime() - start < longestWaitForSession) co_await NextFrame();

    // An empty optional does not equal false, so after 10 seconds without an answer `failed` stays
    // false and the session id decides: an empty id counts as timed out, while an id that is there
    // lets the post go ahead.
    const bool failed = *isAuth == false;
    const bool timedOut = !failed && PlexaServe::State().sessionID.empty();
    if (timedOut) Log::Error("Failed to authenticate user");
    failed || timedOut ? result(false, "") : PostDraft(result);
}

// Trying again goes back to UploadLevel, so the internet probe and the wait for a session are
// repeated before anything is posted.
AlertButton TryAgainButton(OnlineText::Id label, const UploadCallback& callback) {
    return {Loc::Get(label), Role::Positive, [callback] { LevelServer::UploadLevel(callback); }};
}

AlertButton GiveUpButton(OnlineText::Id label, const UploadCallback& callback) {
    return {Loc::Get(label), Role::Negative, [callback] { callback(false, ""); }};
}

void AskAfterFailure(const UploadCallback& callback) {
    Dialogs::ShowAlert({Loc::Get(OnlineText::uploadFailedTitle),
                        Loc::Get(OnlineText::uploadFailedQuestion),
                        {TryAgainButton(OnlineText::yes, callback), GiveUpButton(OnlineText::no, callback)}});
}

void AskWhenOffline(const UploadCallback& callback) {
    Dialogs::ShowAlert({Loc::Get(OnlineText::offlineTitle),
                        Loc::Get(OnlineText::offlineMessage),
                        {GiveUpButton(OnlineText::ok, callback), TryAgainButton(OnlineText::retry, callback)}});
}

}  // namespace

LevelServer* LevelServer::Instance() {
    return PerRun<Ref<LevelServer>>();
}

void LevelServer::OnCreate() {
    // The component created last takes the slot, and later uploads run on it.
    PerRun<Ref<LevelServer>>() = this;
}

void LevelServer::StartLevelFromHash(const std::string& hash, bool isRetry) {
    Log::Info("Trying to start level from hash: " + hash);
    Dialogs::StartActivityIndicator();
    const auto onReply = [hash, isRetry](const Reply& reply) {
        // The cast gives null for a missing reply as well as for one of another type, so both
        // count as a failed download. On success the indicator keeps turning while the menu loads,
        // and StartDownloaded stops it.
        if (const auto level = std::dynamic_pointer_cast<LevelResponseData>(reply))
            return WaitForMenuLoaded([level] { StartDownloaded(level); });
        Dialogs::StopActivityIndicator();
        // At most two requests go out: the first failure calls again with `isRetry` true, and a
        // failure of that second call ends here.
        if (!isRetry) StartLevelFromHash(hash, true);
    };
    PlexaServeCall::Call("", onReply, HttpForm().AddField("level", hash), isRetry, true);
}

// The callback may run before this returns, so a caller must have everything ready beforehand. The
// wait runs on CoroutineHelper and needs no LevelServer in the scene.
void LevelServer::WaitForMenuLoaded(std::function<void()> callback) {
    if (NodeMapPanel::DidLoadMenu()) return callback();
    CoroutineHelper::instance().StartRoutine(CallWhenMenuLoaded(std::move(callback)));
}

void LevelServer::RandomLevel() {
    // The server's word for a level is taken only in the form of a link's, as it goes into the log and the next
    // request.
    const auto onReply = [](const Reply& reply) {
        // A refusal, such as a server without levels, has been logged as the call's error.
        if (!reply || reply->code != ok) return;
        const std::string hash = reply->GetCommand("level");
        if (!LevelLink::IsHash(hash)) return Log::Warning("The server named no level to play");
        StartLevelFromHash(hash);
    };
    PlexaServeCall::Call("random", onReply, {}, false, true);
}

void LevelServer::SendVote(const std::string& levelID, const std::string& vote) {
    PlexaServeCall::Call("vote", {}, HttpForm().AddField("levelID", levelID).AddField("vote", vote), false, false);
}

void LevelServer::UploadLevel(const UploadCallback& callback) {
    // A failure asks the player instead of reaching the caller at once. The dialog gets the
    // unwrapped callback, because UploadLevel wraps it anew at each try; given `result`, its
    // give-up button would only ask again.
    const UploadCallback result = [callback](bool success, const std::string& link) {
        success ? callback(true, link) : AskAfterFailure(callback);
    };
    const auto onProbed = [callback, result](bool online) {
        if (!online) return AskWhenOffline(callback);
        PerRun<Ref<LevelServer>>()->StartRoutine(Upload(result));
    };
    PlexaServe::WaitForInternet(onProbed, false);
}

}  // namespace Corvane
