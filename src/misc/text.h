// Formatting, letter case and file names. Only ASCII letters have a case.
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

[[gnu::format(printf, 1, 2)]] std::string text_format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string text_vformat(const char* format, va_list arguments);

// One value for `text_format_checked`.
struct FormatValue {
    template <typename T>
    FormatValue(const T& given) {
        if constexpr (std::is_floating_point_v<T>)
            value = static_cast<double>(given);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<int>(given);
        else
            value = std::string_view(given);
    }

    std::variant<int, double, std::string_view> value;
};

std::string text_format_values(std::string_view format, std::initializer_list<FormatValue> values);

// printf for a format that comes from data. Its conversions must suit the values, in order (any
// kind of string for %s), though it may leave the last values unused. A format that does not suit
// them comes back as it is.
std::string text_format_checked(std::string_view format, const auto&... values) {
    return text_format_values(format, {FormatValue(values)...});
}

constexpr char char_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char char_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

[[nodiscard]] std::string text_lower(std::string_view text);
[[nodiscard]] std::string text_upper(std::string_view text);

// Negative, 0 or positive, as the texts compare in lower case.
int text_compare_nocase(std::string_view a, std::string_view b);
bool text_equal_nocase(std::string_view a, std::string_view b);
bool text_starts_with_nocase(std::string_view text, std::string_view prefix);

// The decimal number that the text begins with, kept within an int; 0 when there is none.
int text_to_int(std::string_view text);

// Of "missions\\deep.mn2": "deep.mn2", "deep" and ".mn2". The results point into `path`.
std::string_view file_base_name(std::string_view path);
std::string_view file_stem(std::string_view path);
std::string_view file_extension(std::string_view path);

// The path, folder included, with its extension replaced or added. `extension` has its dot.
std::string file_with_extension(std::string_view path, std::string_view extension);
