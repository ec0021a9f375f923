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
    // A multipart form is read by the web library, which takes the boundary from the connection's headers.
    WebForm(MHD_Connection* connection, bool isMultipart);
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
