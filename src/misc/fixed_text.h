// Text of bounded length that lives inside a record.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

// At most `Capacity` characters, always terminated. Whatever does not fit is cut off.
template <size_t Capacity>
class FixedText {
public:
    // Starts out all zeros, which is the empty text.
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { append(text); }
    // The pointer must not be null, since its length is found by looking for the terminator.
    constexpr FixedText(const char* text) { append(text); }

    // The new text is built in a temporary first, so `text` may be a view into this very object.
    constexpr FixedText& operator=(std::string_view text) { return *this = FixedText(text); }
    constexpr FixedText& operator=(const char* text) { return *this = FixedText(text); }

    constexpr void append(std::string_view text) {
        const size_t used = size();
        // copy() returns how many characters it took, which places the terminator. With a capacity
        // of 8, adding "ghij" to "abcdef" takes 2 and terminates at index 8, the extra last
        // element.
        chars_[used + text.copy(chars_.data() + used, Capacity - used)] = '\0';
    }

    constexpr void append(char c) { append(std::string_view(&c, 1)); }

    [[gnu::format(printf, 2, 3)]] void format(const char* pattern, ...) {
        // Formatting into a separate object lets the arguments refer to the current text.
        FixedText result;
        va_list arguments;
        va_start(arguments, pattern);
        std::vsnprintf(result.chars_.data(), Capacity + 1, pattern, arguments);
        va_end(arguments);
        *this = result;
    }

    constexpr void clear() { chars_ = {}; }
    constexpr bool empty() const { return chars_[0] == '\0'; }
    // Counted up to the first terminator on each call. No length is stored, so edits through
    // buffer() need no update, provided they leave a terminator.
    constexpr size_t size() const { return view().size(); }
    constexpr const char* c_str() const { return chars_.data(); }
    constexpr std::string_view view() const { return chars_.data(); }
    constexpr operator std::string_view() const { return view(); }
    constexpr bool operator==(std::string_view other) const { return view() == other; }

    // The characters and their terminator, for editing in place.
    constexpr std::span<char> buffer() { return chars_; }

private:
    std::array<char, Capacity + 1> chars_{};
};
