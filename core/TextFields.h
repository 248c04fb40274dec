#pragma once
// Reading the fields of the store's lines and the games' keys: decimal numbers written one way
// (digits only) and fields split at a separator. Standard library only.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A whole non-negative 32-bit decimal number, digits only: exactly `digits` of them when it is
// not 0; when `positiveOnly`, a number from 1 written without a leading zero, the one way a key
// writes it. Anything else is nullopt.
inline std::optional<std::int32_t> decimalNumber(std::string_view text, std::size_t digits = 0,
                                                 bool positiveOnly = false)
{
    if (text.empty() || (digits && text.size() != digits) || (positiveOnly && text.front() == '0')
        || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The fields of `text` between `separator`s, empty ones included.
inline std::vector<std::string_view> splitFields(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}
