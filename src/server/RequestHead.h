#pragma once

#include "server/Backend.h"
#include "server/WebServer.h"

#include <optional>
#include <string>

struct MHD_Connection;

namespace Corvane::Server {

// The head of a request as the web library has read it. A proxy in front reads the same bytes by the rules of HTTP/1.1,
// so the server serves only a head that those rules read one way: whatever they refuse, or read otherwise than the
// library does, could make the proxy and the server disagree on where a request ends.
struct RequestHead {
    WebRequest::Headers headers;  // In their order, as the library names them.
    // A header that goes on over a further line. The library does not refuse it: it adds that line to the header's
    // name.
    bool isFolded = false;

    // Of a connection whose head the library has read whole.
    static RequestHead Of(MHD_Connection* connection);
};

// Whether a header is so named: HTTP names are the same whatever their case.
bool IsNamed(std::string_view name, std::string_view wanted);

// The answer to a head that is not served, 400 for what HTTP/1.1 refuses, 413 for a length past counting and 501 for a
// transfer coding that the server does not know; none for a head that may be served.
std::optional<Answer> Refusal(const RequestHead& head);

// The library has read the connection's head whole and has not answered it yet.
bool IsHeadRead(MHD_Connection* connection);

// The whole answer as it goes out, for a connection that is answered past the library, and closed after it.
std::string Written(const Answer& answer);

}  // namespace Corvane::Server
