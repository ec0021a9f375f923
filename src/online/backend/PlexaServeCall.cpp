/*
 * Carries each backend call from form to callback. Call starts a routine that waits its turn, adds
 * the authentication fields, sends the request and hands the response to HandleResponse, which
 * either starts another attempt or reports to the caller. The session and token live in
 * PlexaServe::State, where ParseResponse stores them and a 401 clears them. The traffic flags
 * order the calls among themselves and are shared by all of them.
 */
#include "online/backend/PlexaServeCall.h"

#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "framework/TextUtil.h"
#include "online/backend/CoroutineHelper.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeSettings.h"

namespace Plexa::Serve {

using namespace Engine;
using PlexaGames::D;

namespace {

constexpr int ok = 200;
constexpr int unauthorized = 401;
constexpr double longestWaitForAuth = 15;

struct Traffic {
    bool isCalling = false;
    bool isAuthenticating = false;
    bool willAuthenticate = false;  // Asked for, but its fields are not on a form yet.
    std::string signInRefusal;      // The last that was logged, until a call succeeds.
} traffic;
// The flags have static lifetime, so without this a run that ended in mid-call would leave the
// next one waiting.
const AtRunEnd reset{[] { traffic = {}; }};

bool IsVerbose() {
    return PlexaServeSettings::instance().IsVerbose;
}

bool HasSession() {
    return !PlexaServe::State().sessionID.empty();
}

// "InternalServerError" for 500.
std::string StatusName(int code) {
    const std::string_view name = Http::StatusName(code);
    // A code without a name is shown as its number.
    return name.empty() ? std::to_string(code) : PlexaGames::ReplaceAll(name, " ", "");
}

// Copies the values, since InvalidateUser may clear the state before the response is logged. Empty
// ones do no harm, as WithoutSecrets skips them.
void AddSecretsInUse(std::vector<std::string>& secrets) {
    const PlexaServe::Standing& state = PlexaServe::State();
    secrets.insert(secrets.end(), {state.sessionID, state.psToken, state.deviceId ? state.deviceId->id : ""});
}

// A line break in a session id would let the server write headers of our next request.
bool IsUsable(const std::string& granted) {
    return !granted.empty() && Http::IsHeaderSafe(granted);
}

}  // namespace

void PlexaServeCall::Call(std::string page, Callback callBack, HttpForm form, bool forceAuthenticate, bool important) {
    if (IsVerbose()) D::Log("Starting new call to PlexaServe");
    // Starts the probe if the client is not up yet, but does not wait for it.
    PlexaServe::Init();
    StartCall({std::move(page), std::move(form), std::move(callBack), forceAuthenticate, important});
}

void PlexaServeCall::Authenticate() {
    // The flag stays set until some call puts sign-in fields on its form, so repeated requests
    // before that collapse into one.
    if (std::exchange(traffic.willAuthenticate, true)) return;
    if (IsVerbose()) D::Log("Starting authentication");
    Call("", {}, {}, true, true);
}

void PlexaServeCall::WaitForAuth(std::function<void(bool)> callback) {
    if (HasSession()) return callback(true);
    CoroutineHelper::Instance().StartRoutine(AwaitSession(std::move(callback)));
}

Routine PlexaServeCall::AwaitSession(std::function<void(bool)> callback) {
    D::Log("Will wait for auth");
    const double start = Time::RealTime();
    while (traffic.isAuthenticating && Time::RealTime() - start < longestWaitForAuth) co_await NextFrame();
    // The reply itself is ignored: ParseResponse has stored any session by the time the callback
    // runs, so the state tells the outcome.
    const Callback report = [callback](const Reply&) { callback(HasSession()); };
    // If the sign-in that was awaited brought no session, or took over 15 seconds, one more is
    // made here.
    HasSession() ? callback(true) : Call("", report, {}, true, true);
}

void PlexaServeCall::StartCall(Attempt call) {
    CoroutineHelper::Instance().StartRoutine(Run(std::move(call)));
}

Routine PlexaServeCall::Run(Attempt call) {
    if (!call.important && traffic.isCalling && IsVerbose()) D::Log("Will wait for other call to complete");
    while (!call.important && traffic.isCalling) co_await NextFrame();
    // Nothing is awaited between the check above and this line, so two waiting calls cannot both
    // pass in the same frame.
    traffic.isCalling = true;
    // Done after the wait, so that a session granted to the call before is used instead of signing
    // in again.
    AppendAuthentication(call);
    HttpResponse response;
    co_await Http::Fetch(Request(call.page, call.form), response);
    // Cleared before the response is handled, because a retry or a call made from the callback may
    // set the flags anew, and clearing them later would undo that.
    traffic.isCalling = traffic.isAuthenticating = false;
    HandleResponse(call, response);
}

void PlexaServeCall::AppendAuthentication(Attempt& call) {
    if (!HasSession() && IsVerbose()) D::Log("No session ID, will force authentication");
    // The decision is stored in the call, as ReportRefusal needs to know later whether this
    // attempt signed in.
    call.authenticate = call.authenticate || !HasSession();
    const bool authenticates = call.authenticate;
    call.form.AddField("auth", authenticates ? "true" : "false");
    // Stands before the early return because a call that does not sign in still sends the session
    // and token as headers.
    AddSecretsInUse(call.secrets);
    if (!authenticates) return;

    traffic.isAuthenticating = true;
    traffic.willAuthenticate = false;
    if (auto& device = PlexaServe::State().deviceId; device && device->wasSuccessful) {
        D::Log("Including device id auth data");
        // The encoded record holds the id and token in a form that the plain secrets would not
        // match, so it is listed as a secret of its own.
        call.form.AddField("did", call.secrets.emplace_back(device->Base64()));
    }
}

HttpRequest PlexaServeCall::Request(const std::string& page, const HttpForm& form) {
    const PlexaServeSettings& settings = PlexaServeSettings::instance();
    const PlexaServe::Standing& state = PlexaServe::State();
    if (IsVerbose()) D::Log("Making request to", settings.Server());
    HttpRequest request{settings.Server(),
                        form,
                        {{"Api", "1"}, {"SessionID", state.sessionID}, {"Token", state.psToken}, {"P", page}},
                        settings.requestTimeout};
    // Before the first sign-in there is no session or token, and a bare sign-in names no page;
    // such headers are left out instead of sent empty.
    std::erase_if(request.headers, [](const auto& header) { return header.second.empty(); });
    return request;
}

void PlexaServeCall::HandleResponse(Attempt& call, const HttpResponse& response) {
    const auto shown = [&](std::string_view text) { return WithoutSecrets(text, call.secrets); };
    // A failed request may still bring a body with the server's reason, which is worth parsing.
    const bool hasBody = response.Succeeded() || !response.body.empty();
    const bool isRefusedOutright = response.status == unauthorized;
    const Reply reply = hasBody && !isRefusedOutright ? ParseResponse(response.body) : nullptr;
    // Newly granted values join the list before anything below logs the text.
    if (reply) call.secrets.insert(call.secrets.end(), {reply->sid, reply->token});

    // A refusal comes either as the HTTP status or as the code inside a reply.
    if (isRefusedOutright || (reply && reply->code == unauthorized)) {
        PlexaServe::InvalidateUser();
        // Attempts count from 0, so with 5 retries a call is sent at most 6 times.
        if (call.attempt < PlexaServeSettings::instance().Retries) {
            if (IsVerbose()) D::Warn("PlexaServe: Will retry", response.error, shown(response.body));
            // Returns without calling back, since the callback travels on with the next attempt.
            return Retry(call);
        }
        D::Err("PlexaServe:", response.error + (reply ? " " : " : ") + shown(response.body));
    } else if (!reply) {
        D::Err("PlexaServe:", hasBody ? "Failed to parse server response" : response.error);
    }

    if (reply && reply->code != ok) ReportRefusal(call, StatusName(reply->code) + ": " + shown(reply->message));
    if (reply && reply->code == ok) traffic.signInRefusal.clear();
    if (reply && reply->code == ok && IsVerbose()) D::Log("PlexaServe:", StatusName(ok) + ":", shown(reply->message));
    if (call.callBack) call.callBack(reply);
}

// A player whom the server turns away at the door, say for too many new players from one address, is turned away again
// by every call that follows, each of which tries to sign in first. The reason is told once, until a call gets through.
void PlexaServeCall::ReportRefusal(const Attempt& call, const std::string& refusal) {
    // Only sign-in attempts are compared and remembered. The same refusal twice in a row gives one
    // error; a different text is logged as an error again.
    const bool isRepeated = call.authenticate && refusal == traffic.signInRefusal;
    if (call.authenticate) traffic.signInRefusal = refusal;
    if (!isRepeated) return D::Err("PlexaServe call error:", refusal);
    if (IsVerbose()) D::Log("PlexaServe: Refused again:", refusal);
}

void PlexaServeCall::Retry(Attempt& call) {
    call.authenticate = true;
    ++call.attempt;
    // The attempt is moved away, so the caller must not use it afterwards. One that is not
    // important queues again like a new call.
    StartCall(std::move(call));
}

Reply PlexaServeCall::ParseResponse(std::string_view jsonString) {
    const Reply reply = ReadReply(jsonString);
    if (IsVerbose()) {
        // The reply's own values are not in the state yet, so they are listed separately.
        std::vector<std::string> secrets = reply ? std::vector{reply->sid, reply->token} : std::vector<std::string>{};
        AddSecretsInUse(secrets);
        D::Log(WithoutSecrets(jsonString, secrets));
    }
    if (!reply || reply->code != ok) return reply;
    // Each value is judged by itself; an empty or unusable one leaves the stored one in place.
    if (IsUsable(reply->sid)) PlexaServe::State().sessionID = reply->sid;
    if (IsUsable(reply->token)) PlexaServe::SetPsToken(reply->token);
    return reply;
}

}  // namespace Plexa::Serve
