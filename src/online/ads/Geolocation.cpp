#include "online/ads/Geolocation.h"

#include "engine/platform/Http.h"
#include "framework/D.h"
#include "framework/json/JsonValue.h"

#include <algorithm>
#include <optional>

namespace Corvane {
namespace {

// The answer comes from a host we do not control, and only its start is of use in the log. It stays on its one line,
// so that it cannot pass itself off as lines of ours.
constexpr std::size_t longestLoggedAnswer = 300;

std::string Excerpt(std::string_view answer) {
    std::size_t end = answer.size();
    if (end > longestLoggedAnswer) {
        end = longestLoggedAnswer;
        while (end > 0 && (static_cast<unsigned char>(answer[end]) & 0xC0) == 0x80) --end;  // Not inside a letter.
    }
    std::string excerpt(answer.substr(0, end));
    std::ranges::replace_if(
        excerpt, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return end < answer.size() ? excerpt + "… (" + std::to_string(answer.size()) + " bytes)" : excerpt;
}

// Two ASCII letters, or nothing: the code is logged and stored, and a stranger's text has no business in either. The
// service writes upper case; a lower "no" is still Norway, so it is folded rather than refused.
std::optional<std::string> CountryCode(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    std::string code(text);
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') return std::nullopt;
    }
    return code;
}

}  // namespace

IGeolocation& Geolocation::SetURL(std::string address) {
    url = std::move(address);
    return *this;
}

void Geolocation::QueryGeoData(OnError onError, OnSuccess onSuccess) {
    if (std::exchange(isRequesting, true)) return;
    Engine::StartRoutine(this, Query(std::move(onError), std::move(onSuccess)));
}

Routine Geolocation::Query(OnError onError, OnSuccess onSuccess) {
    HttpResponse response{.status = 0, .error = "No address", .body = {}};
    if (!url.empty()) {
        D::Log("Will get GeoInfo from " + url);
        const HttpRequest request{url};
        co_await Http::Fetch(request, response);
    }
    if (!response.Succeeded() || !HandOver(response.body, onSuccess)) onError();
    isRequesting = false;
}

bool Geolocation::HandOver(const std::string& body, const OnSuccess& onSuccess) const {
    D::Log("Got data: " + Excerpt(body) + " from " + url);
    try {
        const JsonValue answer = JsonValue::Parse(body);
        const JsonValue* member = answer.Find("countryCode");
        const std::string* text = member ? member->As<std::string>() : nullptr;
        const std::optional<std::string> code = text ? CountryCode(*text) : std::nullopt;
        if (!code) return false;
        onSuccess({*code});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Corvane
