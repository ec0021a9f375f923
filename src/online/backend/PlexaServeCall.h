#pragma once

#include "engine/platform/Http.h"
#include "online/backend/BackendReplies.h"

namespace Plexa::Serve {

// Makes the calls to the backend, which is one address that takes forms and names its pages in a header. It adds the
// authentication fields, keeps the session that a reply grants, and authenticates anew when the session is refused.
class PlexaServeCall {
public:
    using Callback = std::function<void(const Reply&)>;

    // The callback, if any, is called once: with the reply, whatever its code, or with none after a failure. A call
    // that is not important waits while another is in flight.
    static void Call(std::string page, Callback callBack, Engine::HttpForm form, bool forceAuthenticate,
                     bool important);
    // Does nothing while such a call is already waiting to go out.
    static void Authenticate();
    // Calls back whether there is a session in the end.
    static void WaitForAuth(std::function<void(bool)> callback);

    // The record in a reply's text. If its code is 200, the session and token that it carries are kept.
    static Reply ParseResponse(std::string_view jsonString);

private:
    // One request of a call. The next attempt takes the form over, with the authentication fields of this one in it.
    struct Attempt {
        std::string page;
        Engine::HttpForm form;
        Callback callBack;
        bool authenticate = false;  // Once its fields are on the form: whether it signs in.
        bool important = false;
        int attempt = 0;
        std::vector<std::string> secrets{};  // All that was sent which the log must not show, should it come back.
    };

    static void StartCall(Attempt call);
    static Engine::Routine Run(Attempt call);
    static void AppendAuthentication(Attempt& call);
    static Engine::HttpRequest Request(const std::string& page, const Engine::HttpForm& form);
    static void HandleResponse(Attempt& call, const Engine::HttpResponse& response);
    static void ReportRefusal(const Attempt& call, const std::string& refusal);
    static void Retry(Attempt& call);
    static Engine::Routine AwaitSession(std::function<void(bool)> callback);
};

}  // namespace Plexa::Serve
