#include "flow/config.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "2d/palette.h"
#include "flow/bindings.h"
#include "flow/config_keys.h"
#include "flow/detail.h"
#include "flow/player.h"
#include "misc/args.h"
#include "misc/bytes.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "sound/digi.h"

namespace {

constexpr const char* CONFIG_FILE = "vorlune.cfg";
constexpr size_t LONGEST_LINE = 79;  // a longer one reads as several

constexpr int DEFAULT_DETAIL_LEVEL = 4;
constexpr int DEFAULT_CUSTOM_DETAIL = 2;

std::string_view take_line(std::string_view& text) {
    const size_t length = std::min({text.find('\n'), text.size(), LONGEST_LINE});
    const std::string_view line = text.substr(0, length);
    text.remove_prefix(length);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

void read_line(std::span<const config_key> keys, std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t\v\f"), line.size()));
    const size_t equals = line.find('=');
    if (equals == line.npos)
        return;
    const std::string_view rest = line.substr(equals + 1);
    const std::string value(rest.substr(0, rest.find('=')));
    for (const config_key& key : keys) {
        if (line.substr(0, equals) == key.name && !value.empty())
            key.read(value);
    }
}

void read_detail(const std::string& value) {
    const int level = config_number(value);
    Detail_level = index_in_range(level, NUM_DETAIL_LEVELS) ? level : DEFAULT_DETAIL_LEVEL;

    decltype(Custom_detail_levels) custom;
    if (Detail_level != DETAIL_CUSTOM ||
        std::sscanf(value.c_str(), "%*d,%9d,%9d,%9d,%9d,%9d,%9d", &custom[0], &custom[1],
                    &custom[2], &custom[3], &custom[4], &custom[5]) != std::ssize(custom))
        return;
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
    return static_cast<int>(std::strtoll(value.c_str(), nullptr, base));
}

config_key decimal_key(const char* name, int& setting) {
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

config_key network_port_key() {
    return {
        "NetworkPort",
        [](const std::string& value) { NetworkPort = static_cast<uint16_t>(config_number(value)); },
        [] { return std::to_string(NetworkPort); }};
}

void config_settle_volume(int& volume) {
    if (const auto percent = args_value("-volume"))
        volume = MAX_VOLUME * std::clamp(config_number(*percent), 0, 100) / 100;
    volume = std::min(volume, MAX_VOLUME);
}

bool config_read() {
    Last_player_name.clear();
    Config_control_type = CONTROL_KEYBOARD;
    Digi_stereo_reverse = false;
    config_set_own_defaults();

    const auto bytes = os_read_file(CONFIG_FILE);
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
    return os_write_file(CONFIG_FILE, text);
}
