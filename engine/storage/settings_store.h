#pragma once
// The settings store: the player's whole save, as keys holding an integer, a float or a string.
//
// Reads come from memory. Writes are held in memory and reach the disk when Save() runs (one
// transaction, fully synced) or at the latest at orderly exit (Close(), which also checkpoints the
// write-ahead log). A crash at any moment leaves the last completed save intact. A file that is
// damaged or is not a settings store is moved aside under a timestamped name, reported on
// standard error, and replaced by a fresh store; it is never deleted.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Opens (or creates) the store at `file`, creating missing folders. Never fails: when the file
    // cannot be used at all the store runs in memory and says so on standard error.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    // A store that lives only in memory; Save() and Close() do nothing. For tests and tools.
    static std::unique_ptr<SettingsStore> InMemory();

    // The file under $XDG_DATA_HOME/velkor (default ~/.local/share/velkor), or under `dataDir`
    // when it is not empty.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir = {});

    ~SettingsStore();  // closes as Close() does
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // --- Values ------------------------------------------------------------------------------
    // A missing key, or one that holds another type, reads 0, 0.0 or "".
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // A write replaces the key's value and, when it held another type, its type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // --- Persistence -------------------------------------------------------------------------
    void Save();   // writes every held change now, in one fully synced transaction
    void Close();  // orderly exit: Save(), checkpoint, close the file; later writes stay in memory

    bool IsPersistent() const;                // false for in-memory stores
    const std::filesystem::path& File() const;  // empty for in-memory stores
    // Where a damaged file found at Open() was moved, or empty when none was.
    const std::filesystem::path& SetAsideFile() const;

private:
    struct Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
