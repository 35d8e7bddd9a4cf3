#pragma once
// A command as the driver reads it (inside the automation module only): its fields, each checked
// for presence, type and range as it is read. A field that fails throws CommandError with words
// for the tester: which command, which field, what it must be and what came instead.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The answer {"ok":false,"error":what()}; the driver goes on with the next line.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Request {
public:
    Request(std::string_view command, const nlohmann::json& object)
        : command_(command), object_(object) {}

    std::string_view Command() const { return command_; }
    bool Has(std::string_view field) const;

    // --- Required fields ---------------------------------------------------------------------
    std::int64_t Integer(std::string_view field, std::int64_t min, std::int64_t max) const;
    // Any JSON number (whole or not), finite, within [min, max].
    float Number(std::string_view field, float min, float max) const;
    bool Boolean(std::string_view field) const;
    const std::string& String(std::string_view field) const;  // may be empty
    const std::string& Text(std::string_view field) const;    // not empty
    // One of `choices` (a string); returns its index.
    std::size_t Choice(std::string_view field, std::span<const std::string_view> choices) const;
    const nlohmann::json& Value(std::string_view field) const;  // present, of any type

    // Throws the "must be `expected`, not <value>" error of a present field.
    [[noreturn]] void Reject(std::string_view field, std::string_view expected) const;

private:
    const nlohmann::json& Required(std::string_view field, std::string_view expected) const;

    std::string_view command_;
    const nlohmann::json& object_;
};

// The JSON text of a value, cut to a readable length, for error messages.
std::string Excerpt(const nlohmann::json& value);

}  // namespace engine
