// The pause, and what a netgame shows in its place.

#include <algorithm>
#include <string>
#include <vector>

#include "2d/palette.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/keys.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/boxed_note.h"
#include "hud/gauges.h"
#include "menus/newmenu.h"
#include "misc/args.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "multi/kills.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "sound/digi.h"

namespace {

constexpr size_t INFO_LINE_LENGTH = 50;
// The netgame holds its kill goal in steps: 3 of them are shown as 15 kills.
constexpr int KILLS_PER_GOAL_STEP = 5;

using text_lines = std::vector<std::string>;

const char* difficulty_name(int level) {
    // The names follow one another in the game's texts. A level out of range gets the nearest name
    // and not some unrelated text.
    return game_text(TXT_DIFFICULTY_NAMES + std::clamp(level, 0, NUM_DIFFICULTY_LEVELS - 1));
}

std::string time_format_hms(int seconds) {
    // 3725 seconds give 1:02:05.
    return text_format("%1d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string pause_note() {
    const player& me = local_player();
    const char* skill = difficulty_name(Difficulty_level);
    // While a demo plays, the two times are left out.
    if (demo_is_playing())
        return text_format("PAUSE\n\nSkill level:  %s\nHostages on board:  %d\n", skill,
                           me.hostages_on_board);
    return text_format(
        "PAUSE\n\nSkill level:  %s\nHostages on board:  %d\nTime on level: %s\nTotal time in game: "
        "%s",
        skill, me.hostages_on_board,
        time_format_hms(me.level_hours * 3600 + fix_to_int(me.level_time)).c_str(),
        time_format_hms(me.total_hours * 3600 + fix_to_int(me.total_time)).c_str());
}

// Gives the last key.
int wait_out_pause() {
    const std::string note = pause_note();
    show_boxed_note(note.c_str());
    plat_show_frame();

    int key = KEY_NONE;
    // Nothing in this loop clears Pause_active itself. It ends once a key handled below does, as
    // pause_screen_run does when it is entered again during a pause.
    while (Pause_active) {
        // The mark and the wait at the end hold the loop to the frame rate, so that a pause does
        // not keep the processor busy.
        timer_set_mark();
        plat_pump_events();
        key = key_wait();
        // A change of layout has painted over the note and the gauges, so both are drawn again.
        if (system_keys_handle(key)) {
            show_boxed_note(note.c_str());
            if (cockpit_has_gauges())
                gauges_draw();
        }
        plat_show_frame();
        timer_wait_from_mark(frame_period_us());
    }
    return key;
}

const char* netgame_mode_name(size_t mode) {
    constexpr std::array NAMES{"Anarchy",          "Team Anarchy", "Robo Anarchy", "Cooperative",
                               "Capture the Flag", "Hoard",        "Team Hoard",   "Unknown"};
    // Any index past the list ends at its last name: 9 becomes 7, "Unknown".
    return NAMES[std::min(mode, NAMES.size() - 1)];
}

text_lines describe_netgame() {
    text_lines lines{
        text_format("Game: %s", Netgame.game_title.c_str()),
        text_format("Mission: %s", Netgame.mission_long_name.c_str()),
        text_format("Current Level: %d", Netgame.level_number),
        text_format("Difficulty: %s", difficulty_name(Netgame.skill_level)),
        text_format("Game Mode: %s", netgame_mode_name(Netgame.game_mode_index)),
        text_format("Game Master: %s", Players[network_master_player_num()].name.c_str()),
        text_format("Number of players: %d/%d", network_count_connected(), Netgame.player_limit),
        text_format("Packets per second: %d", Netgame.packets_per_second),
        text_format("Short Packets: %s", Netgame.use_short_frames ? "Yes" : "No"),
    };
    // No goal is set at 0, and then the line is left out.
    if (Netgame.kill_goal_steps != 0)
        lines.push_back(
            text_format("Kill goal: %d", Netgame.kill_goal_steps * KILLS_PER_GOAL_STEP));
    return lines;
}

std::string describe_player(int other) {
    const char* name = Players[other].name.c_str();
    if (args_find("-norankings"))
        return name;
    const char* rank = network_rank_name(Netgame_players.players[other].rank);
    // The own entry shows the lifetime totals in brackets. For another player it is the two cells
    // of the kill matrix for this pair, the one in the own row first.
    if (other == Player_num)
        return text_format("%s%s (%d/%d)", rank, name, Lifetime_kills, Lifetime_deaths);
    return text_format("%s%s %d/%d", rank, name, multi_kill_matrix[Player_num][other],
                       multi_kill_matrix[other][Player_num]);
}

void add_players(text_lines& lines) {
    // describe_player takes each rank from this table, so the own one has to be entered before the
    // lines are made.
    Netgame_players.players[Player_num].rank = static_cast<uint8_t>(network_own_rank());
    lines.insert(lines.end(), {" ", "Connected players:"});
    for (int i = 0; i < N_players; i++) {
        if (Players[i].connect_state != CONNECT_ABSENT)
            lines.push_back(describe_player(i));
    }
    lines.push_back(" ");
}

std::string describe_orb_record() {
    // -1 stands for no record and must not be used as an index into Players.
    if (Orb_record_player == -1)
        return "There is no record yet for this level.";
    return text_format("%s has the record at %d points.", Players[Orb_record_player].name.c_str(),
                       Orb_record_points);
}

int lifetime_efficiency() {
    // Added as floats, so that large totals cannot overflow an int.
    const float fights = static_cast<float>(Lifetime_kills) + static_cast<float>(Lifetime_deaths);
    if (fights == 0)
        return 0;
    const float percent = static_cast<float>(Lifetime_kills) / fights * 100;
    // 30 kills and 10 deaths give 75. The lower limit matters to add_efficiency, which uses the
    // result as an index; the upper one keeps the conversion to int in range.
    return static_cast<int>(std::clamp(percent, 0.0F, 1e6F));
}

void add_efficiency(text_lines& lines) {
    constexpr std::array VERDICTS{"trashing", "really hurting", "seriously effecting",
                                  "hurting",  "effecting",      "tarnishing"};
    const int percent = lifetime_efficiency();
    lines.push_back(text_format("Your lifetime efficiency of %d%%", percent));
    // Each verdict covers ten percent: 47 gives index 4, "effecting". From 60 on there is none
    // left and the kind line is used.
    if (percent / 10 < std::ssize(VERDICTS))
        lines.push_back(text_format("is %s your ranking.", VERDICTS[percent / 10]));
    else
        lines.push_back("is serving you well.");
}

}  // namespace

int pause_screen_run() {
    // Entered again while the pause runs, this only ends it; the outer call then does the cleaning
    // up.
    if (Pause_active) {
        Pause_active = false;
        return KEY_PAUSE;
    }
    // A network game does not stop for one player, so sound and clock run on and the information
    // is shown instead.
    if (game_is(GM_NETWORK)) {
        netgame_info_screen();
        return KEY_PAUSE;
    }

    digi_pause_everything();
    // The clock stands until this object goes at the end of the function, after everything has
    // been restored.
    const ClockPause clock_stands;
    // Saved before it is cleared, so that the note appears in plain colors and the flash can go on
    // afterwards.
    palette_flash_save();
    palette_flash_clear();
    game_flush_inputs();
    Pause_active = true;
    screen_mode_to_menu();
    gr_palette_load(gr_game_palette);

    const int key = wait_out_pause();

    if (Game_screen_flags & SCREEN_HOLDS_MENUS)
        erase_boxed_note();
    // What was pressed during the pause must not steer the ship. The key that ended it still
    // reaches the caller as the result.
    game_flush_inputs();
    cockpit_request_reinit();
    palette_flash_restore();
    digi_resume_everything();
    return key;
}

void netgame_info_screen() {
    text_lines lines = describe_netgame();
    add_players(lines);
    // In a hoard game the record takes the place of the efficiency, whether rankings are shown or
    // not.
    if (game_is(GM_HOARD))
        lines.push_back(describe_orb_record());
    else if (!args_find("-norankings"))
        add_efficiency(lines);

    std::vector<newmenu_item> items;
    for (const std::string& line : lines)
        items.push_back(menu_label(line.substr(0, INFO_LINE_LENGTH)));
    // Keeps the flash away for as long as the menu is up, since it lasts to the end of the
    // function.
    const PaletteFlashPause plain_colors;
    Newmenu_pause_closes = true;
    newmenu_run_tiny(nullptr, "Netgame Information", items);
}
