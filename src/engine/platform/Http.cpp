/*
 * Builds form fields, wraps Send in a routine that can be awaited, and holds text helpers for
 * status codes and headers. Fetch hands its request to Send and then waits frame by frame until
 * the callback has filled in the response.
 */
#include "engine/platform/Http.h"

#include <algorithm>

namespace Engine {

HttpForm& HttpForm::AddField(std::string name, std::string text) {
    fields.push_back({std::move(name), std::move(text), false});
    return *this;
}

HttpForm& HttpForm::AddBinaryData(std::string name, std::string bytes) {
    fields.push_back({std::move(name), std::move(bytes), true});
    return *this;
}

bool HttpForm::IsMultipart() const {
    return std::ranges::any_of(fields, &Field::isBinary);
}

// The callback writes to done and response by reference. The waiter lives in the routine's own
// frame, so destroying the routine early drops the request before its callback could write to a
// dead frame. The caller must keep response alive until then.
Routine Http::Fetch(HttpRequest request, HttpResponse& response) {
    const Owner waiter;  // Ends with the routine, and takes the request with it.
    bool done = false;
    Send(&waiter, std::move(request), [&](HttpResponse answer) {
        response = std::move(answer);
        done = true;
    });
    while (!done) co_await NextFrame();
}

std::string_view Http::StatusName(int status) {
    // clang-format off
    constexpr std::pair<int, std::string_view> names[] = {
        {100, "Continue"}, {101, "Switching Protocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "Non Authoritative Information"}, {204, "No Content"}, {205, "Reset Content"}, {206, "Partial Content"},
        {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"}, {303, "See Other"},
        {304, "Not Modified"}, {305, "Use Proxy"}, {307, "Temporary Redirect"}, {308, "Permanent Redirect"},
        {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"}, {403, "Forbidden"}, {404, "Not Found"},
        {405, "Method Not Allowed"}, {406, "Not Acceptable"}, {407, "Proxy Authentication Required"},
        {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "Length Required"},
        {412, "Precondition Failed"}, {413, "Request Entity Too Large"}, {414, "Request Uri Too Long"},
        {415, "Unsupported Media Type"}, {416, "Requested Range Not Satisfiable"}, {417, "Expectation Failed"},
        {429, "Too Many Requests"}, {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
        {503, "Service Unavailable"}, {504, "Gateway Timeout"}, {505, "Http Version Not Supported"}};
    // clang-format on
    for (const auto& [number, name] : names)
        if (number == status) return name;
    // A number without an entry, such as 418, ends here.
    return {};
}

bool Http::IsHeaderSafe(std::string_view text) {
    // Refuses control characters, among them the CR and LF that end a header line, and the tab.
    // The type must be unsigned: as a signed char, a UTF-8 byte such as 0xc3 would be negative and
    // count as below the space.
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
}

}  // namespace Engine
