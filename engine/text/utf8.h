#pragma once
// UTF-8 as the game's strings carry it. Broken sequences decode as U+FFFD, one per bad byte,
// so a corrupt string still shows (as boxes) and never reads past its end.

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `at` and moves `at` past it; `at` < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& at);
void AppendUtf8(std::string& out, char32_t codePoint);  // invalid code points append U+FFFD
std::size_t CountCodePoints(std::string_view text);
// Where the last code point of `text` starts (0 for an empty text).
std::size_t LastCodePointStart(std::string_view text);

}  // namespace engine
