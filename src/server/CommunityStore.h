#pragma once

#include "server/Database.h"

#include <functional>
#include <vector>

namespace Corvane::Server {

// Everything that the community server remembers: sessions, levels and votes. Session ids, tokens and device ids are
// kept as digests only, so that a stolen file lets nobody act as a player. Times are seconds since 1970.
class CommunityStore {
public:
    using DeviceKey = std::int64_t;

    static constexpr std::int64_t sessionSeconds = 24 * 60 * 60;
    static constexpr std::int64_t listLength = 20;
    // A device holds no more sessions than this at once; signing in again lets go of the oldest.
    static constexpr std::int64_t sessionsPerDevice = 8;

    struct Credentials {
        std::string sessionId;
        std::string token;
    };
    struct Session {
        std::optional<DeviceKey> device;
    };
    struct Listing {
        std::string hash;
        std::string author;
        std::int64_t rating;  // The share of up votes, in percent.
        std::int64_t votes;
        std::int64_t created;
    };
    struct Upload {
        std::string_view text;
        std::string_view preview;
        std::string_view author;
    };

    explicit CommunityStore(const std::filesystem::path& file);

    // With an empty device id the session may only look. Of the device's sessions, the newest `keep` stay.
    Credentials OpenSession(std::string_view deviceId, std::int64_t now, std::int64_t keep = sessionsPerDevice);
    std::optional<Session> FindSession(const Credentials& credentials, std::int64_t now);
    // None for a device that has never signed in.
    std::optional<DeviceKey> FindDevice(std::string_view deviceId);
    // Drops the sessions that have passed, and then the devices that own no level and no vote and have no session
    // left. It goes in steps of a few rows, each one change, so that what a step writes into the log stays small.
    // `inSteps` runs each step, and may hold the store for it alone and make room for it first; a step that it skips
    // ends the sweep of the sessions.
    void DropExpired(std::int64_t now, const std::function<void(const std::function<void()>& step)>& inSteps);
    bool HasDevice(DeviceKey device);

    // Returns the level's hash. A text that is there already stays as it is, and its first author's.
    std::string AddLevel(DeviceKey device, const Upload& upload, std::int64_t now);
    // Replaces the device's earlier vote. False when there is no such level.
    bool Vote(DeviceKey device, std::string_view hash, bool up);

    // Levels that an older server stored and that cannot be played today are set aside: they stay in the file, and
    // are left out of the lists and the draw. New uploads are checked before they are stored.
    void SetAsideUnplayable(const std::function<bool(std::string_view text)>& playable);
    bool IsUnplayable(std::string_view hash);

    std::optional<Listing> FindLevel(std::string_view hash);
    std::optional<std::string> LevelText(std::string_view hash);
    // The size of its text, without reading it.
    std::optional<std::size_t> LevelBytes(std::string_view hash);
    std::optional<std::string> Preview(std::string_view hash);
    std::optional<std::string> RandomHash();
    std::vector<Listing> Top();
    std::vector<Listing> Newest();
    std::vector<Listing> NewestOf(DeviceKey device);

    // What storing the upload may add on disk at most, beside what the store takes there now.
    std::uintmax_t RoomFor(const Upload& upload);
    // The same for a sign-in that makes a new device, or a session without one, and for one step of DropExpired.
    std::uintmax_t RoomForSignIn();
    std::uintmax_t RoomForDropping();
    std::uintmax_t DiskBytes() { return database.DiskBytes(); }
    std::uintmax_t FreeBytes() { return database.FreeBytes(); }
    // Frees the room that the database's log keeps beyond the database itself.
    void EmptyLog() { database.EmptyLog(); }

    // Makes several changes one, which is also much quicker.
    void Transact(const auto& changes) { database.Transact(changes); }

private:
    DeviceKey KeyOfDevice(std::string_view deviceId);

    Database database;
};

}  // namespace Corvane::Server
