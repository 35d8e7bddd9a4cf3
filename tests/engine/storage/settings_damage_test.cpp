// Files that are not a healthy settings store: kept aside and replaced, left alone, or read with
// their unreadable values ignored. Never a crash, never a lost file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/settings_store.h"
#include "engine/storage/sqlite_db.h"
#include "storage_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SettingsStore;
using velkor_test::LogCapture;
using velkor_test::ReadBytes;
using velkor_test::TempDir;
using velkor_test::WriteBytes;

// Goes around SettingsStore to reach the file directly, so a case can forge content the store
// would not write itself. The check is EXPECT because gtest's ASSERT macros need a function that
// returns void.
engine::sqlite::Database Raw(const fs::path& file) {
    engine::sqlite::Status status;
    engine::sqlite::Database db = engine::sqlite::Database::Open(file, status);
    EXPECT_TRUE(status.Ok()) << status.message;
    return db;
}

// `sql` may hold several statements separated by semicolons. A failed ASSERT leaves only this
// helper; the calling lambda carries on, though the test is already marked failed.
void Exec(engine::sqlite::Database& db, const char* sql) {
    const engine::sqlite::Status status = db.Exec(sql);
    ASSERT_TRUE(status.Ok()) << sql << ": " << status.message;
}

// A real store holding enough values to fill many pages.
void MakeStore(const fs::path& file) {
    // Nothing calls Save here: the store's destruction at the end of the function writes the
    // values and closes the file, so callers may cut or alter it straight away. The 300 values of
    // 200 letters come to about 60,000 bytes.
    auto store = SettingsStore::Open(file);
    for (int i = 0; i < 300; ++i) {
        store->SetString("key" + std::to_string(i),
                         std::string(200, static_cast<char>('a' + i % 26)));
    }
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool withLog;  // leaves a write-ahead log beside the file
};

class SettingsDamage : public ::testing::TestWithParam<DamageCase> {
protected:
    // Must stay above `file_`, whose initializer uses it; members are initialized in the order
    // they are declared.
    TempDir dir_;
    fs::path file_ = dir_ / "settings.db";
};

TEST_P(SettingsDamage, FileIsKeptAsideAndAFreshStoreWorks) {
    GetParam().make(file_);
    const std::string original = ReadBytes(file_);
    const std::string originalLog = ReadBytes(file_.string() + "-wal");
    // Proves the case built what it promises. Without this, a case that failed to leave a log
    // would compare two empty strings further down and pass.
    ASSERT_EQ(!originalLog.empty(), GetParam().withLog);

    // Starts after the damaged file is made, so messages from building it are not counted.
    LogCapture log;
    {
        auto store = SettingsStore::Open(file_);
        const fs::path aside = store->SetAsideFile();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), file_.parent_path());
        // `rfind` with position 0 can match only at the very start, which makes this a prefix
        // test; the part after the prefix is left open.
        EXPECT_EQ(aside.filename().string().rfind("settings.db.damaged-", 0), 0u) << aside;
        EXPECT_EQ(ReadBytes(aside), original);
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), originalLog);
        // The one warning has to name the new path, so that a player or developer can find the old
        // file.
        EXPECT_EQ(log.Count(LogLevel::Warning, aside.string()), 1);

        EXPECT_TRUE(store->IsPersistent());
        // Cases built with MakeStore did hold "key1", so finding it here would mean that old
        // content leaked into the fresh store.
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("velkor_goldAll", 33);
    }
    auto reopened = SettingsStore::Open(file_);
    // The replacement must itself count as healthy: a second open sets nothing aside and finds the
    // value saved when the first store was destroyed.
    EXPECT_TRUE(reopened->SetAsideFile().empty());
    EXPECT_EQ(reopened->GetInt("velkor_goldAll"), 33);
}

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const fs::path& file) {
         // The pattern is fixed, so every run sees the same bytes: 7, 138, then 269 mod 256 = 13,
         // and so on. It does not begin with the text "SQLite format 3" that a SQLite file starts
         // with.
         std::string bytes(8192, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = static_cast<char>(i * 131 + 7);
         WriteBytes(file, bytes);
     },
     false},
    {"TruncatedStore",
     [](const fs::path& file) {
         MakeStore(file);
         // Keeps the header intact but drops the later pages, so the file still looks like a
         // database at first glance.
         fs::resize_file(file, fs::file_size(file) / 2);
     },
     false},
    {"TruncatedHeader",
     [](const fs::path& file) {
         MakeStore(file);
         // SQLite's header takes 100 bytes, so 60 leave even that incomplete.
         fs::resize_file(file, 60);
     },
     false},
    {"ForeignDatabase",
     [](const fs::path& file) {
         // A sound SQLite file, only not a settings store: being readable is not enough to be
         // accepted.
         auto db = Raw(file);
         Exec(db, "CREATE TABLE other(x); INSERT INTO other VALUES(1)");
     },
     false},
    {"ForeignDatabaseWithLog",
     [](const fs::path& file) {
         auto db = Raw(file);
         Exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE other(x); INSERT INTO other VALUES(1)");
         // SQLite normally folds the log into the file and deletes it when the last connection
         // closes. Turning that off leaves the new table and its row in the "-wal" file, so
         // setting aside the main file alone would lose them.
         db.SetCheckpointOnClose(false);
     },
     true},
    {"UnmarkedSettingsTable",
     [](const fs::path& file) {
         // The table has the name and columns that the store uses, but the store did not create
         // it. A matching shape alone must not get a file adopted.
         auto db = Raw(file);
         Exec(db,
              "CREATE TABLE settings(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)"
              " WITHOUT ROWID");
     },
     false},
    {"StoreWithExtraTable",
     [](const fs::path& file) {
         // The settings themselves are intact here; the one added table is enough to have the file
         // set aside.
         MakeStore(file);
         auto db = Raw(file);
         Exec(db, "CREATE TABLE extra(x)");
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Files, SettingsDamage, ::testing::ValuesIn(kDamageCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SettingsDamageAgain, EachDamagedFileGetsItsOwnName) {
    TempDir dir;
    const fs::path file = dir / "settings.db";
    LogCapture log;
    std::vector<fs::path> asides;
    for (char fill : {'x', 'y', 'z'}) {
        WriteBytes(file, std::string(4096, fill));
        // The temporary store is destroyed at the end of this statement, so the file is closed
        // before the next round overwrites it with new damage.
        asides.push_back(SettingsStore::Open(file)->SetAsideFile());
    }
    for (std::size_t i = 0; i < asides.size(); ++i) {
        // Checking content as well as names shows that no later file replaced an earlier one:
        // index 0 must still be all 'x'.
        EXPECT_EQ(ReadBytes(asides[i]), std::string(4096, "xyz"[i]));
    }
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
    EXPECT_NE(asides[0], asides[2]);
}

// Where the file cannot be used or must not be touched, the store runs in memory and says so.
struct UnusableCase {
    const char* name;
    std::function<fs::path(const TempDir&)> make;  // returns the file to open
};

class SettingsUnusable : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(SettingsUnusable, RunsInMemoryAndLeavesEverythingAsItWas) {
    TempDir dir;
    const fs::path file = GetParam().make(dir);
    const bool wasFolder = fs::is_directory(file);
    // For a path that does not exist this is empty, and the same comparison afterwards then
    // expects that nothing readable has appeared there.
    const std::string before = wasFolder ? "" : ReadBytes(file);
    LogCapture log;
    {
        auto store = SettingsStore::Open(file);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SetAsideFile().empty());
        EXPECT_EQ(store->File(), file);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        store->SetInt("a", 5);
        // Saving without a usable file must neither touch the disk nor drop the value held in
        // memory.
        store->Save();
        EXPECT_EQ(store->GetInt("a"), 5);
    }
    EXPECT_EQ(fs::is_directory(file), wasFolder);
    if (!wasFolder) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    // Searches the whole tree, in case something was renamed without SetAsideFile reporting it.
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

const UnusableCase kUnusableCases[] = {
    {"FolderBlockedByAFile",
     [](const TempDir& dir) {
         // "blocker" is a plain file, so no folder of that name can be created to hold the
         // settings.
         WriteBytes(dir / "blocker", "not a folder");
         return dir / "blocker" / "settings.db";
     }},
    {"FolderInPlaceOfTheFile",
     [](const TempDir& dir) {
         fs::create_directories(dir / "settings.db");
         return dir / "settings.db";
     }},
    {"FromANewerVersion",
     [](const TempDir& dir) {
         MakeStore(dir / "settings.db");
         auto db = Raw(dir / "settings.db");
         // Marks a healthy store with a higher version number. It is not damaged, so it must be
         // neither renamed nor rewritten.
         Exec(db, "PRAGMA user_version = 2");
         return dir / "settings.db";
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, SettingsUnusable, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Rows a hand-edited file may hold. Each reads as missing, with one warning for all of them.
TEST(SettingsTampered, UnreadableValuesReadAsMissing) {
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    // Both columns are variants because SQLite lets a column hold a value of another type than the
    // declared one. `std::monostate` stands for NULL.
    struct Row {
        const char* key;
        Cell type, value;
    };
    // The valid types are 1 for int, 2 for float and 3 for string. The two integers lie just
    // outside what 32 bits can hold: cutting 4294967296 down would give 0, and -2147483649 would
    // become 2147483647. 1e300 is far above the largest float, about 3.4e38.
    const std::vector<Row> bad = {
        {"beyond int32", std::int64_t{1}, std::int64_t{4294967296}},
        {"below int32", std::int64_t{1}, std::int64_t{-2147483649}},
        {"unknown type", std::int64_t{9}, std::int64_t{5}},
        {"negative type", std::int64_t{-1}, std::int64_t{5}},
        {"null int", std::int64_t{1}, std::monostate{}},
        {"null float", std::int64_t{2}, std::monostate{}},
        {"null string", std::int64_t{3}, std::monostate{}},
        {"float beyond range", std::int64_t{2}, 1e300},
        {"int as text", std::int64_t{1}, std::string("five")},
        {"int as real", std::int64_t{1}, 2.5},
        {"string as number", std::int64_t{3}, std::int64_t{12}},
        {"type as text", std::string("int"), std::int64_t{1}},
        {"type as real", 1.5, std::int64_t{1}},
    };
    TempDir dir;
    const fs::path file = dir / "settings.db";
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("good int", -7);
        store->SetString("good string", "ok");
    }
    {
        auto db = Raw(file);
        engine::sqlite::Status status;
        auto insert =
            db.Prepare("INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)", status);
        ASSERT_TRUE(status.Ok()) << status.message;
        // Exactly one branch applies to a cell, and NULL is bound explicitly, so no row relies on
        // what the reused statement held before.
        auto bind = [&insert](int index, const Cell& cell) {
            if (const auto* i = std::get_if<std::int64_t>(&cell)) insert.BindInt64(index, *i);
            if (const auto* d = std::get_if<double>(&cell)) insert.BindDouble(index, *d);
            if (const auto* s = std::get_if<std::string>(&cell)) insert.BindText(index, *s);
            if (std::holds_alternative<std::monostate>(cell)) insert.BindNull(index);
        };
        auto insertRow = [&](const char* key, const Cell& type, const Cell& value) {
            insert.BindText(1, key);
            bind(2, type);
            bind(3, value);
            const engine::sqlite::Status result = insert.Run();
            ASSERT_TRUE(result.Ok()) << key << ": " << result.message;
        };
        for (const Row& row : bad)
            insertRow(row.key, row.type, row.value);
        // A float stored as a whole number is still that number.
        insertRow("float as integer", std::int64_t{2}, std::int64_t{7});
    }

    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(store->SetAsideFile().empty());
    EXPECT_TRUE(store->IsPersistent());
    // All 13 bad rows share one message. The whole-number float is not among them, so a count of
    // 14 would mean it was wrongly rejected.
    EXPECT_EQ(log.Count(LogLevel::Warning, "ignored " + std::to_string(bad.size())), 1);
    for (const Row& row : bad) {
        SCOPED_TRACE(row.key);
        // The getters return the same defaults for a stored zero or empty string, so only HasKey
        // shows that the row is really treated as missing.
        EXPECT_FALSE(store->HasKey(row.key));
        EXPECT_EQ(store->GetInt(row.key), 0);
        EXPECT_EQ(store->GetFloat(row.key), 0.0f);
        EXPECT_EQ(store->GetString(row.key), "");
    }
    EXPECT_EQ(store->GetFloat("float as integer"), 7.0f);
    EXPECT_EQ(store->GetInt("good int"), -7);
    EXPECT_EQ(store->GetString("good string"), "ok");

    // Writing such a key replaces the unreadable row.
    store->SetInt("beyond int32", 12);
    // Destroying the store saves the new value and closes the file before it is opened again.
    store.reset();
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("beyond int32"), 12);
}

}  // namespace
