#include "server/RequestHead.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <ranges>

namespace Corvane::Server {
namespace {

using Headers = WebRequest::Headers;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Letters, digits and a few marks: no blank, which would stand between a name and its colon, and no colon.
bool IsToken(std::string_view name) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               marks.find(c) != std::string_view::npos;
    });
}

std::size_t HeadBytes(MHD_Connection* connection) {
    const MHD_ConnectionInfo* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    return head ? head->header_size : 0;
}

// The library reads a head where it has arrived: the colon after a name becomes the name's end, and the value starts
// after the blanks that follow it. A further line of a header is added to the name, which is moved elsewhere for it,
// so that the value no longer follows its name.
bool FollowsItsName(const char* name, const char* value, std::size_t headBytes) {
    const char* end = name + std::strlen(name);
    const auto from = std::bit_cast<std::uintptr_t>(end);
    const auto to = std::bit_cast<std::uintptr_t>(value);
    return to > from && to - from <= headBytes && std::all_of(end + 1, value, IsBlank);
}

Answer Malformed() {
    return Answer::Plain(400, "The request's head is malformed");
}

Answer Unclear() {
    return Answer::Plain(400, "The request's length is unclear");
}

// Two lengths that differ, a length that is not a plain number, or a length beside a transfer coding could be read by a
// proxy in front in one way and by the server in another, so that one of them takes the end of a request for a request
// of its own.
std::optional<Answer> LengthRefusal(const Headers& headers) {
    std::optional<std::string_view> length;
    bool isCoded = false;
    for (const auto& [name, value] : headers) {
        isCoded = isCoded || IsNamed(name, MHD_HTTP_HEADER_TRANSFER_ENCODING);
        if (!IsNamed(name, MHD_HTTP_HEADER_CONTENT_LENGTH)) continue;
        const bool isNumber = !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
        if (!isNumber || (length && *length != value)) return Unclear();
        length = value;
    }
    if (!length) return std::nullopt;
    if (isCoded) return Unclear();
    std::uint64_t bytes = 0;
    if (std::from_chars(length->data(), length->data() + length->size(), bytes).ec == std::errc::result_out_of_range)
        return Answer::Plain(413, "The request is too large");
    return std::nullopt;
}

// Chunked is the one coding that the server reads, and the library reads it only as the whole of a single header; with
// any other it would wait for the end of a body that it cannot find.
std::optional<Answer> CodingRefusal(const Headers& headers) {
    int count = 0;
    bool isPlain = true;
    bool isKnown = true;
    for (const auto& [name, value] : headers) {
        if (!IsNamed(name, MHD_HTTP_HEADER_TRANSFER_ENCODING)) continue;
        ++count;
        isPlain = isPlain && IsNamed(value, "chunked");
        for (const auto part : std::views::split(std::string_view(value), ',')) {
            const std::string_view coding = Trimmed({part.begin(), part.end()});
            isKnown = isKnown && (coding.empty() || IsNamed(coding, "chunked"));
        }
    }
    if (!isKnown) return Answer::Plain(501, "The request's transfer coding is not supported");
    if (count > 1 || !isPlain) return Unclear();
    return std::nullopt;
}

}  // namespace

bool IsNamed(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

RequestHead RequestHead::Of(MHD_Connection* connection) {
    struct Reading {
        RequestHead head;
        std::size_t headBytes = 0;
    } reading{.head = {}, .headBytes = HeadBytes(connection)};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* context, MHD_ValueKind, const char* name, const char* value) {
            auto& [head, headBytes] = *static_cast<Reading*>(context);
            head.headers.emplace_back(name, value ? value : "");
            head.isFolded = head.isFolded || (value && !FollowsItsName(name, value, headBytes));
            return MHD_YES;
        },
        &reading);
    return std::move(reading.head);
}

std::optional<Answer> Refusal(const RequestHead& head) {
    if (head.isFolded || !std::ranges::all_of(head.headers, [](const auto& header) { return IsToken(header.first); }))
        return Malformed();
    if (std::optional<Answer> refused = LengthRefusal(head.headers)) return refused;
    return CodingRefusal(head.headers);
}

bool IsHeadRead(MHD_Connection* connection) {
    return HeadBytes(connection) > 0 && !MHD_get_connection_info(connection, MHD_CONNECTION_INFO_HTTP_STATUS);
}

std::string Written(const Answer& answer) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("HTTP/1.1 {} {}\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\nConnection: close\r\n"
                       "Content-Type: {}\r\nX-Content-Type-Options: nosniff\r\nContent-Length: {}\r\n\r\n{}",
                       answer.status, MHD_get_reason_phrase_for(unsigned(answer.status)), now, answer.contentType,
                       answer.body.size(), answer.body);
}

}  // namespace Corvane::Server
