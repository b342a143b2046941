// The way from the main menu into a network game.
#include <optional>
#include <string>

#include "data/game_text.h"
#include "flow/config.h"
#include "flow/game.h"
#include "menus/main_menu.h"
#include "menus/newmenu.h"
#include "misc/bytes.h"
#include "multi/network.h"
#include "platform/udp.h"

namespace {

constexpr int ADDRESS_INPUT_LIMIT = 255;
constexpr const char* BAD_NUMBER = "Invalid number in address";

// Outlives the dialog, so that it opens again with what was typed last.
std::string Typed_address;

// Without a network no socket may be opened.
void use_port(uint16_t port) {
    if (Network_available)
        ipx_change_port(port);
}

// Tells the player what is wrong with one that cannot be read.
std::optional<ip_address> parse_address(std::string_view text) {
    ip_address address;
    for (uint8_t& part : address) {
        const size_t dot = text.find('.');
        if (dot == text.npos && &part != &address.back()) {
            menu_notice(nullptr, "Address is formatted incorrectly");
            return std::nullopt;
        }
        const int number = text_to_int(text);
        // Accepts 0 to 255, so that the cast below loses nothing.
        if (!index_in_range(number, UINT8_MAX + 1)) {
            menu_notice(nullptr, BAD_NUMBER);
            return std::nullopt;
        }
        part = static_cast<uint8_t>(number);
        // For a last part without a dot, npos + 1 wraps to 0 and nothing is removed.
        text.remove_prefix(dot + 1);
    }
    return address;
}

}  // namespace

void menu_connect_to_address() {
    const std::string prompt = text_format("Enter IP address\nCurrent port is %d", ipx_get_port());
    std::array items = {menu_input(Typed_address, ADDRESS_INPUT_LIMIT)};
    const int choice = newmenu_run(nullptr, prompt.c_str(), items);
    // Copied before the choice is tested, so the text is kept after Esc too.
    Typed_address = items[0].text;
    if (choice < 0)
        return;

    const std::string_view typed = Typed_address;
    const size_t colon = typed.find(':');
    if (colon != typed.npos) {
        const int port = text_to_int(typed.substr(colon + 1));
        if (port < 1 || port > UINT16_MAX) {
            menu_notice(nullptr, BAD_NUMBER);
            return;
        }
        use_port(static_cast<uint16_t>(port));
    }
    if (const auto address = parse_address(typed.substr(0, colon)))
        network_join_by_address(*address);
}

void menu_multiplayer() {
    // In the order of the items below, since the chosen index picks the code.
    constexpr std::array CODES = {MENU_HOST_GAME, MENU_JOIN_GAME, MENU_JOIN_BY_ADDRESS};
    const auto [host, join] = menu_multiplayer_labels();
    std::array items = {menu_choice(host), menu_choice(join),
                        menu_choice("CONNECT TO IP ADDRESS...")};

    // Starting or joining a game changes the mode.
    const int mode_before = Game_mode;
    // Each round opens on the item chosen last. Esc gives a negative choice and ends the loop.
    for (int choice = 0; choice >= 0 && Game_mode == mode_before;) {
        // Set again each round, because the address dialog may have changed the port.
        use_port(NetworkPort);
        choice = newmenu_run_submenu(game_text(TXT_MULTIPLAYER_TITLE), items, {}, choice);
        if (choice >= 0)
            do_option(CODES[choice]);
    }
}
