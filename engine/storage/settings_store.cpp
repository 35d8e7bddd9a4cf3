/*
 * Keeps the settings in a map in memory and writes the changed ones to a SettingsFile. Opening
 * fills the map from the file; from then on reads touch only memory, and a write that alters a
 * value flags its entry and queues a pointer to it. Save() writes the queue in one transaction and
 * clears it only after the commit, so a failed save is tried again by the next one. Close() saves,
 * then drops the file, and the store carries on as one without a file does from the start.
 */
#include "engine/storage/settings_store.h"

#include <bit>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/settings_file.h"

namespace engine {
namespace {

// Hashes std::string and std::string_view alike, so a read finds its key without building one.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// A value of another type does not match, so setting the integer 1 over the float 1.0 counts as a
// change and replaces the type.
bool Holds(const SettingValue& stored, std::int32_t value) {
    const auto* held = std::get_if<std::int32_t>(&stored);
    return held && *held == value;
}

// Bit for bit, so that 0.0 and -0.0 count as different and a NaN as itself.
bool Holds(const SettingValue& stored, float value) {
    const auto* held = std::get_if<float>(&stored);
    return held && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value);
}

bool Holds(const SettingValue& stored, std::string_view value) {
    const auto* held = std::get_if<std::string>(&stored);
    return held && *held == value;
}

SettingValue ToValue(std::int32_t value) {
    return value;
}
SettingValue ToValue(float value) {
    return value;
}
SettingValue ToValue(std::string_view value) {
    // A string_view does not convert to std::string implicitly, so the copy is spelled out.
    return std::string(value);
}

}  // namespace

// An entry's `changed` flag is true exactly while its pointer is in the `changed` list. Set() and
// Save() update both together.
struct SettingsStore::Impl {
    struct Entry {
        SettingValue value;
        bool changed = false;  // held in memory, not yet saved
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    template <typename T>
    const T* Find(std::string_view key) const {
        // A missing key and a key of another type both give null, which the getters turn into
        // their default.
        const auto it = entries.find(key);
        return it == entries.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    template <typename T>
    void Set(std::string_view key, T value) {
        // Warns once, and only if there was a file to lose; stores that were in memory from the
        // start stay quiet.
        if (closedWithFile && !warnedAfterClose) {
            warnedAfterClose = true;
            Log(LogLevel::Warning,
                "settings: '%.*s' written after the store was closed; it and later writes stay "
                "in memory only",
                static_cast<int>(key.size()), key.data());
        }
        auto it = entries.find(key);
        if (it == entries.end()) {
            it = entries.emplace(std::string(key), Entry{ToValue(value)}).first;
        } else if (Holds(it->second.value, value)) {
            return;  // nothing new to save
        } else {
            it->second.value = ToValue(value);
        }
        // The flag keeps a key from being queued twice. Setting a new key to 1 and then to 2
        // before a save queues it once, and the save writes 2, because it reads the value through
        // the pointer.
        if (!it->second.changed) {
            it->second.changed = true;
            changed.push_back(&*it);
        }
    }

    Map entries;
    // Entries to write at the next save. Map nodes never move, and keys are never removed.
    std::vector<Map::value_type*> changed;
    std::unique_ptr<SettingsFile> file;  // null in memory and after Close()
    std::filesystem::path path;
    std::filesystem::path setAsideFile;
    bool closed = false;
    // Separate from `closed`, which is also set for stores without a file.
    bool closedWithFile = false;
    bool warnedAfterClose = false;
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore::~SettingsStore() {
    Close();
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->path = file;
    SettingsFile::OpenResult opened = SettingsFile::Open(file);
    // May be null while values were still read, as with a read-only file; the store then starts
    // from those values in memory.
    impl->file = std::move(opened.file);
    impl->setAsideFile = std::move(opened.setAsideFile);
    impl->entries.reserve(opened.values.size());
    for (auto& [key, value] : opened.values) {
        // Loaded entries start unflagged, so the first save does not write them all back.
        impl->entries.emplace(std::move(key), Impl::Entry{std::move(value)});
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    // A default Impl has no file and an empty path, which makes Save() return at once.
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>()));
}

std::filesystem::path SettingsStore::DefaultFile(const std::filesystem::path& dataDir) {
    if (!dataDir.empty()) return dataDir / "settings.db";
    // XDG base directories ignore relative values.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME "data" and HOME "/home/u", the relative value is skipped and the result
    // is /home/u/.local/share/velkor/settings.db.
    if (dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "velkor" / "settings.db";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "velkor" / "settings.db";
    }
    return std::filesystem::path("velkor-data") / "settings.db";
}

// --- Values ----------------------------------------------------------------------------------

std::int32_t SettingsStore::GetInt(std::string_view key) const {
    // Numbers are not converted: a key holding the float 2.5 reads 0 here, not 2.
    const std::int32_t* value = impl_->Find<std::int32_t>(key);
    return value ? *value : 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
    const float* value = impl_->Find<float>(key);
    return value ? *value : 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
    // Returned as a copy, so a later write to the key does not affect the caller's string.
    const std::string* value = impl_->Find<std::string>(key);
    return value ? *value : std::string();
}

bool SettingsStore::HasKey(std::string_view key) const {
    // True whatever type is held, which tells a stored 0 from a missing key.
    return impl_->entries.find(key) != impl_->entries.end();
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    impl_->Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, value);
}

// --- Persistence -----------------------------------------------------------------------------

void SettingsStore::Save() {
    Impl& impl = *impl_;
    // With nothing queued, no transaction is started and the disk is not touched.
    if (!impl.file || impl.changed.empty()) return;
    SettingsFile& file = *impl.file;
    bool ok = file.Begin();
    // `ok` is part of the condition, so the first failed Put ends the loop and leads to Abandon().
    for (std::size_t i = 0; ok && i < impl.changed.size(); ++i) {
        ok = file.Put(impl.changed[i]->first, impl.changed[i]->second.value);
    }
    if (ok) ok = file.Commit();
    if (!ok) {
        file.Abandon();  // the changes stay held, and the next save tries them again
        return;
    }
    // Done only after the commit; clearing earlier would lose track of changes that a failed save
    // still has to write.
    for (Impl::Map::value_type* entry : impl.changed)
        entry->second.changed = false;
    impl.changed.clear();
}

void SettingsStore::Close() {
    Impl& impl = *impl_;
    // Makes a second call harmless, such as the destructor's after an explicit Close().
    if (impl.closed) return;
    impl.closed = true;
    if (!impl.file) return;
    // Must come before the file closes, as it needs the open connection. If this save fails, the
    // changes remain in memory only, because the file is dropped next.
    Save();
    impl.file->Close();
    impl.file.reset();
    impl.closedWithFile = true;
}

bool SettingsStore::IsPersistent() const {
    return impl_->file != nullptr;
}

const std::filesystem::path& SettingsStore::File() const {
    return impl_->path;
}

const std::filesystem::path& SettingsStore::SetAsideFile() const {
    return impl_->setAsideFile;
}

}  // namespace engine
