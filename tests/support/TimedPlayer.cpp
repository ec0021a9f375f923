#include "support/TimedPlayer.h"

#include "support/SampleUpload.h"

#include <chrono>

namespace Support {

using namespace std::chrono_literals;

TimedPlayer::TimedPlayer(const std::string& url) : web(url.substr(0, url.size() - 1)) {
    web.set_read_timeout(1min);
    web.set_write_timeout(1min);
}

// A device keeps only its newest sessions, so that the player goes on with the one that it has just opened.
void TimedPlayer::SignIn(const std::string& device) {
    if (const std::optional<nlohmann::json> opened =
            Ask({}, {{"auth", "true"}, {"did", Corvane::Testing::DeviceData(device)}}))
        headers = {{"SessionID", opened->value("sid", "")}, {"Token", opened->value("token", "")}};
}

std::string TimedPlayer::Upload(const std::string& level) {
    const httplib::MultipartFormDataItems form{
        {"preview", Corvane::Testing::SampleJpg(), "preview.dat", "application/octet-stream"}, {"data", level, "", ""}};
    httplib::Headers upload = headers;
    upload.emplace("P", "AddLevelData");
    const httplib::Result reply = web.Post("/", upload, form);
    if (!reply || reply->status != 200) return "";
    const std::string link = nlohmann::json::parse(reply->body)["commands"][0].value("value", "");
    return link.substr(link.rfind('/') + 1);
}

std::optional<nlohmann::json> TimedPlayer::Ask(httplib::Headers page, const httplib::Params& fields) {
    page.insert(headers.begin(), headers.end());
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result reply = web.Post("/", page, fields);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!reply || reply->status != 200) {
        ++failures;
        return std::nullopt;
    }
    return nlohmann::json::parse(reply->body, nullptr, false);
}

void TimedPlayer::StartCounting() {
    milliseconds.clear();
    failures = 0;
}

}  // namespace Support
