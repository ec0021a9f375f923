#include "server/CommunityStore.h"

#include "engine/platform/Crypto.h"

namespace Corvane::Server {

using namespace Engine::Crypto;

namespace {

constexpr std::size_t secretBytes = 32;
constexpr std::size_t hashBytes = 10;

// Texts and pictures have a table of their own, so that the lists read only short rows. Ids rise with the date, and so
// does a session's number among its device's.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY, digest BLOB NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS sessions (
        digest BLOB PRIMARY KEY, token_digest BLOB NOT NULL, device INTEGER, expires INTEGER NOT NULL,
        made INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);
    CREATE INDEX IF NOT EXISTS sessions_by_device ON sessions (device);
    CREATE TABLE IF NOT EXISTS levels (
        id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, device INTEGER NOT NULL, author TEXT NOT NULL,
        created INTEGER NOT NULL, rating INTEGER NOT NULL DEFAULT 0, votes INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS levels_by_rating ON levels (rating, votes);
    CREATE INDEX IF NOT EXISTS levels_by_device ON levels (device);
    CREATE TABLE IF NOT EXISTS contents (id INTEGER PRIMARY KEY, text BLOB NOT NULL, preview BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS votes (
        level INTEGER NOT NULL, device INTEGER NOT NULL, up INTEGER NOT NULL, PRIMARY KEY (level, device)) WITHOUT ROWID;
)";

// Besides its text and picture, an upload writes page 1 and, in each of the five trees that hold its rows (two tables,
// three indexes), a leaf with the sibling and the parent that a split rewrites. The level's own row is short.
constexpr std::uintmax_t pagesAroundAnUpload = 16;
constexpr std::uintmax_t rowBytes = 256;
// A new device writes its row and its digest, and a session with its two indexes: five trees as well.
constexpr std::uintmax_t pagesAroundASignIn = 16;
// A row that goes changes a leaf in each tree that holds it, which may be merged with its siblings under their parent.
// Deleting grows only the log, so the room that is kept for it, counted as for pages that go into the file as well,
// holds twice as many.
constexpr std::int64_t rowsPerDroppingStep = 4;
constexpr std::uintmax_t pagesAroundADroppingStep = 16;

std::vector<CommunityStore::Listing> Listings(Rows rows) {
    std::vector<CommunityStore::Listing> listings;
    while (rows.Next())
        listings.push_back(
            {rows.Bytes(0), rows.Bytes(1), rows.Number(2), rows.Number(3), rows.Number(4), rows.Number(5) != 0});
    return listings;
}

std::optional<std::string> FirstBytes(Rows rows) {
    return rows.Next() ? std::optional(rows.Bytes(0)) : std::nullopt;
}

std::optional<std::int64_t> FirstNumber(Rows rows) {
    return rows.Next() ? rows.OptionalNumber(0) : std::nullopt;
}

}  // namespace

// A file from before sessions were numbered gets the number, 0 for the sessions that it holds, which are older than any
// new one. What the checks of stored levels found is kept in memory only, beside the file, which stays as it is.
CommunityStore::CommunityStore(const std::filesystem::path& file) : database(file, schema) {
    if (FirstNumber(database.Query("SELECT count(*) FROM pragma_table_info('sessions') WHERE name = 'made'")) == 0)
        database.Execute("ALTER TABLE sessions ADD COLUMN made INTEGER NOT NULL DEFAULT 0");
    database.Execute("PRAGMA temp_store = MEMORY");
    database.Execute("CREATE TEMP TABLE passed (id INTEGER PRIMARY KEY)");
    database.Execute("CREATE TEMP TABLE unplayable (id INTEGER PRIMARY KEY)");
}

std::optional<std::string> CommunityStore::UncheckedText(std::string_view hash) {
    return FirstBytes(database.Query("SELECT text FROM levels JOIN contents USING (id) WHERE hash = ? AND "
                                     "id NOT IN (SELECT id FROM temp.passed) AND "
                                     "id NOT IN (SELECT id FROM temp.unplayable)",
                                     hash));
}

bool CommunityStore::IsUnchecked(std::string_view hash) {
    return FirstNumber(database.Query("SELECT count(*) FROM levels WHERE hash = ? AND "
                                      "id NOT IN (SELECT id FROM temp.passed) AND "
                                      "id NOT IN (SELECT id FROM temp.unplayable)",
                                      hash)) > 0;
}

void CommunityStore::SetChecked(std::string_view hash, bool playable) {
    if (playable)
        database.Execute("INSERT OR IGNORE INTO temp.passed SELECT id FROM levels WHERE hash = ?", hash);
    else
        database.Execute("INSERT OR IGNORE INTO temp.unplayable SELECT id FROM levels WHERE hash = ?", hash);
}

bool CommunityStore::HasPassed(std::string_view hash) {
    return FirstNumber(database.Query("SELECT count(*) FROM levels JOIN temp.passed USING (id) WHERE hash = ?", hash)) >
           0;
}

std::optional<std::pair<std::int64_t, std::string>> CommunityStore::UncheckedAfter(std::int64_t id) {
    Rows rows = database.Query("SELECT id, hash FROM levels WHERE id > ?1 AND "
                               "NOT EXISTS (SELECT 1 FROM temp.passed WHERE passed.id = levels.id) AND "
                               "NOT EXISTS (SELECT 1 FROM temp.unplayable WHERE unplayable.id = levels.id) "
                               "ORDER BY id LIMIT 1",
                               id);
    return rows.Next() ? std::optional(std::pair(rows.Number(0), rows.Bytes(1))) : std::nullopt;
}

CommunityStore::Credentials CommunityStore::OpenSession(std::string_view deviceId, std::int64_t now,
                                                        std::int64_t keep) {
    Credentials granted{Hex(RandomBytes(secretBytes)), Hex(RandomBytes(secretBytes))};
    const std::string digest = Digest(granted.sessionId);
    Transact([&] {
        const auto device = deviceId.empty() ? std::nullopt : std::optional(KeyOfDevice(deviceId));
        // Several sign-ins within one second expire together, and only the number tells the newest.
        database.Execute("INSERT INTO sessions VALUES (?1, ?2, ?3, ?4, "
                         "(SELECT coalesce(max(made), 0) + 1 FROM sessions WHERE device = ?3))",
                         Blob{digest}, Blob{Digest(granted.token)}, device, now + sessionSeconds);
        if (device)
            database.Execute("DELETE FROM sessions WHERE device = ?1 AND digest != ?2 AND digest NOT IN ("
                             "SELECT digest FROM sessions WHERE device = ?1 AND digest != ?2 "
                             "ORDER BY made DESC, expires DESC LIMIT ?3)",
                             *device, Blob{digest}, keep - 1);
    });
    return granted;
}

std::optional<CommunityStore::DeviceKey> CommunityStore::FindDevice(std::string_view deviceId) {
    return FirstNumber(database.Query("SELECT id FROM devices WHERE digest = ?", Blob{Digest(deviceId)}));
}

// A device is no more than its digest until it owns something, and one that nobody has signed in with for a day comes
// again as a new one. Between the steps others use the store, so a device that was idle when the idle ones were found
// is dropped only if it still is: one that signed in meanwhile has a session, and it needs one to own anything.
void CommunityStore::DropExpired(std::int64_t now, const std::function<void(const std::function<void()>&)>& inSteps) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        inSteps([&] {
            database.Execute("DELETE FROM sessions WHERE digest IN "
                             "(SELECT digest FROM sessions WHERE expires <= ? LIMIT ?)",
                             now, rowsPerDroppingStep);
            dropped = database.Changes() > 0;
        });
    }
    std::vector<DeviceKey> idle;
    inSteps([&] {
        for (Rows rows =
                 database.Query("SELECT id FROM devices WHERE "
                                "id NOT IN (SELECT device FROM sessions WHERE device IS NOT NULL) AND "
                                "id NOT IN (SELECT device FROM levels) AND id NOT IN (SELECT device FROM votes)");
             rows.Next();)
            idle.push_back(rows.Number(0));
    });
    for (std::size_t step = 0; step < idle.size(); step += rowsPerDroppingStep)
        inSteps([&] {
            Transact([&] {
                for (std::size_t at = step; at < std::min(idle.size(), step + rowsPerDroppingStep); ++at)
                    database.Execute("DELETE FROM devices WHERE id = ?1 AND "
                                     "NOT EXISTS (SELECT 1 FROM sessions WHERE device = ?1) AND "
                                     "NOT EXISTS (SELECT 1 FROM levels WHERE device = ?1)",
                                     idle[at]);
            });
        });
}

bool CommunityStore::HasDevice(DeviceKey device) {
    return FirstNumber(database.Query("SELECT count(*) FROM devices WHERE id = ?", device)) > 0;
}

CommunityStore::DeviceKey CommunityStore::KeyOfDevice(std::string_view deviceId) {
    database.Execute("INSERT OR IGNORE INTO devices (digest) VALUES (?)", Blob{Digest(deviceId)});
    return FindDevice(deviceId).value();
}

std::optional<CommunityStore::Session> CommunityStore::FindSession(const Credentials& credentials, std::int64_t now) {
    Rows rows = database.Query("SELECT device FROM sessions WHERE digest = ? AND token_digest = ? AND expires > ?",
                               Blob{Digest(credentials.sessionId)}, Blob{Digest(credentials.token)}, now);
    return rows.Next() ? std::optional(Session{rows.OptionalNumber(0)}) : std::nullopt;
}

std::string CommunityStore::AddLevel(DeviceKey device, const Upload& upload, std::int64_t now) {
    std::string hash = Hex(Digest(upload.text).substr(0, hashBytes));
    if (FindLevel(hash)) return hash;
    Transact([&] {
        database.Execute("INSERT INTO levels (hash, device, author, created) VALUES (?, ?, ?, ?)", hash, device,
                         upload.author, now);
        const std::int64_t id = database.LastInsertedId();
        database.Execute("INSERT INTO contents VALUES (?, ?, ?)", id, Blob{upload.text}, Blob{upload.preview});
        database.Execute("INSERT INTO temp.passed VALUES (?)", id);
    });
    return hash;
}

std::uintmax_t CommunityStore::RoomFor(const Upload& upload) {
    const std::uintmax_t bytes = upload.text.size() + upload.preview.size() + upload.author.size() + rowBytes;
    return database.PagesFor(bytes, pagesAroundAnUpload);
}

std::uintmax_t CommunityStore::RoomForSignIn() {
    return database.PagesFor(0, pagesAroundASignIn);
}

bool CommunityStore::Fits(std::uintmax_t pages, std::uintmax_t limit) {
    return database.DiskBytesAfter(pages) + database.BytesOfPages(pagesAroundADroppingStep) <= limit;
}

bool CommunityStore::Vote(DeviceKey device, std::string_view hash, bool up) {
    const std::optional<std::int64_t> level = FirstNumber(database.Query("SELECT id FROM levels WHERE hash = ?", hash));
    if (!level) return false;
    Transact([&] {
        database.Execute("INSERT OR REPLACE INTO votes VALUES (?, ?, ?)", *level, device, std::int64_t{up});
        database.Execute("UPDATE levels SET (rating, votes) = "
                         "(SELECT round(100 * avg(up)), count(*) FROM votes WHERE level = ?1) WHERE id = ?1",
                         *level);
    });
    return true;
}

std::optional<CommunityStore::Listing> CommunityStore::FindLevel(std::string_view hash) {
    const std::vector<Listing> found = Listings(database.Query(
        "SELECT hash, author, rating, votes, created, id IN (SELECT id FROM temp.passed) FROM levels WHERE hash = ?",
        hash));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<std::string> CommunityStore::LevelText(std::string_view hash) {
    return FirstBytes(database.Query("SELECT text FROM levels JOIN contents USING (id) WHERE hash = ?", hash));
}

std::optional<std::size_t> CommunityStore::LevelBytes(std::string_view hash) {
    Rows rows = database.Query("SELECT length(text) FROM levels JOIN contents USING (id) WHERE hash = ?", hash);
    return rows.Next() ? std::optional(std::size_t(rows.Number(0))) : std::nullopt;
}

std::optional<std::string> CommunityStore::Preview(std::string_view hash) {
    return FirstBytes(database.Query("SELECT preview FROM levels JOIN contents USING (id) WHERE hash = ?", hash));
}

// From a place at random onwards, or from the start when only levels that are set aside follow it.
std::optional<std::string> CommunityStore::RandomHash() {
    std::optional<std::string> drawn = FirstBytes(
        database.Query("SELECT hash FROM levels WHERE id > (SELECT abs(random() % (SELECT max(id) FROM levels))) "
                       "AND id NOT IN (SELECT id FROM unplayable) ORDER BY id LIMIT 1"));
    if (drawn) return drawn;
    return FirstBytes(
        database.Query("SELECT hash FROM levels WHERE id NOT IN (SELECT id FROM unplayable) ORDER BY id LIMIT 1"));
}

std::vector<CommunityStore::Listing> CommunityStore::Top() {
    return Listings(database.Query("SELECT hash, author, rating, votes, created, id IN (SELECT id FROM temp.passed) "
                                   "FROM levels WHERE id NOT IN (SELECT id FROM unplayable) "
                                   "ORDER BY rating DESC, votes DESC, id DESC LIMIT ?",
                                   listLength));
}

std::vector<CommunityStore::Listing> CommunityStore::Newest() {
    return Listings(database.Query("SELECT hash, author, rating, votes, created, id IN (SELECT id FROM temp.passed) "
                                   "FROM levels WHERE id NOT IN (SELECT id FROM unplayable) "
                                   "ORDER BY id DESC LIMIT ?",
                                   listLength));
}

std::vector<CommunityStore::Listing> CommunityStore::NewestOf(DeviceKey device) {
    return Listings(database.Query("SELECT hash, author, rating, votes, created, id IN (SELECT id FROM temp.passed) "
                                   "FROM levels WHERE device = ? AND id "
                                   "NOT IN (SELECT id FROM unplayable) "
                                   "ORDER BY id DESC LIMIT ?",
                                   device, listLength));
}

}  // namespace Corvane::Server
