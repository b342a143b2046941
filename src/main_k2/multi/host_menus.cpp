// Hosting: the game's name, mode and options.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "menus/newmenu.h"
#include "misc/rand.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "multi/game_list.h"
#include "multi/hosting.h"
#include "multi/kills.h"
#include "multi/lobby.h"
#include "multi/multi.h"
#include "multi/net_state.h"

namespace {

constexpr int MAX_COOP_PLAYERS = 4;
constexpr int MIN_PACKETS_PER_SECOND = 2;  // the command line goes lower

// In characters: two digits are enough for the range that the menu line names.
constexpr int PACKET_RATE_LIMIT = 2;

struct allowance_line {
    const char* text;
    netgame_allowance bit;
};

// The position in this table is also the position in the menu, as add_checks and take_checks walk
// it in the same order. A new row needs no other change in the menu.
constexpr allowance_line OBJECT_LINES[] = {
    {"Laser upgrade", ALLOW_LASER_UPGRADE},
    {"Super lasers", ALLOW_SUPER_LASER},
    {"Quad Lasers", ALLOW_QUAD_LASERS},
    {"Vulcan cannon", ALLOW_VULCAN},
    {"Spreadfire cannon", ALLOW_SPREADFIRE},
    {"Plasma cannon", ALLOW_PLASMA},
    {"Fusion cannon", ALLOW_FUSION},
    {"Gauss cannon", ALLOW_GAUSS},
    {"Helix cannon", ALLOW_HELIX},
    {"Phoenix cannon", ALLOW_PHOENIX},
    {"Omega cannon", ALLOW_OMEGA},
    {"Homing Missiles", ALLOW_HOMING},
    {"Proximity Bombs", ALLOW_PROXIMITY},
    {"Smart Missiles", ALLOW_SMART},
    {"Mega Missiles", ALLOW_MEGA},
    {"Flash Missiles", ALLOW_FLASH},
    {"Guided Missiles", ALLOW_GUIDED},
    {"Smart Mines", ALLOW_SMART_MINE},
    {"Mercury Missiles", ALLOW_MERCURY},
    {"EarthShaker Missiles", ALLOW_EARTHSHAKER},
    {"Invulnerability", ALLOW_INVULNERABILITY},
    {"Cloaking", ALLOW_CLOAK},
    {"Afterburners", ALLOW_AFTERBURNER},
    {"Ammo rack", ALLOW_AMMO_RACK},
    {"Energy Converter", ALLOW_CONVERTER},
    {"Headlight", ALLOW_HEADLIGHT},
};

// These ticks sit in the middle of the options menu. The option_line values after them are
// computed from the size of this table, so a row can be added here freely.
constexpr allowance_line OPTION_LINES[] = {
    {"Invulnerable when reappearing", ALLOW_INVULNERABLE_RESPAWN},
    {"Allow camera views from Markers", ALLOW_MARKER_VIEWS},
    {"Indestructible lights", ALLOW_INDESTRUCTIBLE_LIGHTS},
    {"Bright player ships", ALLOW_BRIGHT_SHIPS},
    {"Show enemy names on HUD", ALLOW_ENEMY_NAMES},
};

enum option_line {
    OPTION_SKILL,
    OPTION_REACTOR_LIFE,
    OPTION_TIME_LIMIT,
    OPTION_KILL_GOAL,
    OPTION_FIRST_ALLOWANCE,
    OPTION_SHOW_MAP = OPTION_FIRST_ALLOWANCE + std::size(OPTION_LINES),
    OPTION_SHORT_PACKETS,
    OPTION_OBJECTS,
    OPTION_PORT = OPTION_OBJECTS + 2,
    OPTION_PACKET_RATE = OPTION_PORT + 2,
};

constexpr int SETUP_FIRST_MODE = SETUP_LEVEL + 1;

// These count from the line after the modes.
enum setup_tail_line { SETUP_OPEN = 1, SETUP_CLOSED, SETUP_RESTRICTED, SETUP_PLAYERS, SETUP_MORE };

// Clears the bit first and then puts the wanted value in, so it works whatever the bit was before:
// for bit 3 the mask is 8, and the other bits stay.
void allow(netgame_allowance bit, bool allowed) {
    Netgame.allowed_objects = (Netgame.allowed_objects & ~(1u << bit)) | uint32_t{allowed} << bit;
}

void network_allow_all_objects() {
    for (const allowance_line& line : OBJECT_LINES)
        allow(line.bit, true);
}

void add_checks(std::vector<newmenu_item>& lines, std::span<const allowance_line> allowances) {
    for (const allowance_line& line : allowances)
        lines.push_back(menu_check(line.text, Netgame.allows(line.bit)));
}

// Reads as many lines as there are allowances and ignores what follows, so a longer menu may be
// passed as long as it starts at the first tick.
void take_checks(std::span<const newmenu_item> lines, std::span<const allowance_line> allowances) {
    for (size_t i = 0; i < allowances.size(); i++)
        allow(allowances[i].bit, lines[i].value != 0);
}

void network_objects_allowed_menu() {
    std::vector<newmenu_item> lines;
    add_checks(lines, OBJECT_LINES);
    const ScopedValue context(Menu_context, MENU_CONTEXT_OTHER);
    // The result isn't looked at: the ticks are taken over however the menu was left.
    newmenu_run(nullptr, "Objects to allow", lines);
    take_checks(lines, OBJECT_LINES);
}

std::string kill_goal_line(int steps) {
    return text_format("Kill Goal: %d kills", steps * KILLS_PER_GOAL_STEP);
}

std::vector<newmenu_item> option_lines() {
    // The slider counts in steps while Netgame keeps the time itself; take_options multiplies
    // back.
    const int Reactor_life_steps = Netgame.reactor_safe_time / REACTOR_LIFE_STEP;
    std::vector lines = {menu_slider(game_text(TXT_DIFFICULTY_SLIDER), Netgame.skill_level, 0,
                                     NUM_DIFFICULTY_LEVELS - 1),
                         menu_slider(minutes_line(game_text(TXT_REACTOR_LIFE), Reactor_life_steps),
                                     Reactor_life_steps, 0, MAX_LIMIT_STEPS),
                         menu_slider(minutes_line("Max time", Netgame.time_limit_steps),
                                     Netgame.time_limit_steps, 0, MAX_LIMIT_STEPS),
                         menu_slider(kill_goal_line(Netgame.kill_goal_steps),
                                     Netgame.kill_goal_steps, 0, MAX_LIMIT_STEPS)};
    add_checks(lines, OPTION_LINES);
    lines.insert(lines.end(),
                 {menu_check(game_text(TXT_SHOW_PLAYERS_ON_MAP),
                             Netgame.option_flags & NETGAME_FLAG_SHOW_MAP),
                  menu_check("Short packets", Netgame.use_short_frames),
                  menu_choice("Set Objects allowed..."), menu_label("Network socket"),
                  menu_input(text_format("%d", network_port_offset()), NUMBER_LIMIT),
                  menu_label("Packets per second (2 - 20)"),
                  menu_input(text_format("%d", Netgame.packets_per_second), PACKET_RATE_LIMIT)});
    return lines;
}

// Runs while the menu is open and keeps the texts in line with the sliders. In a cooperative game
// a time limit or kill goal is put back to 0 with a notice, and this comes first so that the texts
// show the corrected values.
void follow_option_sliders(std::span<newmenu_item> lines, bool cooperative) {
    newmenu_item& time_limit = lines[OPTION_TIME_LIMIT];
    newmenu_item& kill_goal = lines[OPTION_KILL_GOAL];
    if (cooperative && (time_limit.value != 0 || kill_goal.value != 0)) {
        menu_notice("Sorry", "You can't change those for coop!");
        menu_set_value(time_limit, 0);
        menu_set_value(kill_goal, 0);
    }
    menu_set_text(lines[OPTION_REACTOR_LIFE],
                  minutes_line(game_text(TXT_REACTOR_LIFE), lines[OPTION_REACTOR_LIFE].value));
    menu_set_text(kill_goal, kill_goal_line(kill_goal.value));
    // Netgame serves as the memory of the last value shown, so the text is renewed only after a
    // move. This is also where the time limit is stored, which is why take_options doesn't mention
    // it.
    if (time_limit.value != Netgame.time_limit_steps)
        menu_set_text(time_limit, minutes_line("Max Time", time_limit.value));
    Netgame.time_limit_steps = time_limit.value;
}

void take_packet_rate(int typed) {
    // A typed 1 becomes 2, and the player is told so. Text that gives 0 ends up at 2 as well.
    const int rate = std::clamp(typed, MIN_PACKETS_PER_SECOND, MAX_PACKETS_PER_SECOND);
    if (rate != typed)
        newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)},
                            "Packet value out of range\nSetting value to %d", rate);
    Netgame.packets_per_second = static_cast<int16_t>(rate);
}

void take_options(std::span<const newmenu_item> lines) {
    Netgame.skill_level = static_cast<uint8_t>(lines[OPTION_SKILL].value);
    Netgame.reactor_safe_time = lines[OPTION_REACTOR_LIFE].value * REACTOR_LIFE_STEP;
    Netgame.kill_goal_steps = lines[OPTION_KILL_GOAL].value;
    // The span runs on to the end of the menu, but only the lines of OPTION_LINES are read from
    // it.
    take_checks(lines.subspan(OPTION_FIRST_ALLOWANCE), OPTION_LINES);
    if (lines[OPTION_SHOW_MAP].value)
        Netgame.option_flags |= NETGAME_FLAG_SHOW_MAP;
    Netgame.use_short_frames = lines[OPTION_SHORT_PACKETS].value != 0;
    network_set_port_offset(text_to_int(lines[OPTION_PORT].text));
    take_packet_rate(text_to_int(lines[OPTION_PACKET_RATE].text));
}

void network_more_options_menu(bool cooperative) {
    const ScopedValue context(Menu_context, MENU_CONTEXT_MORE_OPTIONS);
    std::vector<newmenu_item> lines = option_lines();
    const auto follow = [=](std::span<newmenu_item> items, int&, int) {
        follow_option_sliders(items, cooperative);
    };
    // Choosing the objects line opens its menu and then comes back to this one, with the edits
    // kept in lines. Leaving in any other way, Esc included, ends the loop and takes the options
    // over.
    while (newmenu_run(nullptr, "Additional netgame options", lines, follow) == OPTION_OBJECTS)
        network_objects_allowed_menu();
    take_options(lines);
}

// The main menu for hosting. Its lines are four fixed ones, then the modes, then a tail for
// access, player limit and further options. The number of modes varies, so the tail is reached
// through tail_ and not by fixed numbers. While the menu runs, keep_consistent adjusts lines that
// don't fit the chosen mode; accept checks the result and store copies it to Netgame.
class SetupMenu {
public:
    explicit SetupMenu(bool anarchy_only) : anarchy_only_(anarchy_only) {
        lines_ = {menu_label(game_text(TXT_GAME_NAME_LABEL)), game_title_input(),
                  menu_label(text_format("%s (1-%d)", game_text(TXT_LEVEL_LABEL), Last_level)),
                  menu_input("1", NUMBER_LIMIT)};
        // Relies on the mode names having consecutive text numbers. Anarchy is ticked at the
        // start.
        for (int text = TXT_MODE_ANARCHY; text <= TXT_MODE_COOPERATIVE; text++)
            lines_.push_back(menu_radio(game_text(text), text == TXT_MODE_ANARCHY));
        lines_.push_back(menu_radio("Capture the flag", false));
        // The hoard modes come last among the modes, so leaving them out moves nothing but the
        // tail.
        if (network_hoard_data_present())
            lines_.insert(lines_.end(),
                          {menu_radio("Hoard", false), menu_radio("Team Hoard", false)});

        // A group of its own keeps the access buttons apart from the modes; otherwise ticking one
        // would clear the other.
        constexpr int ACCESS_GROUP = 1;
        // The slider starts at 0 for the smallest game, so its value is the limit less
        // MIN_NET_PLAYERS. If that is 2, a limit of 4 is slider value 2.
        constexpr int MOST = MAX_PLAYERS - MIN_NET_PLAYERS;
        tail_ = static_cast<int>(lines_.size());
        lines_.insert(lines_.end(),
                      {menu_label(""), menu_radio("Open game", true, ACCESS_GROUP),
                       menu_radio(game_text(TXT_CLOSED_GAME), false, ACCESS_GROUP),
                       menu_radio("Restricted Game              ", false, ACCESS_GROUP),
                       menu_slider(player_limit_line(MAX_PLAYERS), MOST, 0, MOST),
                       menu_choice("More options...")});
    }

    // False for Esc. Otherwise Netgame holds the choices.
    bool run() {
        const ScopedValue context(Menu_context, MENU_CONTEXT_HOST_GAME);
        const auto poll = [this](std::span<newmenu_item>, int&, int) { keep_consistent(); };
        for (;;) {
            // The menu is run again after the options have been seen or the check has failed. The
            // lines belong to the object, so what was typed is still there.
            const int choice = newmenu_run_at(nullptr, nullptr, lines_, poll, SETUP_TITLE);
            if (choice < 0)
                return false;
            if (choice == tail_ + SETUP_MORE)
                network_more_options_menu(mode() == NETGAME_COOPERATIVE);
            else if (accept())
                return true;
        }
    }

private:
    static std::string player_limit_line(int limit) {
        return text_format("Maximum players: %d", limit);
    }

    newmenu_item& tail(setup_tail_line line) { return lines_[tail_ + line]; }
    int player_limit() { return tail(SETUP_PLAYERS).value + MIN_NET_PLAYERS; }

    netgame_mode mode() const { return ticked_mode(lines_, SETUP_FIRST_MODE); }

    // Somebody has to put each newcomer into a team.
    void keep_team_games_restricted() {
        const bool teams = mode() == NETGAME_TEAM_ANARCHY || mode() == NETGAME_CAPTURE_FLAG ||
                           mode() == NETGAME_TEAM_HOARD;
        // Only an open game is changed; a closed one may stay closed. Both buttons are set by hand
        // so that one of them remains ticked.
        if (teams && tail(SETUP_OPEN).value) {
            menu_set_value(tail(SETUP_OPEN), 0);
            menu_set_value(tail(SETUP_RESTRICTED), 1);
        }
    }

    void keep_consistent() {
        keep_team_games_restricted();
        const bool cooperative = mode() == NETGAME_COOPERATIVE;
        const int most = (cooperative ? MAX_COOP_PLAYERS : MAX_PLAYERS) - MIN_NET_PLAYERS;
        newmenu_item& players = tail(SETUP_PLAYERS);
        // In a cooperative game the slider is pushed to its end at every poll, so the limit stays
        // at four. In the other modes it moves only when the maximum has changed, and so jumps
        // back to the full number after cooperative was left.
        if (cooperative || players.maximum != most) {
            // Has to come before the new maximum is stored, or the two would be equal and the
            // slider wouldn't be redrawn.
            players.redraw |= players.maximum != most;
            players.maximum = most;
            menu_set_value(players, most);
        }
        if (cooperative) {
            // Cooperative players see each other on the map and have no limits. This is written
            // straight to Netgame, so the options menu opens with these values.
            Netgame.option_flags |= NETGAME_FLAG_SHOW_MAP;
            Netgame.time_limit_steps = Netgame.kill_goal_steps = 0;
        }
        menu_set_text(players, player_limit_line(player_limit()));
    }

    bool accept() {
        // A negative number typed for a secret level becomes 0 and is left to network_check_setup
        // to judge. Nothing is stored until that check passes.
        const int level = std::max(text_to_int(lines_[SETUP_LEVEL].text), 0);  // no secret ones
        if (!network_check_setup(lines_, SETUP_FIRST_MODE, level, anarchy_only_))
            return false;
        store(level);
        return true;
    }

    void store(int level) {
        Netgame.game_title = lines_[SETUP_TITLE].text;
        Netgame.level_number = level;
        Netgame.game_mode_index = mode();
        Netgame.restricted = tail(SETUP_RESTRICTED).value != 0;
        Netgame.player_limit = static_cast<uint8_t>(player_limit());
        if (tail(SETUP_CLOSED).value)
            Netgame.option_flags |= NETGAME_FLAG_CLOSED;
    }

    bool anarchy_only_;
    std::vector<newmenu_item> lines_;
    // The index of the empty label that starts the tail; SETUP_OPEN is the line after it.
    int tail_ = 0;
};

}  // namespace

bool network_check_enough_players(int count) {
    if (count < MIN_NET_PLAYERS)
        menu_notice(game_text(TXT_ERROR), game_text(TXT_NEED_TWO_PLAYERS));
    return count >= MIN_NET_PLAYERS;
}

bool network_game_setup_menu(bool anarchy_only) {
    // Comes before the menu, as the ticks in the options menus start from what Netgame allows.
    network_allow_all_objects();
    allow(ALLOW_MARKER_VIEWS, true);
    if (!SetupMenu(anarchy_only).run())
        return false;
    // Drawn only once the setup is accepted. The id tells this game's packets from those of
    // others, so the seed is taken from the clock to give a different one each time.
    rand_seed(network_clock_seed());
    Netgame.security_id = rand_next();
    return true;
}
