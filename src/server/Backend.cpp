#include "server/Backend.h"

#include "engine/platform/Crypto.h"
#include "engine/render/ImageCodec.h"
#include "framework/TextUtil.h"
#include "level/LevelCheck.h"
#include "messages/LevelResponseData.h"

#include <charconv>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace Corvane::Server {
namespace {

using Json = nlohmann::json;
using ReplyType = BackendResponse::ResponseTypes;

enum Status { ok = 200, badRequest = 400, unauthorized = 401, notFound = 404, tooLarge = 413 };

constexpr std::size_t longestAuthor = 64;
constexpr std::size_t longestDeviceRecord = 1024;
constexpr std::string_view jpgSignature = "\xFF\xD8\xFF";
constexpr std::string_view noSuchLevel = "There is no such level";

struct Refusal : std::runtime_error {
    Refusal(Status code, std::string_view why) : std::runtime_error(std::string(why)), status(code) {}
    Status status;
};

template <class T> T Required(std::optional<T> value, Status status, std::string_view why) {
    if (!value) throw Refusal(status, why);
    return std::move(*value);
}

Answer Say(int code, std::string_view message, Json reply) {
    reply["code"] = code;
    reply["message"] = message;
    reply.emplace("type", ReplyType::Message);
    return {code, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json Command(std::string_view key, const std::string& value) {
    return {{"commands", Json::array({{{"key", key}, {"value", value}}})}};
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = text[at] == '+' ? ' ' : text[at];
        unsigned char escaped = 0;
        if (byte == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
            byte = escaped;
            at += 2;
        }
        plain += char(byte);
    }
    return plain;
}

// One line, cut between two letters.
std::string TidyAuthor(std::string name) {
    std::erase_if(name, [](unsigned char byte) { return byte < ' '; });
    std::size_t length = std::min(name.size(), longestAuthor);
    while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80) --length;
    return name.substr(0, length);
}

void CheckPreview(std::string_view jpg) {
    if (jpg.size() > Backend::maxPreviewBytes) throw Refusal(tooLarge, "The preview is larger than 1 MiB");
    const auto size = jpg.starts_with(jpgSignature) ? ImageCodec::ReadSize(jpg) : std::nullopt;
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > Bitmap::maxSide)
        throw Refusal(badRequest, "The preview is no JPG picture");
}

// The pages, for one call. What cannot be done throws Refusal.
class Pages {
public:
    Pages(CommunityStore& community, const std::string& endpoint, const Call& posted)
        : store(community), publicUrl(endpoint), call(posted) {}

    Json Serve() {
        const bool authenticates = Has("auth") && Field("auth") == "true";
        const auto credentials = authenticates ? store.OpenSession(DeviceId(), call.time) : call.credentials;
        device = Required(store.FindSession(credentials, call.time), unauthorized, "The session is unknown").device;
        Json reply = Page();
        if (authenticates) reply.update({{"sid", credentials.sessionId}, {"token", credentials.token}});
        reply["isVerified"] = device.has_value();
        return reply;
    }

private:
    Json Page() {
        if (call.page.empty()) return Has("level") ? Download() : Json::object();
        if (call.page == "list") return Lists();
        if (call.page == "random")
            return Command("level", Required(store.RandomHash(), notFound, "There are no levels"));
        if (call.page == "vote") return Vote();
        if (call.page == "AddLevelData") return AddLevel();
        throw Refusal(notFound, "There is no such page");
    }

    Json Download() {
        const CommunityStore::Listing level = Required(store.FindLevel(Field("level")), notFound, noSuchLevel);
        Json reply = Card(level);
        reply["type"] = ReplyType::Leveldata;
        reply["data"] = Required(store.LevelText(level.hash), notFound, noSuchLevel);
        reply["created"] = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t(level.created)));
        return reply;
    }

    Json Lists() {
        return {{"type", ReplyType::LevelLists},
                {"top", Cards(store.Top())},
                {"news", Cards(store.Newest())},
                {"user", device ? Cards(store.NewestOf(*device)) : Json::array()}};
    }

    Json Vote() {
        const CommunityStore::DeviceKey voter = Device();
        const std::string& vote = Field("vote");
        if (vote != "0" && vote != "1") throw Refusal(badRequest, "A vote is 0 or 1");
        if (!store.Vote(voter, Field("levelID"), vote == "1")) throw Refusal(notFound, noSuchLevel);
        return Json::object();
    }

    Json AddLevel() {
        const CommunityStore::DeviceKey owner = Device();
        CheckPreview(Field("preview"));
        LevelCheck::Read(Field("data"));
        const std::string author = Has("name") ? TidyAuthor(Field("name")) : "";
        return Command("levelLink",
                       publicUrl + store.AddLevel(owner, {Field("data"), Field("preview"), author}, call.time));
    }

    Json Card(const CommunityStore::Listing& level) const {
        return {{"hash", level.hash},
                {"name", level.author},
                {"image", publicUrl + "previews/" + level.hash + ".jpg"},
                {"rating", level.rating},
                {"votes", level.votes}};
    }

    Json Cards(const std::vector<CommunityStore::Listing>& levels) const {
        Json cards = Json::array();
        for (const CommunityStore::Listing& level : levels) cards.push_back(Card(level));
        return cards;
    }

    // Empty when the call names no device.
    std::string DeviceId() const {
        if (!Has("did")) return {};
        const std::string text = Crypto::FromBase64(Field("did").substr(0, longestDeviceRecord)).value_or("");
        const Json record = Json::parse(text, nullptr, false);
        const auto id = record.find("id");
        if (id == record.end() || !id->is_string()) throw Refusal(badRequest, "The device data is unreadable");
        return id->get<std::string>();
    }

    CommunityStore::DeviceKey Device() const { return Required(device, unauthorized, "The session has no device"); }
    bool Has(std::string_view name) const { return call.fields.contains(name); }

    const std::string& Field(std::string_view name) const {
        if (!Has(name)) throw Refusal(badRequest, fmt::format("The field {} is missing", name));
        return call.fields.find(name)->second;
    }

    CommunityStore& store;
    const std::string& publicUrl;
    const Call& call;
    std::optional<CommunityStore::DeviceKey> device;
};

}  // namespace

Fields ParseUrlEncoded(std::string_view body) {
    Fields fields;
    for (const std::string_view field : Split(body, '&')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string_view::npos)
            fields[Unescaped(field.substr(0, equals))] = Unescaped(field.substr(equals + 1));
    }
    return fields;
}

Answer Answer::Plain(int code, std::string_view message) {
    return Say(code, message, Json::object());
}

Answer Backend::Post(const Call& call) {
    const std::scoped_lock lock(mutex);
    try {
        return Say(ok, "OK", Pages(store, publicUrl, call).Serve());
    } catch (const Refusal& refusal) {
        return Answer::Plain(refusal.status, refusal.what());
    } catch (const LevelRefused& refusal) {
        return Answer::Plain(badRequest, fmt::format("The level cannot be played: {}", refusal.what()));
    }
}

Answer Backend::Preview(std::string_view hash) {
    const std::scoped_lock lock(mutex);
    std::optional<std::string> jpg = store.Preview(hash);
    return jpg ? Answer{ok, std::move(*jpg), "image/jpeg"} : Answer::Plain(notFound, noSuchLevel);
}

Answer Backend::LinkPage(std::string_view hash) {
    const std::scoped_lock lock(mutex);
    if (!store.FindLevel(hash)) return Answer::Plain(notFound, noSuchLevel);
    return {ok,
            fmt::format("This is a level for Tovara. To play it, run: tovara --server {0} {0}{1}\n", publicUrl, hash),
            "text/plain; charset=utf-8"};
}

}  // namespace Corvane::Server
