/*
 * Turns the backend's JSON text into typed records, and cleans server text for the log. ReadReply
 * parses the text and wraps the object in Members, through which ReadRecord picks the class by
 * "type" and fills it field by field. Any JSON exception on the way discards the half-filled
 * record and gives null. WithoutSecrets works on plain characters instead of parsed JSON, so it
 * also copes with text that is cut off or broken.
 */
#include "online/backend/BackendReplies.h"

#include "engine/math/Scalar.h"
#include "framework/TextUtil.h"

#include <nlohmann/json.hpp>

namespace Plexa::Serve {

using namespace Corvane;

namespace {

using Json = nlohmann::json;

constexpr std::size_t longestLogText = 1000;

// A member that is absent or null keeps its default; one of another kind throws.
class Members {
public:
    explicit Members(const Json& json) : object(json.get_ref<const Json::object_t&>()) {}

    // The null check covers members only, not list elements: a null inside a list reaches Read
    // directly and throws, which fails the whole reply.
    template <class T> void operator()(const char* name, T& member) const {
        const auto found = object.find(name);
        if (found != object.end() && !found->second.is_null()) Read(found->second, member);
    }

private:
    static void Read(const Json& json, std::string& text) { json.get_to(text); }
    static void Read(const Json& json, bool& flag) { json.get_to(flag); }
    // Goes through double so that a fraction is accepted: 87.9 is read as 87.
    static void Read(const Json& json, int& number) { number = TruncateToInt(json.get<double>()); }
    static void Read(const Json& json, float& number) {
        constexpr double largest = std::numeric_limits<float>::max();
        // A double beyond float's range must not be cast, as the result is undefined; 1e300
        // becomes the largest float.
        number = float(Clamp(json.get<double>(), -largest, largest));
    }
    static void Read(const Json& json, BackendResponse::Commands& command) {
        const Members members(json);
        members("key", command.key);
        members("value", command.value);
    }
    static void Read(const Json& json, LevelListData::Level& level) {
        const Members members(json);
        members("hash", level.hash);
        members("name", level.name);
        members("image", level.image);
        members("rating", level.rating);
        members("votes", level.votes);
    }
    template <class T> static void Read(const Json& json, std::vector<T>& list) {
        for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, list.emplace_back());
    }
    // Runs only for a member that is present, so an empty list that was sent stays distinct from a
    // missing one.
    template <class T> static void Read(const Json& json, std::optional<T>& value) { Read(json, value.emplace()); }

    const Json::object_t& object;
};

Reply ReadLevel(const Members& members) {
    const auto level = std::make_shared<LevelResponseData>();
    members("hash", level->hash);
    members("data", level->data);
    members("image", level->image);
    members("rating", level->rating);
    members("name", level->name);
    members("created", level->created);
    return level;
}

Reply ReadLists(const Members& members) {
    const auto lists = std::make_shared<LevelListData>();
    members("top", lists->top);
    members("news", lists->news);
    members("user", lists->user);
    return lists;
}

// The type is read first because it decides which class is made; any type but the two named gives
// the base record.
Reply ReadRecord(const Members& members) {
    using enum BackendResponse::ResponseTypes;
    int number = 0;
    members("type", number);
    const auto type = BackendResponse::ResponseTypes(number);
    const Reply reply = type == Leveldata    ? ReadLevel(members)
                        : type == LevelLists ? ReadLists(members)
                                             : std::make_shared<BackendResponse>();
    reply->type = type;
    members("message", reply->message);
    members("sid", reply->sid);
    members("token", reply->token);
    members("isVerified", reply->isVerified);
    members("code", reply->code);
    members("commands", reply->commands);
    return reply;
}

// Where the JSON value that starts at `at` ends, be it a string, a number, or cut off.
std::size_t EndOfValue(const std::string& text, std::size_t at) {
    if (text[at] != '"') return std::min(text.find_first_of(",}", at), text.size());
    // A backslash skips the letter after it, so the escaped quote in "a\"b" does not end the
    // string.
    for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
    return std::min(at + 1, text.size());
}

void BlankMember(std::string& text, std::string_view quotedName) {
    for (std::size_t at = 0; (at = text.find(quotedName, at)) != std::string::npos;) {
        at = std::min(text.find_first_not_of(" :", at + quotedName.size()), text.size());
        // The search resumes at the new empty value, so each round moves on by at least the name's
        // length and the loop ends.
        if (at < text.size()) text.replace(at, EndOfValue(text, at) - at, "\"\"");
    }
}

}  // namespace

Reply ReadReply(std::string_view text) {
    try {
        // Members only refers to the parsed JSON, which lives until this expression ends; the
        // record holds copies.
        return ReadRecord(Members(Json::parse(text)));
    } catch (const Json::exception&) {
        return nullptr;
    }
}

std::string WithoutSecrets(std::string_view text, std::span<const std::string> secrets) {
    std::string line(text);
    for (const std::string& secret : secrets)
        if (!secret.empty()) line = ReplaceAll(line, secret, "");
    // Cut only after the known secrets are gone: one that straddled the limit would no longer
    // match, and its first part would stay.
    line.resize(std::min(line.size(), longestLogText));
    // Unsigned, or the bytes of UTF-8 letters could count as negative and be blanked. Line breaks
    // become spaces before BlankMember runs, which skips only spaces and colons between name and
    // value.
    std::ranges::replace_if(
        line, [](unsigned char letter) { return letter < ' '; }, ' ');
    BlankMember(line, "\"sid\"");
    BlankMember(line, "\"token\"");
    return line;
}

}  // namespace Plexa::Serve
