// Which language a stored code and a field suffix name.

#include "game/i18n/languages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/core/shared_types.h"

namespace {

using velkor::i18n::kLanguages;
using velkor::i18n::LanguageIndex;
using velkor::i18n::SuffixIndex;

// Every row puts one text through both lookups, so a stored code must fail as a suffix and a
// suffix must fail as a code. Empty text passes as a code, giving index 0 just as "en" does, but
// names no suffix. Matching is case-sensitive in both.
TEST(Languages, StoredCodesAndSuffixesName) {
    struct Case {
        std::string_view text;
        std::optional<std::size_t> asCode, asSuffix;
    };
    const Case cases[] = {
        {"", 0, std::nullopt},
        {"en", 0, std::nullopt},
        {"ru", 1, std::nullopt},
        {"pr", 3, std::nullopt},
        {"jp", 7, std::nullopt},
        {"kr", 8, std::nullopt},
        {"pt", std::nullopt, std::nullopt},  // ISO Portuguese is not the game's code
        {"ja", std::nullopt, std::nullopt},
        {"EN", std::nullopt, std::nullopt},
        {"_EN", std::nullopt, 0},
        {"_FR", std::nullopt, 5},
        {"_KR", std::nullopt, 8},
        {"_en", std::nullopt, std::nullopt},
        {"_XX", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageIndex(c.text), c.asCode) << "code '" << c.text << "'";
        EXPECT_EQ(SuffixIndex(c.text), c.asSuffix) << "suffix '" << c.text << "'";
    }
}

TEST(Languages, TheNineAreTheGameCodesInOrder) {
    // The loop indexes kLanguageCodes with a bound taken from kLanguages, so a size mismatch has
    // to stop the test here.
    ASSERT_EQ(kLanguages.size(), velkor::kLanguageCodes.size());
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        EXPECT_EQ(kLanguages[i].code, velkor::kLanguageCodes[i]);
        // Looking each entry up again also catches duplicates, since two equal codes could not
        // both return their own index.
        EXPECT_EQ(LanguageIndex(kLanguages[i].code), i);
        EXPECT_EQ(SuffixIndex(kLanguages[i].suffix), i);
    }
}

}  // namespace
