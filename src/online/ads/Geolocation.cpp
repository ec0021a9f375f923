#include "online/ads/Geolocation.h"

#include "engine/platform/Http.h"
#include "framework/D.h"
#include "framework/json/JsonValue.h"

#include <algorithm>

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
        const std::string* code = member ? member->As<std::string>() : nullptr;
        if (!code || code->empty()) return false;
        onSuccess({*code});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Corvane
