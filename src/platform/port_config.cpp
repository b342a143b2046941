/*
 * Keeps plat_config in a text file of key=value lines. Loading and saving both go through
 * for_each_setting, so each key is spelled once, and the type of the field picks the overload of
 * parse or to_text. Loading passes each line to read_line and then raises numbers that are too
 * low; when the file does not exist, it saves the current settings instead.
 */
#include "platform/port_config.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/os/files.h"

namespace {

constexpr std::string_view FILE_NAME = "quilltermvorlune.cfg";
constexpr int LINE_SIZE = 512;  // a longer line is read as several

// Every setting that is stored, in the file's order.
void for_each_setting(auto visit) {
    visit("WindowWidth", plat_config.WindowWidth);
    visit("WindowHeight", plat_config.WindowHeight);
    visit("FitMode", plat_config.FitMode);
    visit("Fullscreen", plat_config.Fullscreen);
    visit("MouseScalar", plat_config.MouseScalar);
    visit("SwapInterval", plat_config.SwapInterval);
    visit("SoundFontPath", plat_config.SoundFontPath);
    visit("NoOpenGL", plat_config.NoOpenGL);
    visit("PreferredGenMidiDevice", plat_config.PreferredGenMidiDevice);
}

using path_text = decltype(port_config::SoundFontPath);

void parse(const std::string& text, int& value) {
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    // Text without a number reads as 0, and one out of range stops at the limit: 99999999999
    // becomes INT_MAX.
    value = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

void parse(const std::string& text, bool& value) {
    // Only a number other than 0 is true; the word "true" has no digits and reads as false.
    value = std::strtoll(text.c_str(), nullptr, 10) != 0;
}

void parse(const std::string& text, float& value) {
    value = std::strtof(text.c_str(), nullptr);
}

void parse(const std::string& text, path_text& value) {
    value = text;
}

// Six decimals for a float.
std::string to_text(auto number) {
    return std::to_string(number);
}

std::string to_text(const path_text& path) {
    return path.c_str();
}

void read_line(std::string_view line) {
    // On a blank line the search gives npos, which min() cuts to the line's length, leaving an
    // empty view.
    line.remove_prefix(std::min(line.find_first_not_of(" \t\n\v\f\r"), line.size()));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const std::string_view rest = line.substr(equals + 1);
    // The value ends at the line's end or at a second "=", so "FitMode=1=2" gives "1".
    const std::string text(rest.substr(0, rest.find_first_of("=\r\n")));
    for_each_setting([&](std::string_view key, auto& value) {
        // The key must match exactly, letter case included: "FitMode =1" keeps its space and sets
        // nothing. Unknown keys are passed over, and of repeated ones the last counts.
        if (key == line.substr(0, equals))
            parse(text, value);
    });
}

}  // namespace

bool plat_load_config() {
    constexpr port_config DEFAULTS;
    plat_config.WindowWidth = DEFAULTS.WindowWidth;
    plat_config.WindowHeight = DEFAULTS.WindowHeight;

    const OpenFile file = os_open_file(FILE_NAME, "r");
    if (!file) {
        // A file that is there but cannot be read is not ours to replace.
        if (!os_file_exists(FILE_NAME))
            plat_save_config();
        return false;
    }
    std::array<char, LINE_SIZE> line;
    while (std::fgets(line.data(), LINE_SIZE, file.get()))
        read_line(line.data());

    // Runs after all lines are read, so it also catches text that was no number: "WindowWidth=abc"
    // reads as 0 and becomes 320.
    plat_config.WindowWidth = std::max(plat_config.WindowWidth, MIN_WINDOW_WIDTH);
    plat_config.WindowHeight = std::max(plat_config.WindowHeight, MIN_WINDOW_HEIGHT);
    plat_config.MidiOutputDevice =
        std::max(plat_config.MidiOutputDevice, DEFAULT_MIDI_OUTPUT_DEVICE);
    return true;
}

bool plat_save_config() {
    std::string contents;
    for_each_setting([&](std::string_view key, const auto& value) {
        // An empty path gets no line, so the next load leaves that field as it finds it.
        if (const std::string text = to_text(value); !text.empty())
            contents.append(key).append("=").append(text).append("\n");
    });
    // The game may be run from a folder that cannot be written to: it goes on without the file.
    if (os_write_file(FILE_NAME, contents))
        return true;
    // Printing may change errno, so the reason is saved first and put back for the caller.
    const int reason = errno;
    std::fprintf(stderr, "%.*s: the settings were not kept: %s\n",
                 static_cast<int>(FILE_NAME.size()), FILE_NAME.data(), std::strerror(reason));
    errno = reason;
    return false;
}
