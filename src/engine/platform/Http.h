#pragma once

#include "engine/motion/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The fields of a POST, in order. It travels URL-encoded, or as multipart data once it holds a binary field.
struct HttpForm {
    struct Field {
        std::string name;
        std::string value;
        bool isBinary = false;
    };

    HttpForm& AddField(std::string name, std::string text);
    // Sent as the file `name` + ".dat".
    HttpForm& AddBinaryData(std::string name, std::string bytes);
    bool IsMultipart() const;

    std::vector<Field> fields;
};

struct HttpRequest {
    std::string url;
    std::optional<HttpForm> form{};  // With one the request is a POST, without one a GET.
    std::vector<std::pair<std::string, std::string>> headers{};
    double timeout = 20;  // Real seconds for the whole exchange.
};

struct HttpResponse {
    int status = 0;     // 0 when no complete answer came.
    std::string error;  // Empty only for a complete answer with a status below 400.
    std::string body;   // Also of an error status; never a part of one.

    bool Succeeded() const { return error.empty(); }
};

// Web requests that never hold up a frame. Only http and https are spoken, certificates are verified, and the caller's
// headers and form do not follow a redirect to another host.
namespace Http {

inline constexpr std::size_t maxBodySize = std::size_t{16} << 20;

// The callback runs once, in a later frame. If the owner ends first the request is dropped.
void Send(const Owner* owner, HttpRequest request, std::function<void(HttpResponse)> onDone);
// The same for a routine: `co_await Http::Fetch({url}, response)`.
Routine Fetch(HttpRequest request, HttpResponse& response);

// The number of requests that have not been answered yet.
int InFlight();

// "Not Found" for 404; empty for a number that the standard does not list.
std::string_view StatusName(int status);
// Whether the text can stand in a header as it is.
bool IsHeaderSafe(std::string_view text);

// The frame loop's side: moves the transfers on and runs the callbacks of those that are done.
void Poll();
// Sleeps until a transfer has something to do, but no longer than given, and not at all when there is none.
void WaitForTraffic(double seconds);

}  // namespace Http
}  // namespace Engine
