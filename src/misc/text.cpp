/*
 * Builds texts from printf formats and values, and compares, converts and cuts texts. A format
 * with C arguments goes straight to the C library. A format with typed values is taken apart
 * first, and its conversions are rebuilt one at a time, each around the value it is for. The file
 * name helpers build on one another: the extension is what the stem leaves of the base name.
 */
#include "misc/text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// One conversion of a format, such as "%-5.2ld".
struct Conversion {
    std::string_view layout;  // "%-5.2"
    char letter;              // 'd'
    size_t length;            // of the whole
};

// `format` begins at a '%'. Widths have at most three digits, so that data cannot ask for
// gigabytes of padding.
std::optional<Conversion> parse_conversion(std::string_view format) {
    constexpr std::string_view DIGITS = "0123456789";
    size_t end = 1;
    const auto skip = [&](std::string_view characters, size_t limit) {
        const size_t start = end;
        // Stops at the first other character, at the limit or at the end, whichever comes first.
        // When no other character follows, npos is the largest of the three and drops out.
        end = std::min({format.find_first_not_of(characters, end), end + limit, format.size()});
        return end > start;
    };

    skip("-+ #0", 5);
    skip(DIGITS, 3);
    if (skip(".", 1))
        skip(DIGITS, 3);
    const std::string_view layout = format.substr(0, end);
    // The layout leaves out an 'h' or 'l', as the value is handed on as a plain int or double:
    // "%-5.2ld" becomes "%-5.2d". In "%lld" the second 'l' ends up as the letter, which no value
    // accepts.
    skip("hl", 1);
    if (end == format.size())
        return std::nullopt;
    return Conversion{layout, format[end], end + 1};
}

// Nothing when the conversion is not one for this kind of value.
std::optional<std::string> convert(const Conversion& conversion, const FormatValue& given) {
    // A '*' or an 'n' lands in the letter and matches no list below, so a format cannot ask for an
    // argument that is not there.
    const std::string format = std::string(conversion.layout) + conversion.letter;
    const auto is_one_of = [&](std::string_view letters) {
        return letters.find(conversion.letter) != std::string_view::npos;
    };

    if (const auto* number = std::get_if<int>(&given.value); number && is_one_of("cdiouxX"))
        return text_format(format.c_str(), *number);
    if (const auto* real = std::get_if<double>(&given.value); real && is_one_of("efgEG"))
        return text_format(format.c_str(), *real);
    if (const auto* text = std::get_if<std::string_view>(&given.value); text && is_one_of("s"))
        return text_format(format.c_str(), std::string(*text).c_str());
    return std::nullopt;
}

std::string transformed(std::string_view text, char (*change)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

}  // namespace

std::string text_format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = text_vformat(format, arguments);
    va_end(arguments);
    return text;
}

std::string text_vformat(const char* format, va_list arguments) {
    va_list measured;
    // Measuring uses up an argument list, so it gets a copy and the original is left for the
    // writing.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0)
        return {};

    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is the NUL that vsnprintf adds, which falls on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string text_format_values(std::string_view format, std::initializer_list<FormatValue> values) {
    std::string text;
    const FormatValue* next = values.begin();
    for (std::string_view rest = format; !rest.empty();) {
        if (rest[0] != '%' || rest.starts_with("%%")) {
            text += rest[0];
            rest.remove_prefix(rest[0] == '%' ? 2 : 1);
            continue;
        }
        const auto conversion = parse_conversion(rest);
        const auto converted =
            conversion && next != values.end() ? convert(*conversion, *next++) : std::nullopt;
        // One unsuitable conversion or a missing value drops what was built so far: "%d of %s"
        // with a single number comes back as "%d of %s".
        if (!converted)
            return std::string(format);
        text += *converted;
        rest.remove_prefix(conversion->length);
    }
    return text;
}

std::string text_lower(std::string_view text) {
    return transformed(text, char_lower);
}

std::string text_upper(std::string_view text) {
    return transformed(text, char_upper);
}

int text_compare_nocase(std::string_view a, std::string_view b) {
    const auto [in_a, in_b] = std::ranges::mismatch(a, b, {}, char_lower, char_lower);
    // One text is the start of the other, or they are equal: "ab" against "abc" gives 0 - 1 = -1.
    if (in_a == a.end() || in_b == b.end())
        return (in_a != a.end()) - (in_b != b.end());
    return static_cast<unsigned char>(char_lower(*in_a)) -
           static_cast<unsigned char>(char_lower(*in_b));
}

bool text_equal_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text_compare_nocase(a, b) == 0;
}

bool text_starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text_equal_nocase(text.substr(0, prefix.size()), prefix);
}

int text_to_int(std::string_view text) {
    // strtoll stops at its own limits, and the clamp brings those within an int: "99999999999"
    // gives 2147483647.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string_view file_base_name(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view file_stem(std::string_view path) {
    const std::string_view name = file_base_name(path);
    // Without a dot rfind gives npos, which keeps the whole name; "a.b.c" gives "a.b", and ".cfg"
    // an empty stem.
    return name.substr(0, name.rfind('.'));
}

std::string_view file_extension(std::string_view path) {
    return file_base_name(path).substr(file_stem(path).size());
}

std::string file_with_extension(std::string_view path, std::string_view extension) {
    path.remove_suffix(file_extension(path).size());
    return std::string(path).append(extension);
}
