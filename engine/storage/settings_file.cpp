/*
 * Opens the SQLite file behind a settings store, decides whether it can be used, and writes saves
 * to it. Opening inspects the file before altering it: a damaged or foreign one is renamed out of
 * the way and the path is inspected again, while a newer or unreadable one is left alone. Only
 * then are the values loaded, the write-ahead log switched on, the layout created if the database
 * is empty, and the statements prepared. A save runs Begin, Put for each changed key, then Commit,
 * with Abandon after a failed step. These calls share one connection and its prepared statements,
 * which Close releases before the connection itself.
 */
#include "engine/storage/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using sqlite::ColumnType;
using sqlite::StepResult;

constexpr std::int64_t kApplicationId = 0x564C4B52;  // "VLKR" in the file's header
// Compared with the file's user_version. A file of ours with a lower number and tables in it is
// judged Foreign and moved aside, so raising this needs a conversion step for existing saves as
// well as a new kCreateLayout.
constexpr std::int64_t kLayoutVersion = 1;

// The whole layout is created in one transaction, so a file either has all of it or none.
constexpr const char* kCreateLayout =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA application_id = 1447840594;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// The SQL text has to spell both numbers out as literals. Changing a constant alone stops the
// build here instead of creating files that the next start would not recognise.
static_assert(kApplicationId == 1447840594 && kLayoutVersion == 1, "keep kCreateLayout in step");

// Files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Builds messages and names by appending, which also keeps GCC 12's -Wrestrict false alarm on
// "literal" + std::string quiet.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    // The views may point into temporaries such as a std::to_string result. Those live until the
    // whole call expression ends, so the text is copied before they go.
    for (std::string_view part : parts)
        text += part;
    return text;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    // `+=` appends without a separator, unlike `/=`: "settings.db" and "-wal" give
    // "settings.db-wal".
    path += suffix;
    return path;
}

// Makes renames and newly created files in `folder` survive a power cut.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: callers get no result, so a folder that cannot be opened does not fail their
    // work.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// --- Checking a file -------------------------------------------------------------------------

enum class Verdict {
    Ours,      // a settings file of this layout
    Empty,     // a new or empty database: the layout can be created
    Newer,     // ours, from a newer version of the game: left untouched
    Foreign,   // a database of something else
    Damaged,   // not a database, or a damaged one
    Unusable,  // cannot be read at all (permissions, locks, input/output errors)
};

// `reason` is text for the log and stays empty for Ours and Empty.
struct Inspection {
    Verdict verdict;
    std::string reason;
};

// The split matters because Open moves a Damaged file aside but leaves an Unusable one in place. A
// lock or a permission problem must therefore not come out as damage, or a good save would be
// renamed.
Inspection FromError(const sqlite::Status& status) {
    if (status.IsDamage()) return {Verdict::Damaged, status.message};
    if (status.IsBusy()) return {Verdict::Unusable, "in use by another program"};
    return {Verdict::Unusable, status.message};
}

// False has two meanings: with `status` still Ok the tables differ from the layout, otherwise they
// could not be read. The caller has to look at `status` before acting on a false result.
bool HasOurTable(sqlite::Database& db, sqlite::Status& status) {
    struct Column {
        std::string_view name, type;
        std::int64_t notNull, primaryKey;
    };
    // The last column is declared without a type, so SQLite reports "" for it and keeps each value
    // in the type it was bound with. The final number is the column's place in the primary key,
    // counted from 1, with 0 for columns outside it.
    constexpr Column kExpected[] = {
        {"key", "TEXT", 1, 1}, {"type", "INTEGER", 1, 0}, {"value", "", 0, 0}};

    // A WITHOUT ROWID table has no separate schema entry for its primary key, so the layout shows
    // up as exactly one object. An added index, view or trigger makes the file fail this test.
    sqlite::Statement objects = db.Prepare("SELECT type, name FROM sqlite_schema", status);
    if (!status.Ok()) return false;
    int objectCount = 0;
    StepResult step;
    while ((step = objects.Step()) == StepResult::Row) {
        ++objectCount;
        if (objects.Text(0) != "table" || objects.Text(1) != "settings") return false;
    }
    // The loop also ends on an error. Passing it on keeps a read failure from looking like a wrong
    // set of tables, which would get the file moved aside.
    if (step == StepResult::Error) status = objects.LastError();
    if (!status.Ok() || objectCount != 1) return false;

    sqlite::Statement columns = db.Prepare(
        "SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings') ORDER BY cid",
        status);
    if (!status.Ok()) return false;
    std::size_t count = 0;
    while ((step = columns.Step()) == StepResult::Row) {
        // Checked before indexing, since a fourth column would read past the end of kExpected.
        if (count == std::size(kExpected)) return false;
        const Column& expected = kExpected[count++];
        if (columns.Text(0) != expected.name || columns.Text(1) != expected.type ||
            columns.Int64(2) != expected.notNull || columns.Int64(3) != expected.primaryKey) {
            return false;
        }
    }
    if (step == StepResult::Error) status = columns.LastError();
    // Too few columns pass the loop without a mismatch and are caught by this count.
    return status.Ok() && count == std::size(kExpected);
}

// Goes from the general to the specific: sound pages first, then the header numbers, then the
// tables. Each query's error is turned into a verdict at once, so a later step does not work with
// a number that was not read.
Inspection Inspect(sqlite::Database& db) {
    sqlite::Status status;
    sqlite::Statement check = db.Prepare("PRAGMA quick_check", status);
    if (!status.Ok()) return FromError(status);
    std::string problem;
    StepResult step;
    // quick_check answers with a single "ok" row or with a row for each problem. The first problem
    // is enough for the log.
    while ((step = check.Step()) == StepResult::Row) {
        if (problem.empty() && check.Text(0) != "ok") problem = check.Text(0);
    }
    if (step == StepResult::Error) return FromError(check.LastError());
    if (!problem.empty()) return {Verdict::Damaged, Join({"integrity check: ", problem})};

    const std::int64_t applicationId = db.QueryInt64("PRAGMA application_id", status);
    if (!status.Ok()) return FromError(status);
    const std::int64_t version = db.QueryInt64("PRAGMA user_version", status);
    if (!status.Ok()) return FromError(status);
    const std::int64_t objects = db.QueryInt64("SELECT count(*) FROM sqlite_schema", status);
    if (!status.Ok()) return FromError(status);

    // A brand new database has both numbers at 0 and no objects, which makes it Empty. With 0 and
    // 0 but some table present it belongs to something else and falls through to Foreign.
    const bool unmarked = applicationId == 0 && version == 0;
    const bool marked = applicationId == kApplicationId && version == kLayoutVersion;
    if (objects == 0 && (unmarked || marked)) return {Verdict::Empty, {}};
    // The id is tested before the version because user_version means something only in our own
    // files: a foreign database with user_version 7 must come out as Foreign, not Newer.
    if (applicationId != kApplicationId) return {Verdict::Foreign, "not a Velkor settings file"};
    if (version > kLayoutVersion) {
        return {Verdict::Newer,
                Join({"layout ", std::to_string(version), " is newer than this game's"})};
    }
    // The tables are compared only when the version matches. `status` is then tested before
    // `ours`, so a failed read is reported as an error and not as unexpected tables.
    const bool ours = version == kLayoutVersion && HasOurTable(db, status);
    if (!status.Ok()) return FromError(status);
    if (!ours) return {Verdict::Foreign, "unexpected tables"};
    return {Verdict::Ours, {}};
}

// Opens `path` and inspects it without changing its bytes.
Inspection OpenAndInspect(const fs::path& path, sqlite::Database& db) {
    sqlite::Status status;
    db = sqlite::Database::Open(path, status);
    if (!status.Ok()) return FromError(status);
    db.Harden();
    // Set before inspecting, because the file may prove to be foreign or newer. Closing it must
    // not fold a leftover log into it.
    db.SetCheckpointOnClose(false);
    return Inspect(db);
}

// --- Keeping a damaged file aside -------------------------------------------------------------

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The preset text remains if the local time cannot be worked out, so a file can still be set
    // aside. The format needs 15 characters for a four-digit year.
    char text[32] = "unknown-time";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// An error counts as taken, because a POSIX rename silently replaces an existing target. The
// companion names must be free too, as they are renamed along with the database.
bool NameTaken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(candidate, ec) || ec) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(WithSuffix(candidate, suffix), ec) || ec) return true;
    }
    return false;
}

// There are three outcomes: nothing moved (`file` empty), the database moved but a companion did
// not (`file` set, `complete` false), and everything moved.
struct SetAsideResult {
    fs::path file;      // where the database went, or empty when it could not be moved
    bool complete;      // its companions went with it
    std::string error;  // why not, when it did not work
};

// Renames `path` to "<name>.damaged-<local time>" (with a counter when taken), companions too.
SetAsideResult SetAside(const fs::path& path) {
    const fs::path base = WithSuffix(path, Join({".damaged-", Timestamp()}));
    fs::path target = base;
    // Tries the plain name, then "-2", "-3" and so on up to "-1000", and gives up if that is taken
    // as well.
    for (int n = 2; NameTaken(target); ++n) {
        if (n > 1000) return {{}, false, "no free name beside it"};
        target = WithSuffix(base, Join({"-", std::to_string(n)}));
    }
    std::error_code ec;
    // The database goes first, so a failure here leaves everything under its old name.
    fs::rename(path, target, ec);
    if (ec) return {{}, false, ec.message()};
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(path, suffix);
        if (!fs::exists(companion, ec)) continue;
        // SQLite finds a log by the database's name plus the suffix, so the companion must take
        // the same new name to stay usable with it.
        fs::rename(companion, WithSuffix(target, suffix), ec);
        // A companion left behind would lie beside whatever database is next created under the old
        // name, so the caller must not start a fresh one.
        if (ec) return {target, false, ec.message()};
    }
    SyncFolder(path.parent_path());
    return {target, true, {}};
}

// --- Reading values --------------------------------------------------------------------------

// The value of one row, or nullopt with the reason it cannot be read.
std::optional<SettingValue> Decode(const sqlite::Statement& row, std::string& reason) {
    // Column positions in Load's SELECT; 0 is the key.
    constexpr int kType = 1, kValue = 2;
    // SQLite does not enforce the declared INTEGER type, so a hand-edited row can hold text here.
    if (row.TypeOf(kType) != ColumnType::Integer) {
        reason = "type code is not a number";
        return std::nullopt;
    }
    const ColumnType stored = row.TypeOf(kValue);
    // A NaN float also ends up here, since SQLite stores NaN as NULL.
    if (stored == ColumnType::Null) {
        reason = "no value";
        return std::nullopt;
    }
    const std::int64_t type = row.Int64(kType);
    // The enum has a fixed 64-bit underlying type, so casting an arbitrary code is well defined;
    // an unknown one such as 9 reaches `default`. A `break` below leads to the mismatch message
    // after the switch.
    switch (static_cast<SettingType>(type)) {
        case SettingType::Int: {
            if (stored != ColumnType::Integer) break;
            const std::int64_t value = row.Int64(kValue);
            // Checked while still 64 bits wide: 2147483648 is refused here, where the cast below
            // would turn it into a negative number.
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                reason = Join({"integer ", std::to_string(value), " does not fit 32 bits"});
                return std::nullopt;
            }
            return static_cast<std::int32_t>(value);
        }
        case SettingType::Float: {
            // A whole number typed in by hand is stored as an integer, so 3 is accepted and read
            // as 3.0.
            if (stored != ColumnType::Real && stored != ColumnType::Integer) break;
            const double value = stored == ColumnType::Real
                                     ? row.Real(kValue)
                                     : static_cast<double>(row.Int64(kValue));
            // Converting a finite double beyond the float range is undefined; infinities convert.
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
                reason = Join({"number ", std::to_string(value), " is beyond the float range"});
                return std::nullopt;
            }
            return static_cast<float>(value);
        }
        case SettingType::String:
            if (stored != ColumnType::Text) break;
            return std::string(row.Text(kValue));
        default:
            reason = Join({"unknown type code ", std::to_string(type)});
            return std::nullopt;
    }
    reason = Join({"value does not match type code ", std::to_string(type)});
    return std::nullopt;
}

// Appends to `values` as it goes, so rows read before an error remain there. A row that cannot be
// decoded is skipped but not deleted; it stays in the file until a save writes that key.
sqlite::Status Load(sqlite::Database& db, const fs::path& path,
                    std::vector<std::pair<std::string, SettingValue>>& values) {
    sqlite::Status status;
    sqlite::Statement rows = db.Prepare("SELECT key, type, value FROM settings", status);
    if (!status.Ok()) return status;
    int ignored = 0;
    std::string firstIgnored;
    StepResult step;
    while ((step = rows.Step()) == StepResult::Row) {
        std::string reason;
        if (std::optional<SettingValue> value = Decode(rows, reason)) {
            values.emplace_back(std::string(rows.Text(0)), std::move(*value));
        } else if (ignored++ == 0) {
            // Only the first bad row is described, which keeps the log to one line however many
            // there are.
            firstIgnored = Join({"'", rows.Text(0), "': ", reason});
        }
    }
    if (step == StepResult::Error) return rows.LastError();
    if (ignored > 0) {
        Log(LogLevel::Warning,
            "settings file %s: ignored %d stored value(s) this game cannot read (first: %s)",
            path.c_str(), ignored, firstIgnored.c_str());
    }
    return {};
}

// --- Preparing a file for saves --------------------------------------------------------------

sqlite::Status UseWriteAheadLog(sqlite::Database& db, const fs::path& path) {
    sqlite::Status status;
    const std::string mode = db.QueryText("PRAGMA journal_mode=WAL", status);
    if (!status.Ok()) return status;
    if (mode != "wal") {
        Log(LogLevel::Warning, "settings file %s: no write-ahead log here (journal mode %s)",
            path.c_str(), mode.c_str());
    }
    // Every commit is synced to the disk before Save() returns.
    return db.Exec("PRAGMA synchronous=FULL");
}

sqlite::Status CreateLayout(sqlite::Database& db, const fs::path& path) {
    const sqlite::Status status = db.Exec(kCreateLayout);
    if (!status.Ok()) {
        // A statement that fails midway can leave the transaction open. If BEGIN itself failed,
        // this fails as well; its result is dropped and the first error is returned.
        db.Exec("ROLLBACK");
        return status;
    }
    // The database file may have just been created, and its folder entry needs its own sync.
    SyncFolder(path.parent_path());
    return status;
}

}  // namespace

// --- SettingsFile ----------------------------------------------------------------------------

SettingsFile::OpenResult SettingsFile::Open(const fs::path& path) {
    OpenResult result;
    const char* const lost = "changes this session will not be kept";
    try {
        std::error_code ec;
        // A bare file name needs no folder, and `ec` then stays clear.
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        if (ec) {
            Log(LogLevel::Error, "settings: cannot create folder %s (%s); %s",
                path.parent_path().c_str(), ec.message().c_str(), lost);
            return result;
        }

        sqlite::Database db;
        Inspection inspection = OpenAndInspect(path, db);
        if (inspection.verdict == Verdict::Damaged || inspection.verdict == Verdict::Foreign) {
            // Closed before renaming, so that SQLite no longer holds the file or its companions
            // under their old names.
            db.Close();
            const SetAsideResult aside = SetAside(path);
            // Recorded even when a companion stayed behind, because the database itself has moved
            // by then.
            result.setAsideFile = aside.file;
            if (!aside.complete) {
                Log(LogLevel::Error,
                    "settings file %s is unusable (%s) and could not be moved "
                    "aside completely (%s); %s",
                    path.c_str(), inspection.reason.c_str(), aside.error.c_str(), lost);
                return result;
            }
            Log(LogLevel::Warning,
                "settings file %s is unusable (%s); kept it as %s and started a fresh store",
                path.c_str(), inspection.reason.c_str(), aside.file.c_str());
            inspection = OpenAndInspect(path, db);
            // The path was just vacated, so a fresh empty database is expected. Anything else was
            // put there in the meantime; calling it Unusable leaves it alone and avoids a second
            // round of moving aside.
            if (inspection.verdict != Verdict::Empty && inspection.verdict != Verdict::Unusable) {
                inspection = {Verdict::Unusable, "a new file appeared in its place"};
            }
        }

        switch (inspection.verdict) {
            case Verdict::Ours: {
                // Loaded before the read-only test, so the values of a read-only file still reach
                // the store even though it runs in memory.
                const sqlite::Status status = Load(db, path, result.values);
                if (!status.Ok()) {
                    Log(LogLevel::Error, "settings file %s cannot be read (%s); %s", path.c_str(),
                        status.message.c_str(), lost);
                    return result;
                }
                if (db.IsReadOnly()) {
                    Log(LogLevel::Error, "settings file %s is read-only; %s", path.c_str(), lost);
                    return result;
                }
                break;
            }
            case Verdict::Empty:
                break;
            case Verdict::Newer:
                Log(LogLevel::Error,
                    "settings file %s is from a newer version of Velkor (%s); "
                    "leaving it untouched, %s",
                    path.c_str(), inspection.reason.c_str(), lost);
                return result;
            // Only Unusable gets here, since Damaged and Foreign were replaced by a second
            // inspection above.
            default:
                Log(LogLevel::Error, "settings file %s cannot be used (%s); %s", path.c_str(),
                    inspection.reason.c_str(), lost);
                return result;
        }

        // Only Ours and Empty reach this point. The journal mode comes before the layout because
        // SQLite cannot switch to the write-ahead log inside a transaction.
        sqlite::Status status = UseWriteAheadLog(db, path);
        if (status.Ok() && inspection.verdict == Verdict::Empty) status = CreateLayout(db, path);
        // The constructor is private, so std::make_unique cannot call it.
        std::unique_ptr<SettingsFile> file(new SettingsFile);
        file->path_ = path;
        // Moved in before Prepare(), which compiles its statements on db_.
        file->db_ = std::move(db);
        if (status.Ok() && !file->Prepare()) status = file->db_.LastError();
        if (!status.Ok()) {
            Log(LogLevel::Error, "settings file %s cannot be prepared for saving (%s); %s",
                path.c_str(), status.message.c_str(), lost);
            return result;
        }
        // Turned on only after all steps have worked; on the failure paths above, the connection
        // closes without a checkpoint.
        file->db_.SetCheckpointOnClose(true);
        result.file = std::move(file);
    } catch (const std::exception& e) {
        Log(LogLevel::Error, "settings file %s: %s; %s", path.c_str(), e.what(), lost);
        result.file.reset();
    }
    return result;
}

// Members are destroyed in reverse order of declaration, so the statements go before the db_ they
// were prepared on.
SettingsFile::~SettingsFile() = default;

// Each step runs only if the one before succeeded, so `status` keeps the first failure.
bool SettingsFile::Prepare() {
    sqlite::Status status;
    begin_ = db_.Prepare("BEGIN IMMEDIATE", status);
    if (status.Ok()) {
        // Type and value are replaced together, so a key that changes type cannot keep its old
        // code.
        upsert_ = db_.Prepare(
            "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            status);
    }
    if (status.Ok()) commit_ = db_.Prepare("COMMIT", status);
    if (status.Ok()) rollback_ = db_.Prepare("ROLLBACK", status);
    return status.Ok();
}

// IMMEDIATE takes the write lock at the start, so a database locked by another writer fails here
// and not halfway through the Puts.
bool SettingsFile::Begin() {
    const sqlite::Status status = begin_.Run();
    if (!status.Ok()) {
        Log(LogLevel::Error, "settings file %s: cannot start a save (%s)", path_.c_str(),
            status.message.c_str());
    }
    return status.Ok();
}

// Binds all three parameters on each call, so nothing is left over from the key before. Must run
// between Begin and Commit to be part of the save.
bool SettingsFile::Put(std::string_view key, const SettingValue& value) {
    upsert_.BindText(1, key);
    SettingType type = SettingType::String;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        type = SettingType::Int;
        upsert_.BindInt64(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        type = SettingType::Float;
        upsert_.BindDouble(3, static_cast<double>(*f));  // every float is exact as a double
    } else {
        upsert_.BindText(3, std::get<std::string>(value));
    }
    upsert_.BindInt64(2, static_cast<std::int64_t>(type));
    const sqlite::Status status = upsert_.Run();
    if (!status.Ok()) {
        // The key is a view without a guaranteed terminating zero, hence the explicit length.
        Log(LogLevel::Error, "settings file %s: cannot save key '%.*s' (%s)", path_.c_str(),
            static_cast<int>(key.size()), key.data(), status.message.c_str());
    }
    return status.Ok();
}

// After a failure the transaction may still be open; the caller has to call Abandon before the
// next Begin.
bool SettingsFile::Commit() {
    const sqlite::Status status = commit_.Run();
    if (!status.Ok()) {
        Log(LogLevel::Error, "settings file %s: save failed (%s)", path_.c_str(),
            status.message.c_str());
    }
    return status.Ok();
}

void SettingsFile::Abandon() {
    // The result is ignored because there may be nothing to roll back, as after a failed Begin or
    // when SQLite has already undone the transaction itself.
    rollback_.Run();
}

void SettingsFile::Close() {
    if (!db_.IsOpen()) return;
    sqlite::Status status;
    sqlite::Statement checkpoint = db_.Prepare("PRAGMA wal_checkpoint(TRUNCATE)", status);
    const bool done =
        status.Ok() && checkpoint.Step() == StepResult::Row && checkpoint.Int64(0) == 0;
    if (!done) {
        // Harmless: the log stays beside the file and is folded in at the next open.
        Log(LogLevel::Warning, "settings file %s: could not fold the write-ahead log in",
            path_.c_str());
    }
    // SQLite does not fully close a connection while statements on it exist, so all five are
    // released first.
    checkpoint = {};
    begin_ = {};
    upsert_ = {};
    commit_ = {};
    rollback_ = {};
    db_.Close();
}

}  // namespace engine
