#include "support/fuzz/StrangeBytes.h"

#include "engine/host/HeadlessRun.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "framework/localization/Loc.h"
#include "framework/localization/LocalizationManager.h"
#include "level/save/SaveDataManager.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeCall.h"
#include "online/links/LevelLink.h"
#include "server/Backend.h"
#include "support/LogCapture.h"

namespace Corvane::Testing {
namespace {

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

}  // namespace

void TakeAsReply(std::string_view bytes) {
    using namespace Plexa::Serve;
    PlexaServe::InvalidateUser();
    const Reply reply = PlexaServeCall::ParseResponse(bytes);
    const PlexaServe::Standing& state = PlexaServe::State();
    Require(Http::IsHeaderSafe(state.sessionID + state.psToken), "the session fits into a header");
    Require(state.sessionID.empty() || reply->code == 200, "only a success grants a session");

    const std::string secrets[] = {"0f1e2d3c4b5a"};
    Require(WithoutSecrets(secrets[0] + std::string(bytes), secrets) == WithoutSecrets(bytes, secrets),
            "the session is kept out of the log");
    Server::ParseUrlEncoded(bytes);
}

void TakeAsSettings(std::string_view bytes) {
    const Support::LogCapture log;
    const HeadlessRun run;
    Files::Write(Files::DataFolder() / "settings.json", bytes);
    LocalizationManager::Create();
    Require(!Loc::Get(1000).empty(), "the game has texts");
    const bool wasRefused = !log.problems.empty();
    Require(!wasRefused || Files::Read(Files::DataFolder() / "settings.damaged-1.json") == bytes,
            "a damaged file is kept");

    const SaveDataManager progress;
    SaveDataManager::LoadScoreData();
    SaveDataManager::GetTotalStars();
    Settings::SetInt("written", Settings::GetInt("DidApprovePrivacy") | 1);
    Require(Settings::Save(), "the game can save");
    Settings::Forget();
    Require(Settings::GetInt("written") != 0, "what was saved comes back");
}

void TakeAsLink(std::string_view bytes) {
    const Owner receiver;
    int received = 0;
    for (const Links::Kind kind : {Links::Kind::Deep, Links::Kind::Dynamic})
        Links::Subscribe(kind, &receiver, [&](const std::string& link) { received += link == bytes; });
    LevelLink::Open(std::string(bytes));
    Require(received == 1, "one receiver gets the link as it is");

    for (const auto hash : {LevelLink::DeepHash(bytes), LevelLink::DynamicHash(bytes)}) {
        if (!hash || !LevelLink::IsHash(*hash)) continue;
        const std::string word(*hash);
        Require(bytes.find('/' + word) != std::string_view::npos, "a hash is a segment of the link");
        Require(Http::IsHeaderSafe(word) && word.find_first_of("/.&=% ") == std::string::npos, "a hash is plain");
        Require(LevelLink::DynamicHash("http://host/" + word) == word, "a hash can be shared again");
    }
}

}  // namespace Corvane::Testing
