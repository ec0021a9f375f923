#include "server/Backend.h"

#include "engine/platform/Crypto.h"
#include "engine/render/ImageCodec.h"
#include "framework/TextUtil.h"
#include "level/LevelCheck.h"
#include "messages/LevelResponseData.h"

#include <array>
#include <charconv>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace Corvane::Server {
namespace {

using Json = nlohmann::json;
using ReplyType = BackendResponse::ResponseTypes;

enum Status {
    ok = 200,
    badRequest = 400,
    unauthorized = 401,
    notFound = 404,
    tooLarge = 413,
    gone = 410,
    tooManyRequests = 429,
    busy = 503,
    insufficientStorage = 507
};

constexpr std::size_t longestAuthor = 64;
constexpr std::size_t longestDeviceRecord = 1024;
constexpr std::string_view jpgSignature = "\xFF\xD8\xFF";
constexpr std::string_view noSuchLevel = "There is no such level";
constexpr std::string_view unplayable = "This level was stored by an older server and cannot be played";
constexpr std::string_view busyNow = "The server is busy; try again shortly";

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

// What a text takes written out in an answer, at most: a short escape for a quote, a backslash or a line break, a long
// one for another control character, and the replacement mark for a byte that is no part of a character.
std::size_t WrittenBytes(std::string_view text) {
    constexpr auto widths = [] {
        std::array<std::uint8_t, 256> width{};
        for (std::size_t letter = 0; letter < width.size(); ++letter)
            width[letter] = letter < ' ' ? 6 : letter >= 0x80 ? 3 : 1;
        for (const char escaped : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) width[std::uint8_t(escaped)] = 2;
        return width;
    }();
    std::size_t bytes = 0;
    for (const unsigned char letter : text) bytes += widths[letter];
    return bytes;
}

// What the check of a level holds at most while it reads the text, as measured for texts of every shape up to the
// largest: a few mebibytes however small the text, the text a few times over, and for each value, list, object and
// member about a hundred bytes, more while the list that holds them grows, and more again where the heap counts the
// unwritten part of a grown list as the address sanitizer's does. A value or a member follows one of these separators,
// or is the first.
std::size_t CheckBytes(std::string_view text) {
    std::size_t bytes = (std::size_t{3} << 20) + 5 * text.size() + 128;
    for (const char letter : text)
        bytes += letter == ',' ? 136 : letter == '[' || letter == '{' || letter == ':' ? 64 : 0;
    return bytes;
}

}  // namespace

// The pages, for one call. What cannot be done throws Refusal. The store is locked for its own work only.
class Backend::Pages {
public:
    Pages(Backend& server, const Call& posted) : backend(server), store(server.store), call(posted) {}

    Json Serve() {
        const bool authenticates = Has("auth") && Field("auth") == "true";
        const std::string deviceId = authenticates ? DeviceId() : "";
        CommunityStore::Credentials credentials = call.credentials;
        {
            const std::scoped_lock lock(backend.mutex);
            if (authenticates) {
                // A request over a limit changes nothing, not even by the sign-in that came along with it. A session
                // without a device comes from a stranger too.
                const auto known = deviceId.empty() ? std::nullopt : store.FindDevice(deviceId);
                CheckPageAllowed(known);
                credentials = SignIn(deviceId, !known);
            }
            device = Required(store.FindSession(credentials, call.time), unauthorized, "The session is unknown").device;
        }
        Json reply = Page();
        if (authenticates) reply.update({{"sid", credentials.sessionId}, {"token", credentials.token}});
        reply["isVerified"] = device.has_value();
        return reply;
    }

private:
    // A new device has to fit within the data limit. A known one always signs in again; when the folder is full, its
    // new session takes the place of its older ones, so that the folder does not grow by it.
    CommunityStore::Credentials SignIn(const std::string& deviceId, bool isNew) {
        if (isNew && !backend.newDevices.Allows(call.address, call.time))
            throw Refusal(tooManyRequests, "Too many new players came from this address; try again in an hour");
        const bool fits = MakeRoom(store.RoomForSignIn());
        if (isNew && !fits) throw Refusal(insufficientStorage, "The server has no room for more players");
        CommunityStore::Credentials granted =
            store.OpenSession(deviceId, call.time, fits ? CommunityStore::sessionsPerDevice : 1);
        if (isNew) backend.newDevices.Take(call.address, call.time);
        return granted;
    }

    Json Page() {
        if (call.page == "AddLevelData") return AddLevel();
        if (call.page.empty()) return Has("level") ? Download() : Json::object();
        if (call.page == "list") return Lists();
        if (call.page == "random") return Random();
        const std::scoped_lock lock(backend.mutex);
        if (call.page == "vote") return Vote();
        throw Refusal(notFound, "There is no such page");
    }

    Json Download() {
        std::optional<CommunityStore::Listing> found;
        std::optional<std::string> text;
        backend.CheckStored(Field("level"));
        {
            const std::scoped_lock lock(backend.mutex);
            found = store.FindLevel(Field("level"));
            if (found && !store.HasPassed(found->hash)) throw Refusal(gone, unplayable);
            // Room for the text and an answer of its size at least is taken before the text is read, so that a crowd
            // of downloads that the memory cannot hold reads nothing.
            if (found && !call.roomForAnswer(2 * store.LevelBytes(found->hash).value_or(0) + cardBytes))
                throw Refusal(busy, busyNow);
            if (found) text = store.LevelText(found->hash);
        }
        const CommunityStore::Listing level = Required(std::move(found), notFound, noSuchLevel);
        std::string data = Required(std::move(text), notFound, noSuchLevel);
        // The answer is made only once there is room for all of it: the text, and beside it the answer that writes it
        // out.
        if (!call.roomForAnswer(data.size() + WrittenBytes(data) + WrittenBytes(backend.publicUrl) + cardBytes))
            throw Refusal(busy, busyNow);
        Json reply = Card(level);
        reply["type"] = ReplyType::Leveldata;
        reply["data"] = std::move(data);
        reply["created"] = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t(level.created)));
        return reply;
    }

    // A level that fails its check is left out of the lists that are asked again.
    Json Lists() {
        std::vector<CommunityStore::Listing> top, news, user;
        do {
            const std::scoped_lock lock(backend.mutex);
            top = store.Top();
            news = store.Newest();
            if (device) user = store.NewestOf(*device);
        } while (!(backend.CheckStored(top) && backend.CheckStored(news) && backend.CheckStored(user)));
        return {{"type", ReplyType::LevelLists}, {"top", Cards(top)}, {"news", Cards(news)}, {"user", Cards(user)}};
    }

    // A level that fails its check is left out of the draws that follow.
    Json Random() {
        std::string drawn;
        do {
            const std::scoped_lock lock(backend.mutex);
            drawn = Required(store.RandomHash(), notFound, "There are no levels");
        } while (!backend.CheckStored(drawn));
        return Command("level", drawn);
    }

    Json Vote() {
        const CommunityStore::DeviceKey voter = KnownDevice();
        const std::string& vote = Field("vote");
        if (vote != "0" && vote != "1") throw Refusal(badRequest, "A vote is 0 or 1");
        CheckVoteAllowed();
        if (!store.Vote(voter, Field("levelID"), vote == "1")) throw Refusal(notFound, noSuchLevel);
        backend.votes.Take(call.address, call.time);
        return Json::object();
    }

    // The checks come between short holds of the store. The first spares the check of the picture of an upload that
    // would be refused anyway; the second decides, as other uploads may have come meanwhile, and counts the upload
    // before its level is checked, so that a level that is refused counts as much as one that is kept.
    Json AddLevel() {
        const CommunityStore::DeviceKey owner = Device();
        const std::string& text = Field("data");
        const std::string& preview = Field("preview");
        {
            const std::scoped_lock lock(backend.mutex);
            CheckUploadAllowed(owner);
        }
        CheckPreview(preview);
        // The check holds many times the text while it reads it, so room for that is taken first. An upload refused for
        // want of it counts against no limit, as the player tries again.
        if (!call.roomForWork(CheckBytes(text))) throw Refusal(busy, busyNow);
        {
            const std::scoped_lock lock(backend.mutex);
            CheckUploadAllowed(owner);
            backend.deviceUploads.Take(std::to_string(owner), call.time);
            backend.addressUploads.Take(call.address, call.time);
        }
        backend.settings.checkLevel(text);
        const std::string author = Has("name") ? TidyAuthor(Field("name")) : "";
        const CommunityStore::Upload upload{text, preview, author};
        const std::scoped_lock lock(backend.mutex);
        KnownDevice();
        if (!MakeRoom(store.RoomFor(upload)))
            throw Refusal(insufficientStorage, "The server has no room for more levels");
        return Command("levelLink", backend.publicUrl + store.AddLevel(owner, upload, call.time));
    }

    // What is written counts with all that it adds on disk, so that the folder stays within the limit. Its pages go
    // into the log first, which keeps the size that it has grown to, and later into the file, where pages that deleted
    // rows have left free are taken before the file grows. Room is kept for the log of a step of the sweep, which has
    // to go on however full the folder is. When the log is what takes the room, it is emptied before anything is
    // refused.
    bool MakeRoom(std::uintmax_t pages) {
        const std::uintmax_t limit = backend.settings.limits.dataBytes;
        if (store.Fits(pages, limit)) return true;
        store.EmptyLog();
        return store.Fits(pages, limit);
    }

    // A device that the server does not know yet has uploaded nothing.
    void CheckPageAllowed(std::optional<CommunityStore::DeviceKey> owner) {
        if (call.page == "vote") CheckVoteAllowed();
        if (call.page == "AddLevelData") CheckUploadAllowed(owner);
    }

    void CheckVoteAllowed() {
        if (!backend.votes.Allows(call.address, call.time))
            throw Refusal(tooManyRequests, "Too many votes came from this address; try again in an hour");
    }

    void CheckUploadAllowed(std::optional<CommunityStore::DeviceKey> owner) {
        if (owner && !backend.deviceUploads.Allows(std::to_string(*owner), call.time))
            throw Refusal(tooManyRequests, "This player has uploaded enough levels for today");
        if (!backend.addressUploads.Allows(call.address, call.time))
            throw Refusal(tooManyRequests, "Enough levels came from this address today");
    }

    Json Card(const CommunityStore::Listing& level) const {
        return {{"hash", level.hash},
                {"name", level.author},
                {"image", backend.publicUrl + "previews/" + level.hash + ".jpg"},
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
    // The sweep may have dropped the device since its session was found, as the session expired meanwhile. Under the
    // store's lock.
    CommunityStore::DeviceKey KnownDevice() const {
        if (!store.HasDevice(Device())) throw Refusal(unauthorized, "The session is unknown");
        return *device;
    }
    bool Has(std::string_view name) const { return call.fields.contains(name); }

    const std::string& Field(std::string_view name) const {
        if (!Has(name)) throw Refusal(badRequest, fmt::format("The field {} is missing", name));
        return call.fields.find(name)->second;
    }

    // Of a level's answer beside its text and the server's address: the hash, the author, the session and the rest.
    static constexpr std::size_t cardBytes = 2 << 10;

    Backend& backend;
    CommunityStore& store;
    const Call& call;
    std::optional<CommunityStore::DeviceKey> device;
};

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

Backend::Backend(const std::filesystem::path& databaseFile, BackendSettings chosen)
    : settings(std::move(chosen)), store(databaseFile),
      newDevices(settings.limits.newDevicesPerAddress, settings.limits.newDeviceWindow),
      deviceUploads(settings.limits.uploadsPerDevice, settings.limits.uploadWindow),
      addressUploads(settings.limits.uploadsPerAddress, settings.limits.uploadWindow),
      votes(settings.limits.votesPerAddress, settings.limits.voteWindow),
      sweeper([this](const std::stop_token& stop) { SweepUntilStopped(stop); }) {
    if (settings.checkStoredLevels)
        checker = std::jthread([this](const std::stop_token& stop) { CheckStoredUntilStopped(stop); });
}

Answer Backend::Post(const Call& call) {
    try {
        return Say(ok, "OK", Pages(*this, call).Serve());
    } catch (const Refusal& refusal) {
        return Answer::Plain(refusal.status, refusal.what());
    } catch (const LevelRefused& refusal) {
        return Answer::Plain(badRequest, fmt::format("The level cannot be played: {}", refusal.what()));
    }
}

Answer Backend::Preview(std::string_view hash) {
    std::optional<std::string> jpg;
    {
        const std::scoped_lock lock(mutex);
        jpg = store.Preview(hash);
    }
    return jpg ? Answer{ok, std::move(*jpg), "image/jpeg"} : Answer::Plain(notFound, noSuchLevel);
}

Answer Backend::LinkPage(std::string_view hash) {
    try {
        CheckStored(hash);
    } catch (const Refusal& refusal) {
        return Answer::Plain(refusal.status, refusal.what());
    }
    {
        const std::scoped_lock lock(mutex);
        if (!store.FindLevel(hash)) return Answer::Plain(notFound, noSuchLevel);
        if (!store.HasPassed(hash)) return Answer::Plain(gone, unplayable);
    }
    return {ok,
            fmt::format("This is a level for Tovara. To play it, run: tovara --server {0} {0}{1}\n", publicUrl, hash),
            "text/plain; charset=utf-8"};
}

// A server starts on a large store at once: a stored level is checked when it is first about to be served, listed or
// drawn, and otherwise by the pass through them all. The check of a large text takes much memory, so stored levels are
// checked one at a time, whoever asks, and without the store held meanwhile.
bool Backend::CheckStored(std::string_view hash) {
    {
        const std::scoped_lock lock(mutex);
        if (!store.IsUnchecked(hash)) return store.HasPassed(hash);
    }
    const std::scoped_lock oneAtATime(checkMutex);
    std::optional<std::string> text;
    {
        const std::scoped_lock lock(mutex);
        text = store.UncheckedText(hash);
        if (!text) return store.HasPassed(hash);
    }
    // The check holds as much as that of an upload, and takes its room in the same way.
    Shares::Hold room = settings.memory ? settings.memory->OpenShared() : Shares::Hold();
    if (!room.Resize(CheckBytes(*text))) throw Refusal(busy, busyNow);
    const bool playable = Playable(*text);
    room.Resize(0);
    const std::scoped_lock lock(mutex);
    store.SetChecked(hash, playable);
    return playable;
}

bool Backend::CheckStored(const std::vector<CommunityStore::Listing>& levels) {
    bool playable = true;
    for (const CommunityStore::Listing& level : levels)
        if (!level.passed) playable = CheckStored(level.hash) && playable;
    return playable;
}

bool Backend::Playable(std::string_view text) const {
    try {
        settings.checkLevel(text);
        return true;
    } catch (const LevelRefused&) {
        return false;
    }
}

// A level at a time, so that the store is held only to find it and to note what its check found.
void Backend::CheckStoredUntilStopped(const std::stop_token& stop) {
    constexpr auto roomWait = std::chrono::milliseconds(200);
    try {
        for (std::int64_t after = 0; !stop.stop_requested();) {
            std::optional<std::pair<std::int64_t, std::string>> next;
            {
                const std::scoped_lock lock(mutex);
                next = store.UncheckedAfter(after);
            }
            if (!next) return;
            try {
                CheckStored(next->second);
                after = next->first;
            } catch (const Refusal&) {
                // The memory is full for now: the same level again in a moment.
                std::this_thread::sleep_for(roomWait);
            }
        }
    } catch (const std::exception& failure) {
        // The levels that are left are checked as they are asked for.
        fmt::print(stderr, "error: the community server could not check its stored levels: {}\n", failure.what());
    }
}

// After a flood the sweep has many steps to take, each written through to the disk: the store is held for one at a
// time, and a short pause after each lets the requests that waited for it go first. What is deleted goes into the log
// first, so near the limit the log is emptied before each step.
void Backend::Sweep(const std::stop_token& stop) {
    constexpr auto pause = std::chrono::milliseconds(1);
    const std::int64_t now = settings.clock();
    store.DropExpired(now, [&](const std::function<void()>& step) {
        if (stop.stop_requested()) return;
        {
            const std::scoped_lock lock(mutex);
            if (!store.Fits(0, settings.limits.dataBytes)) store.EmptyLog();
            step();
        }
        std::this_thread::sleep_for(pause);
    });
    const std::scoped_lock lock(mutex);
    for (Allowance* allowance : {&newDevices, &deviceUploads, &addressUploads, &votes}) allowance->Forget(now);
}

// The first sweep comes at the start, so that a server started again on a folder that a crowd has filled takes new
// players as soon as the crowd's sessions have passed, and not only ten minutes later.
void Backend::SweepUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(sweepMutex);
    const auto stopped = [&stop] { return stop.stop_requested(); };
    do {
        try {
            Sweep(stop);
        } catch (const std::exception& failure) {
            // The game's log belongs to the main thread. The next sweep tries again.
            fmt::print(stderr, "error: the community server could not drop old sessions: {}\n", failure.what());
        }
    } while (!sweepWait.wait_for(lock, stop, settings.limits.sweepEvery, stopped));
}

}  // namespace Corvane::Server
