// When writes reach the file, where the file lives, and what closing means.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/settings_store.h"
#include "engine/storage/sqlite_db.h"
#include "storage_test_support.h"

namespace {

using engine::LogLevel;
using engine::SettingsStore;
using velkor_test::LogCapture;
using velkor_test::TempDir;

class SettingsPersistence : public ::testing::Test {
protected:
    // Each call gives a separate store on the same path, and tests use several at once to see what
    // has really reached the file.
    std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(file_); }

    TempDir dir_;
    // Neither folder exists yet, so each test that opens this path also depends on the store
    // creating them.
    std::filesystem::path file_ = dir_ / "nested" / "folders" / "settings.db";
};

TEST_F(SettingsPersistence, OpenCreatesFoldersAndAFileStore) {
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), file_);
    EXPECT_TRUE(store->SetAsideFile().empty());
    EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_F(SettingsPersistence, WritesReachTheFileOnlyWhenSaved) {
    auto writer = Open();
    writer->SetInt("velkor_goldAll", 120);
    // The second store reads the file while the writer still holds 120 in memory. It has no
    // changes of its own, so its destruction does not disturb the result.
    EXPECT_EQ(Open()->GetInt("velkor_goldAll"), 0) << "held in memory until a save";
    writer->Save();
    EXPECT_EQ(Open()->GetInt("velkor_goldAll"), 120);
    // Saves over a row that already exists, so 80 must replace 120.
    writer->SetInt("velkor_goldAll", 80);
    writer->Save();
    EXPECT_EQ(Open()->GetInt("velkor_goldAll"), 80);
}

TEST_F(SettingsPersistence, CloseAndDestructionSaveHeldWrites) {
    {
        auto store = Open();
        store->SetInt("closed", 1);
        store->Close();
    }
    {
        // Ends without Close or Save, leaving the destructor to write the value. The first block
        // covers the explicit Close.
        auto store = Open();
        store->SetString("destroyed", "yes");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("closed"), 1);
    EXPECT_EQ(store->GetString("destroyed"), "yes");
    // Close folds the write-ahead log into the file and removes it.
    store->Close();
    EXPECT_FALSE(std::filesystem::exists(file_.string() + "-wal"));
}

TEST_F(SettingsPersistence, WritesAfterCloseStayInMemoryAndAreReportedOnce) {
    LogCapture log;
    auto store = Open();
    store->SetInt("a", 1);
    // Saves `a` as 1. The three calls after it, two writes and a Save, must together give a single
    // warning.
    store->Close();
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("a", 2);
    store->SetInt("b", 3);
    store->Save();
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "after the store was closed"), 1);
    store.reset();
    auto reopened = Open();
    // Still 1, not 2: neither the late Save nor the destruction of the closed store wrote
    // anything.
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_FALSE(reopened->HasKey("b"));
}

// A save that cannot take the file (another program holds its write lock) keeps the changes and
// writes them at the next save.
TEST_F(SettingsPersistence, FailedSaveIsRetriedByTheNextOne) {
    auto store = Open();
    engine::sqlite::Status status;
    engine::sqlite::Database other = engine::sqlite::Database::Open(file_, status);
    ASSERT_TRUE(status.Ok()) << status.message;
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing any data, so the save
    // below cannot start its own write.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE").Ok());
    {
        LogCapture log;
        store->SetInt("kept", 9);
        store->Save();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    ASSERT_TRUE(other.Exec("ROLLBACK").Ok());
    other.Close();
    // Nothing is set again before this call, so the 9 can only come from the changes kept after
    // the failure.
    store->Save();
    // Read while `store` is still open, so a save made by its destructor cannot hide a failed
    // retry.
    EXPECT_EQ(Open()->GetInt("kept"), 9);
}

TEST(SettingsInMemory, HasNoFileAndIgnoresSaveAndClose) {
    LogCapture log;
    auto store = SettingsStore::InMemory();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->File().empty());
    store->SetInt("a", 1);
    store->Save();
    store->Close();
    // A store that never had a file goes on accepting writes after Close without a warning, unlike
    // a closed file store.
    store->SetInt("a", 2);
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_TRUE(log.Lines().empty());
}

// Sets or unsets an environment variable for one scope.
class EnvVar {
public:
    // An empty optional unsets the variable, while an empty string sets it to nothing. The old
    // value is copied because the pointer from `getenv` may stop being valid once the environment
    // changes. `name` is kept as a pointer and has to outlive the object; the callers pass
    // literals.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly undoing a later change.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsDefaultFile, FollowsDataDirThenXdgThenHome) {
    struct Case {
        const char* dataDir;
        std::optional<std::string> dataHome, home;
        const char* expected;
    };
    // A given data folder wins, even a relative one. Otherwise XDG_DATA_HOME counts only when it
    // is absolute: "relative/x" and "" both fall through to HOME. With HOME empty or unset too,
    // the result is a folder relative to the working directory.
    const std::vector<Case> cases = {
        {"/games/data", "/x", "/h", "/games/data/settings.db"},
        {"rel/data", std::nullopt, std::nullopt, "rel/data/settings.db"},
        {"", "/x", "/h", "/x/velkor/settings.db"},
        {"", "/x", std::nullopt, "/x/velkor/settings.db"},
        {"", "relative/x", "/h", "/h/.local/share/velkor/settings.db"},
        {"", "", "/h", "/h/.local/share/velkor/settings.db"},
        {"", std::nullopt, "/h", "/h/.local/share/velkor/settings.db"},
        {"", std::nullopt, "", "velkor-data/settings.db"},
        {"", std::nullopt, std::nullopt, "velkor-data/settings.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dataDir '" << c.dataDir << "', XDG_DATA_HOME '"
                                        << c.dataHome.value_or("(unset)") << "', HOME '"
                                        << c.home.value_or("(unset)") << "'");
        // Both guards end with the iteration, so each case starts from the real environment.
        EnvVar dataHome("XDG_DATA_HOME", c.dataHome);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(SettingsStore::DefaultFile(c.dataDir), std::filesystem::path(c.expected));
    }
}

}  // namespace
