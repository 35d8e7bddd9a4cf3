// What a key reads after writes, for a store in memory and for one saved and opened again, which
// must agree exactly.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/settings_store.h"
#include "storage_test_support.h"

namespace {

using engine::SettingsStore;
using velkor_test::TempDir;

enum class Backend { Memory, FileReopened };

class SettingsValues : public ::testing::TestWithParam<Backend> {
protected:
    // The body runs after the members are initialized, so `dir_` already exists when Fresh builds
    // a path from it.
    SettingsValues() { store_ = Fresh(); }

    // In memory this is a new, empty store; with a file it opens whatever was saved there before.
    // That is why Reloaded calls it only for the file backend.
    std::unique_ptr<SettingsStore> Fresh() {
        return GetParam() == Backend::Memory ? SettingsStore::InMemory()
                                             : SettingsStore::Open(dir_ / "settings.db");
    }
    // The store as the next start of the game sees it.
    SettingsStore& Reloaded() {
        // The old store must be gone before the file is opened again. Assigning Fresh() directly
        // would open the second store while the first was still alive. For the file backend,
        // references from an earlier Reloaded call are invalid after this.
        if (GetParam() == Backend::FileReopened) {
            store_->Save();
            store_.reset();
            store_ = Fresh();
        }
        return *store_;
    }

    TempDir dir_;
    // Declared after `dir_` so that it is destroyed first, closing the file before the temporary
    // folder goes.
    std::unique_ptr<SettingsStore> store_;
};

struct ValueCase {
    const char* name;
    std::function<void(SettingsStore&, std::string_view key)> write;  // empty: nothing written
    std::int32_t asInt;
    float asFloat;
    std::string asString;
    bool present;
};

TEST_P(SettingsValues, EachTypeReadsItsValueAndOtherTypesReadMissing) {
    const std::vector<ValueCase> cases = {
        {"never written", {}, 0, 0.0f, "", false},
        {"int", [](SettingsStore& s, auto k) { s.SetInt(k, 42); }, 42, 0.0f, "", true},
        {"int zero", [](SettingsStore& s, auto k) { s.SetInt(k, 0); }, 0, 0.0f, "", true},
        {"int min",
         [](SettingsStore& s, auto k) { s.SetInt(k, std::numeric_limits<std::int32_t>::min()); },
         std::numeric_limits<std::int32_t>::min(), 0.0f, "", true},
        {"int max",
         [](SettingsStore& s, auto k) { s.SetInt(k, std::numeric_limits<std::int32_t>::max()); },
         std::numeric_limits<std::int32_t>::max(), 0.0f, "", true},
        {"float", [](SettingsStore& s, auto k) { s.SetFloat(k, 0.8f); }, 0, 0.8f, "", true},
        {"whole float is not an int", [](SettingsStore& s, auto k) { s.SetFloat(k, 3.0f); }, 0,
         3.0f, "", true},
        {"string", [](SettingsStore& s, auto k) { s.SetString(k, "en"); }, 0, 0.0f, "en", true},
        {"empty string is present", [](SettingsStore& s, auto k) { s.SetString(k, ""); }, 0, 0.0f,
         "", true},
        {"numeric string is not parsed", [](SettingsStore& s, auto k) { s.SetString(k, "12"); }, 0,
         0.0f, "12", true},
    };
    // Each case uses its name as its key, so all of them share one store and one reload. The check
    // on `write` is needed because calling an empty `std::function` throws.
    for (const ValueCase& c : cases) {
        if (c.write) c.write(*store_, c.name);
    }
    SettingsStore& store = Reloaded();
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store.GetInt(c.name), c.asInt);
        EXPECT_EQ(store.GetFloat(c.name), c.asFloat);
        EXPECT_EQ(store.GetString(c.name), c.asString);
        // Tells a stored 0 or empty string from a key never written, which the getters alone
        // cannot do.
        EXPECT_EQ(store.HasKey(c.name), c.present);
    }
}

TEST_P(SettingsValues, WritingAnotherTypeReplacesValueAndType) {
    store_->SetInt("k", 5);
    store_->SetString("k", "text");
    EXPECT_EQ(store_->GetInt("k"), 0);
    EXPECT_EQ(store_->GetString("k"), "text");
    store_->SetFloat("k", 2.5f);
    SettingsStore& store = Reloaded();
    EXPECT_EQ(store.GetString("k"), "");
    EXPECT_EQ(store.GetFloat("k"), 2.5f);
    // This write goes to a key that was loaded from the file, not one created in this session, and
    // must replace its type as well.
    store.SetInt("k", 7);
    // With the file backend `store` now refers to a destroyed object, so only `again` may be used
    // from here on.
    SettingsStore& again = Reloaded();
    EXPECT_EQ(again.GetInt("k"), 7);
    EXPECT_EQ(again.GetFloat("k"), 0.0f);
}

TEST_P(SettingsValues, FloatsComeBackBitForBit) {
    // These are values that a detour through text or rounding could change: the smallest denormal,
    // both infinities, negative zero and fractions without an exact binary form. 16777217 is 2^24
    // + 1, which a float cannot hold, so the literal is already 16777216 before it is stored.
    const std::vector<float> values = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777217.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       FLT_MIN,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       FLT_EPSILON,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const auto key = [](std::size_t i) { return std::to_string(i) + "f"; };
    for (std::size_t i = 0; i < values.size(); ++i) {
        store_->SetFloat(key(i), values[i]);
    }
    SettingsStore& store = Reloaded();
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i]);
        // Compares bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key(i))),
                  std::bit_cast<std::uint32_t>(values[i]));
    }
}

TEST_P(SettingsValues, NanStaysInMemoryButIsNotKept) {
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store_->GetFloat("nan")));
    SettingsStore& store = Reloaded();
    // SQLite stores a NaN as NULL, so the file has no way to give it back. The memory backend
    // still has the same store, and so the NaN.
    if (GetParam() == Backend::FileReopened) {
        EXPECT_FALSE(store.HasKey("nan"));
        EXPECT_EQ(store.GetFloat("nan"), 0.0f);
    } else {
        EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    }
}

// Keys and values are data, whatever characters they hold.
TEST_P(SettingsValues, AnyCharactersInKeysAndValues) {
    using namespace std::string_literals;
    // The texts must all differ, since each is also a key. The `s` suffix keeps the full length of
    // "nul\0inside"; as a plain C string it would end at the zero byte and become the same key as
    // "nul".
    const std::vector<std::string> texts = {
        "",
        "plain",
        "it's",
        "'; DROP TABLE settings; --",
        "\" OR 1=1; --",
        "semi;colon",
        "?1 :name @x $y",
        "velkor_skinBlackGold",
        "VELKOR_SKINBLACKGOLD",
        "ąčęėįšųūž ключ 鍵 🚁",
        "nul\0inside"s,
        "nul"s,
        std::string(100000, 'x'),
    };
    // Each text is a key whose value is the next text, so every one is tried in both roles. The
    // last of the 13, the long run of 'x', wraps round to the empty string.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store_->SetString(texts[i], texts[(i + 1) % texts.size()]);
    }
    // Written after the SQL-like texts, to show that the store still accepts and keeps values once
    // they have gone through.
    store_->SetInt("after", 1);
    SettingsStore& store = Reloaded();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.GetString(texts[i]), texts[(i + 1) % texts.size()]);
    }
    EXPECT_EQ(store.GetInt("after"), 1);
    // The two spellings that were written differ only in case and hold different values; this
    // third spelling was never written, so keys must be matched exactly.
    EXPECT_FALSE(store.HasKey("velkor_skinblackgold"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsValues,
                         ::testing::Values(Backend::Memory, Backend::FileReopened),
                         [](const auto& p) {
                             return p.param == Backend::Memory ? "Memory" : "FileReopened";
                         });

}  // namespace
