#pragma once
// The SQLite file behind a settings store: opening and checking it, keeping a damaged file aside,
// loading its values and writing changes in one synced transaction. Internal to the storage
// module.
//
// Layout: one table `settings(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)`, the
// file's application id "VLKR" and user_version 1. The type column holds a SettingType code.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/sqlite_db.h"

namespace engine {

// Stored codes of the value types; never renumber them, saved files hold these numbers.
enum class SettingType : std::int64_t { Int = 1, Float = 2, String = 3 };

using SettingValue = std::variant<std::int32_t, float, std::string>;

class SettingsFile {
public:
    struct OpenResult {
        std::unique_ptr<SettingsFile> file;  // null when the store must run in memory
        std::vector<std::pair<std::string, SettingValue>> values;  // what the file holds
        std::filesystem::path setAsideFile;  // where a damaged file went, or empty
    };

    // Never throws; every problem is logged and ends in a usable file or in `file` being null.
    static OpenResult Open(const std::filesystem::path& path);

    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // One save: Begin, a Put per changed key, Commit. A failed step is logged and the save is
    // abandoned (rolled back), leaving the file at the previous save.
    bool Begin();
    bool Put(std::string_view key, const SettingValue& value);
    bool Commit();
    void Abandon();

    // Checkpoints the write-ahead log into the file and closes it.
    void Close();

private:
    SettingsFile() = default;
    bool Prepare();

    std::filesystem::path path_;
    sqlite::Database db_;
    sqlite::Statement begin_, upsert_, commit_, rollback_;
};

}  // namespace engine
