/*
 * Reads typed fields out of one JSON command object and turns a mismatch into a CommandError
 * worded for the tester. The typed readers follow one path: describe what is expected, fetch the
 * field through Required, check type and range, and call Reject if a check fails. The object is
 * held by reference and strings are returned as references into it, so it must outlive both the
 * Request and those strings. Nothing is modified, so the order of reads only decides which error
 * is reported first.
 */
#include "engine/automation/request.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

std::string Excerpt(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    // The replace handler substitutes invalid UTF-8; the default one would throw in the middle of
    // building an error message.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

bool Request::Has(std::string_view field) const {
    return object_.contains(field);
}

const nlohmann::json& Request::Required(std::string_view field, std::string_view expected) const {
    const auto found = object_.find(field);
    // Only absence fails here. A field set to null counts as present and is left to the caller's
    // type check.
    if (found == object_.end())
        throw CommandError(std::string(command_) + " needs \"" + std::string(field) +
                           "\": " + std::string(expected));
    return *found;
}

// The field must be present, since its value is quoted in the message; the readers call this only
// after Required has succeeded.
void Request::Reject(std::string_view field, std::string_view expected) const {
    throw CommandError(std::string(command_) + ": \"" + std::string(field) + "\" must be " +
                       std::string(expected) + ", not " + Excerpt(object_.at(field)));
}

std::int64_t Request::Integer(std::string_view field, std::int64_t min, std::int64_t max) const {
    const std::string expected =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    const nlohmann::json& value = Required(field, expected);
    // Whole numbers beyond 64 bits arrive as floats and fail here, as they should.
    if (value.is_number_unsigned()) {
        // The parser stores non-negative whole numbers as unsigned, so they are compared unsigned;
        // read as signed, 18446744073709551615 would turn into -1. A negative max is ruled out
        // first because its cast would give a huge limit, and a min of 0 or less needs no test.
        const auto n = value.get<std::uint64_t>();
        if (max < 0 || n > static_cast<std::uint64_t>(max) ||
            (min > 0 && n < static_cast<std::uint64_t>(min)))
            Reject(field, expected);
        return static_cast<std::int64_t>(n);
    }
    // Negative whole numbers get this far. 2.0 is refused although its value is whole, because it
    // is stored as a float.
    if (!value.is_number_integer()) Reject(field, expected);
    const auto n = value.get<std::int64_t>();
    if (n < min || n > max) Reject(field, expected);
    return n;
}

float Request::Number(std::string_view field, float min, float max) const {
    // This wording stays when the caller passes the full float range, as RunPrefSet does;
    // otherwise the limits are printed over it.
    char range[96] = "a number that fits a float";
    if (min > std::numeric_limits<float>::lowest() || max < std::numeric_limits<float>::max())
        std::snprintf(range, sizeof range, "a number from %g to %g", double(min), double(max));
    const nlohmann::json& value = Required(field, range);
    if (!value.is_number()) Reject(field, range);
    const double n = value.get<double>();
    // Compared as double, before narrowing: 1e39 is finite here but too large for a float, and is
    // refused.
    if (!std::isfinite(n) || n < double(min) || n > double(max)) Reject(field, range);
    return static_cast<float>(n);
}

bool Request::Boolean(std::string_view field) const {
    const nlohmann::json& value = Required(field, "true or false");
    if (!value.is_boolean()) Reject(field, "true or false");
    return value.get<bool>();
}

const std::string& Request::String(std::string_view field) const {
    const nlohmann::json& value = Required(field, "a string");
    if (!value.is_string()) Reject(field, "a string");
    return value.get_ref<const std::string&>();
}

const std::string& Request::Text(std::string_view field) const {
    const nlohmann::json& value = Required(field, "a string that is not empty");
    // The type test must come first, because get_ref throws the JSON library's own exception on a
    // value that is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        Reject(field, "a string that is not empty");
    return value.get_ref<const std::string&>();
}

std::size_t Request::Choice(std::string_view field,
                            std::span<const std::string_view> choices) const {
    // For the touch phases this builds: one of "down", "move", "up".
    std::string expected = "one of";
    for (std::size_t i = 0; i < choices.size(); ++i)
        expected += (i ? ", \"" : " \"") + std::string(choices[i]) + "\"";
    const nlohmann::json& value = Required(field, expected);
    if (value.is_string())
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (value.get_ref<const std::string&>() == choices[i]) return i;
    // Reached by values of another type as well as by unknown words; the comparison is exact, so
    // "Down" fails too. Reject does not return, so no result is needed after it.
    Reject(field, expected);
}

const nlohmann::json& Request::Value(std::string_view field) const {
    return Required(field, "a value");
}

}  // namespace engine
