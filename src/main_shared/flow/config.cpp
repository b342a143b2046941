/*
 * Reads and writes the settings file as lines of the form name=value. Each setting is a
 * config_key, whose read function stores a text and whose write function produces one, and
 * config_keys supplies the list for both directions. config_read puts defaults in place, hands
 * each line to the key of that name, and only then settles the volumes and passes them to the
 * sound layer, because the "-volume" option overrides the file. Without a file it stops after the
 * defaults.
 */
#include "flow/config.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "2d/palette.h"
#include "flow/bindings.h"
#include "flow/config_keys.h"
#include "flow/detail.h"
#include "flow/player.h"
#include "misc/args.h"
#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "sound/digi.h"

namespace {

constexpr size_t LONGEST_LINE = 79;  // a longer one reads as several

constexpr int DEFAULT_DETAIL_LEVEL = 4;
constexpr int DEFAULT_CUSTOM_DETAIL = 2;

// Cuts the next line off the front of the text. Each call on a text that is not empty removes at
// least one character, so the loop in config_read ends. A newline right after the cut goes too, so
// a line of exactly 79 characters leaves no empty one behind.
std::string_view take_line(std::string_view& text) {
    const size_t length = std::min({text.find('\n'), text.size(), LONGEST_LINE});
    const std::string_view line = text.substr(0, length);
    text.remove_prefix(length);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

void read_line(std::span<const config_key> keys, std::string_view line) {
    // For a line of blanks the search gives npos, which the minimum turns into the whole length.
    line.remove_prefix(std::min(line.find_first_not_of(" \t\v\f"), line.size()));
    const size_t equals = line.find('=');
    if (equals == line.npos)
        return;
    const std::string_view rest = line.substr(equals + 1);
    // The value ends at a second equals sign: "A=b=c" gives "b".
    const std::string value(rest.substr(0, rest.find('=')));
    if (CONFIG_SKIPS_EMPTY_VALUES && value.empty())
        return;
    for (const config_key& key : keys) {
        // The match is exact, so a space before the equals sign makes the name unknown, and
        // unknown names are ignored. If a name occurs on two lines, the later one is read last.
        if (line.substr(0, equals) == key.name)
            key.read(value);
    }
}

void read_detail(const std::string& value) {
    const int level = config_number(value);
    Detail_level = index_in_range(level, NUM_DETAIL_LEVELS) ? level : DEFAULT_DETAIL_LEVEL;

    // Holds no values until sscanf has filled all six, so it is not used unless the count is
    // right. With fewer, Custom_detail_levels stays as it was.
    decltype(Custom_detail_levels) custom;
    if (Detail_level != DETAIL_CUSTOM ||
        std::sscanf(value.c_str(), "%*d,%9d,%9d,%9d,%9d,%9d,%9d", &custom[0], &custom[1],
                    &custom[2], &custom[3], &custom[4], &custom[5]) != std::ssize(custom))
        return;
    // "5,0,1,2,3,4,9" is stored as 0, 1, 2, 3, 4 and 2, since 9 is out of range.
    std::ranges::transform(custom, Custom_detail_levels.begin(), [](int given) {
        return index_in_range(given, DETAIL_CUSTOM) ? given : DEFAULT_CUSTOM_DETAIL;
    });
    detail_level_apply_custom();
}

std::string detail_text() {
    std::string text = std::to_string(Detail_level);
    if (Detail_level == DETAIL_CUSTOM) {
        for (const int level : Custom_detail_levels)
            text += text_format(",%d", level);
    }
    return text;
}

}  // namespace

int config_number(const std::string& value, int base) {
    // Reading stops at the first character that does not fit, so "12abc" gives 12. The wide type
    // lets hex_key restore a negative setting: -1 is written as 0xffffffff, and the cast turns
    // that back into -1.
    return static_cast<int>(std::strtoll(value.c_str(), nullptr, base));
}

config_key decimal_key(const char* name, int& setting) {
    // Both functions hold a reference, so the setting must outlive the key.
    return {name, [&setting](const std::string& value) { setting = config_number(value); },
            [&setting] { return std::to_string(setting); }};
}

config_key hex_key(const char* name, int& setting) {
    return {name, [&setting](const std::string& value) { setting = config_number(value, 16); },
            [&setting] { return text_format("0x%x", setting); }};
}

config_key flag_key(const char* name, bool& setting) {
    return {name, [&setting](const std::string& value) { setting = config_number(value) != 0; },
            [&setting] { return std::string(setting ? "1" : "0"); }};
}

config_key volume_key(const char* name, int& setting) {
    config_key key = decimal_key(name, setting);
    // Only the low eight bits count: 300 becomes 44 and -1 becomes 255. config_settle_volume
    // brings such values down to MAX_VOLUME.
    key.read = [&setting](const std::string& value) { setting = config_number(value) & 0xFF; };
    return key;
}

config_key gamma_key() {
    return {"GammaLevel",
            [](const std::string& value) { gr_palette_set_gamma(config_number(value) & 0xFF); },
            [] { return std::to_string(gr_palette_get_gamma()); }};
}

config_key detail_key() {
    return {"DetailLevel", read_detail, detail_text};
}

// The name goes into file names.
config_key last_player_key() {
    // The two directions use different variables: the file's name goes into Last_player_name,
    // while the name written is the local player's at that moment.
    return {"LastPlayer",
            [](const std::string& value) {
                if (os_is_plain_file_name(value))
                    Last_player_name = value;
            },
            [] { return std::string(local_player().name); }};
}

config_key last_mission_key() {
    return {"LastMission", [](const std::string& value) { Last_mission_name = value; },
            [] { return std::string(Last_mission_name); }};
}

std::optional<uint16_t> network_port_from(std::string_view text) {
    // A file edited on another system may end its lines with a carriage return.
    const std::string_view number = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    int port = 0;
    // The whole text must be one number: "80a" and " 80" are refused, and so is a number too large
    // for an int.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), port);
    if (error == std::errc() && end == number.data() + number.size() && port >= 1 &&
        port <= UINT16_MAX)
        return static_cast<uint16_t>(port);
    // Port 0 would have the system pick one at random, which no other player could find.
    warning("Ignoring the network port \"%.*s\": it is not a number from 1 to 65535.",
            static_cast<int>(number.size()), number.data());
    return std::nullopt;
}

config_key network_port_key() {
    return {"NetworkPort",
            [](const std::string& value) {
                // "NetworkPort=" is skipped, not read as 0, to keep the port in force.
                if (value.empty())
                    return;
                if (const std::optional<uint16_t> port = network_port_from(value))
                    NetworkPort = *port;
            },
            [] { return std::to_string(NetworkPort); }};
}

config_key stereo_reverse_key() {
    return {
        "StereoReverse",
        [](const std::string& value) { Digi_stereo_reverse = (config_number(value) & 0xFF) != 0; },
        [] { return std::string(Digi_stereo_reverse ? "1" : "0"); }};
}

void config_settle_volume(int& volume) {
    if (const auto percent = args_value("-volume"))
        volume = MAX_VOLUME * std::clamp(config_number(*percent), 0, 100) / 100;
    volume = std::min(volume, MAX_VOLUME);
}

bool config_read() {
    // These come before the file is read, as a setting that the file lacks keeps what it has here.
    Last_player_name.clear();
    Config_control_type = CONTROL_KEYBOARD;
    Digi_stereo_reverse = false;
    config_set_own_defaults();

    const auto bytes = os_read_file(CONFIG_FILE_NAME);
    if (!bytes)
        return false;
    std::string text(bytes->begin(), bytes->end());
    std::erase(text, '\r');
    const std::vector<config_key> keys = config_keys();
    for (std::string_view rest = text; !rest.empty();)
        read_line(keys, take_line(rest));

    config_settle_volume(Digi_volume);
    config_settle_volume(Midi_volume);
    digi_volumes_set(Digi_volume * EFFECTS_VOLUME_STEP, Midi_volume * MUSIC_VOLUME_STEP);
    config_apply_own();
    return true;
}

bool config_write() {
    std::string text;
    for (const config_key& key : config_keys())
        text += text_format("%s=%s\n", key.name, key.write().c_str());
    return os_write_file(CONFIG_FILE_NAME, text);
}
