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
        bool passed;  // Whether it has passed today's check since the start.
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

    // For a level that has passed the check. Returns its hash. A text that is there already stays as it is, and its
    // first author's.
    std::string AddLevel(DeviceKey device, const Upload& upload, std::int64_t now);
    // Replaces the device's earlier vote. False when there is no such level.
    bool Vote(DeviceKey device, std::string_view hash, bool up);

    // Levels that an older server stored may not pass today's check. Until a stored level has been checked since the
    // start it is neither served, nor listed, nor drawn: the caller checks it first, and tells the result, which is
    // kept in memory only, beside the file, which stays as it is. New uploads are checked before they are stored.
    // None for a level that has been checked, or that there is not.
    std::optional<std::string> UncheckedText(std::string_view hash);
    bool IsUnchecked(std::string_view hash);
    void SetChecked(std::string_view hash, bool playable);
    bool HasPassed(std::string_view hash);
    // The first of the levels after `id` that has not been checked yet, with its id, for a pass through them all.
    std::optional<std::pair<std::int64_t, std::string>> UncheckedAfter(std::int64_t id);

    std::optional<Listing> FindLevel(std::string_view hash);
    std::optional<std::string> LevelText(std::string_view hash);
    // The size of its text, without reading it.
    std::optional<std::size_t> LevelBytes(std::string_view hash);
    std::optional<std::string> Preview(std::string_view hash);
    std::optional<std::string> RandomHash();
    std::vector<Listing> Top();
    std::vector<Listing> Newest();
    std::vector<Listing> NewestOf(DeviceKey device);

    // The pages that storing the upload writes at most, and the same for a sign-in that makes a new device, or a
    // session without one.
    std::uintmax_t RoomFor(const Upload& upload);
    std::uintmax_t RoomForSignIn();
    // Whether the folder stays within `limit` on disk once a change that writes `pages` pages has been written, with
    // room kept besides for one step of DropExpired, which has to go on however full the folder is.
    bool Fits(std::uintmax_t pages, std::uintmax_t limit);
    std::uintmax_t DiskBytes() { return database.DiskBytes(); }
    // Frees the room that the database's log keeps beyond the database itself.
    void EmptyLog() { database.EmptyLog(); }

    // Makes several changes one, which is also much quicker.
    void Transact(const auto& changes) { database.Transact(changes); }

private:
    DeviceKey KeyOfDevice(std::string_view deviceId);

    Database database;
};

}  // namespace Corvane::Server
