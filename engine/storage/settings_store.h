#pragma once
// The settings store: the player's whole save, as keys holding an integer, a float or a string.
//
// Reads come from memory. Writes are held in memory and reach the disk when Save() runs (one
// transaction, fully synced) or at the latest at orderly exit (Close(), which also checkpoints the
// write-ahead log). A crash at any moment leaves the last completed save intact. A file that is
// damaged or is not a settings store is moved aside under a timestamped name, reported on
// standard error, and replaced by a fresh store; it is never deleted. A file written by a newer
// version of the game is left untouched, and the store runs in memory.
//
// Stored values from outside (a hand-edited file) that do not fit their type, such as an integer
// beyond 32 bits, are ignored with a warning and read as missing.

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

    // `dataDir`/settings.db when `dataDir` is not empty; else settings.db under
    // $XDG_DATA_HOME/velkor when that is an absolute path, else under ~/.local/share/velkor, and
    // velkor-data/settings.db in the working folder when HOME is not set either.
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

    // A write replaces the key's value and, when it held another type, its type. A NaN float is
    // kept in memory, but the file cannot hold it: after the next start the key reads as missing.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // --- Persistence -------------------------------------------------------------------------
    void Save();   // writes every held change now, in one fully synced transaction
    void Close();  // orderly exit: Save(), checkpoint, close the file; later writes stay in memory

    // Whether writes can still reach the file: false for in-memory stores, for stores whose file
    // could not be used, and after Close().
    bool IsPersistent() const;
    const std::filesystem::path& File() const;  // the file asked for; empty for InMemory()
    // Where a damaged file found at Open() was moved, or empty when none was.
    const std::filesystem::path& SetAsideFile() const;

private:
    struct Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
