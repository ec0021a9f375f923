#pragma once

#include "server/Backend.h"

#include <optional>
#include <string_view>

struct MHD_Connection;
struct MHD_PostProcessor;

namespace Corvane::Server {

// The form of a POST, read as it arrives, in either encoding. Of a field that was sent more than once the last value
// counts: each part of a multipart form starts its field anew, even one that repeats an earlier part exactly.
class WebForm {
public:
    // The library's reader of a multipart form holds a buffer of this size beside the fields, for the head of each part
    // and for a value until it is handed on. The game's heads take about a hundred bytes, a browser's a few hundred;
    // a part whose head is larger makes the form unreadable.
    static constexpr std::size_t partBuffer = 1 << 10;

    // A multipart form is read by the web library, which takes the boundary from the connection's headers. `length`
    // is what the request declares, at most what is let in, or 0.
    WebForm(MHD_Connection* connection, bool isMultipart, std::size_t length);
    WebForm(const WebForm&) = delete;
    WebForm& operator=(const WebForm&) = delete;
    ~WebForm();

    void Receive(std::string_view bytes);
    // None when the form cannot be read.
    std::optional<Fields> Finish();

private:
    void Take(const char* name, std::string_view bytes, bool isStart);

    MHD_PostProcessor* multipart = nullptr;
    bool isMultipart;
    bool isUnreadable = false;
    std::string body;  // Of a form that is not multipart.
    Fields fields;
};

}  // namespace Corvane::Server
