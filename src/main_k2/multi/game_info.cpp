/*
 * Tells other machines about the current netgame and works out the rank names shown beside
 * players. Replies start from Netgame, mostly after network_update_netgame has refreshed it, and
 * the packet type and advertised status are set on a copy so that one reply does not alter the
 * shared state. A hoard game's summary for outsiders is disguised by mask_hoard_game, and
 * network_unmask_hoard_game undoes that on the receiving side.
 */
#include "multi/game_info.h"

#include <algorithm>
#include <array>

#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "misc/args.h"
#include "multi/chat.h"
#include "multi/flags_and_orbs.h"
#include "multi/kills.h"

namespace {

// Bits of option_flags that carry the true status of a masked game.
constexpr int MASKED_BETWEEN_LEVELS = 0x20;
constexpr int MASKED_FORMING = 0x40;

// Nobody is invited into a level with fewer seconds left.
constexpr int LAST_CALL = 30;

constexpr int KILLS_FOR_TOP_RANK = 3000;
constexpr int RANK_STEPS = 8;
constexpr int FAIR_EFFICIENCY = 60;  // per cent; each ten below cost a rank

// network_own_rank gives 1 to 9, so entry 0 is never this player's own. The trailing blanks let a
// name go straight in front of a callsign.
constexpr std::array RANK_NAMES = {"(unpatched) ",  "Cadet ",     "Ensign ",  "Lieutenant ",
                                   "Lt.Commander ", "Commander ", "Captain ", "Vice Admiral ",
                                   "Admiral ",      "Demigod "};

// A limit of 0 steps means no limit. Once the time has run out the difference is negative, which
// still counts as nearly up.
bool time_is_nearly_up() {
    return Netgame.time_limit_steps != 0 && Network_status != NETSTAT_STARTING &&
           fix_to_int(Netgame.time_limit_steps * TIME_LIMIT_STEP - Level_play_time) < LAST_CALL;
}

// The refresh must come before the copy, or the summary would carry old counts and flags.
netgame_info summary_as(packet_id type) {
    network_update_netgame();
    netgame_info summary = Netgame;
    summary.packet_type = type;
    summary.advertised_status = network_status_for_outsiders();
    return summary;
}

void mask_hoard_game(netgame_info& summary) {
    // The true status has to be saved in the flag bits before it is overwritten below. A game in
    // play sets neither bit, which is how the other side recognises it.
    if (summary.advertised_status == NETSTAT_LEVEL_END)
        summary.option_flags |= MASKED_BETWEEN_LEVELS;
    if (summary.advertised_status == NETSTAT_STARTING)
        summary.option_flags |= MASKED_FORMING;
    summary.advertised_status = NETSTAT_LEVEL_END;
    summary.game_mode_index = NETGAME_CAPTURE_FLAG;
}

}  // namespace

int network_own_rank() {
    const int64_t kills = Lifetime_kills;
    const int64_t fights = kills + Lifetime_deaths;
    // Without this, a new pilot with no kills or deaths would cause a division by zero.
    if (fights == 0)
        return 1;
    // With 1500 kills and 2250 deaths, this gives 1500 * 8 / 3000 = 4 steps. Efficiency is 40, so
    // (59 - 40) / 10 = 1 step is lost and the rank is 1 + 3 = 4. Efficiencies from 50 to 59 lose
    // nothing, as the division rounds down.
    int64_t steps = std::min<int64_t>(RANK_STEPS, kills * RANK_STEPS / KILLS_FOR_TOP_RANK);
    const int64_t efficiency = std::max<int64_t>(0, 100 * kills / fights);
    if (efficiency < FAIR_EFFICIENCY)
        steps -= (FAIR_EFFICIENCY - 1 - efficiency) / 10;
    return 1 + static_cast<int>(std::clamp<int64_t>(steps, 0, RANK_STEPS));
}

const char* network_rank_name(int rank) {
    return args_find("-norankings") ? "" : RANK_NAMES[rank];
}

const char* network_player_title(int player_num) {
    return network_rank_name(net_players()[player_num].rank);
}

void network_update_netgame() {
    Netgame.connected_count = static_cast<uint8_t>(network_count_connected());
    if (game_is(GM_HOARD))
        Netgame.option_flags |=
            NETGAME_FLAG_HOARD | (game_is(GM_TEAM) ? NETGAME_FLAG_TEAM_HOARD : 0);
    if (Network_status != NETSTAT_STARTING)
        network_copy_state_to_netgame();
}

// Sends two packets, the game first and its player list second. Both carry the same security_id,
// which lets the receiver pair them.
void network_send_netgame(const ip_address& address, packet_id type, uint8_t status) {
    netgame_info game = Netgame;
    game.packet_type = type;
    game.advertised_status = status;
    Netgame_players.packet_type = PID_PLAYER_LIST;
    Netgame_players.security_id = Netgame.security_id;
    packet_send(address, netgame_info_fields, game);
    packet_send(address, netplayer_list_fields, Netgame_players);
}

void network_send_level_start(const ip_address& address) {
    network_send_netgame(address, PID_LEVEL_START, Netgame.advertised_status);
}

void network_send_game_info(const std::optional<ip_address>& asker) {
    network_update_netgame();
    Netgame.release_major = VERSION_MAJOR;
    Netgame.release_minor = VERSION_MINOR;
    // In the last seconds the game claims to be between levels, which network_can_join treats as
    // closed.
    const uint8_t status =
        time_is_nearly_up() ? uint8_t{NETSTAT_LEVEL_END} : network_status_for_outsiders();
    // With an asker only that address is answered; without one, everyone in the player list gets
    // the packets.
    if (asker)
        return network_send_netgame(*asker, PID_GAME_FULL_INFO, status);
    for (const netplayer_info& entry : net_players().first(N_players))
        network_send_netgame(entry.peer_address, PID_GAME_FULL_INFO, status);
}

void network_send_game_refresh() {
    const netgame_info summary = summary_as(PID_GAME_REFRESH);
    for_each_peer([&](int i) { packet_send(Players[i].address, netgame_summary_fields, summary); });
}

void network_send_game_summary(const ip_address& asker) {
    netgame_info summary = summary_as(PID_GAME_SUMMARY);
    if (game_is(GM_HOARD))
        mask_hoard_game(summary);
    packet_send(asker, netgame_summary_fields, summary);
}

void network_unmask_hoard_game(netgame_info& summary) {
    const int flags = summary.option_flags;
    // Without the hoard data the disguise stays on, so the game is listed as capture the flag
    // between levels and cannot be joined from the list's point of view.
    if (!(flags & NETGAME_FLAG_HOARD) || !network_hoard_data_present())
        return;
    summary.game_mode_index = flags & NETGAME_FLAG_TEAM_HOARD ? NETGAME_TEAM_HOARD : NETGAME_HOARD;
    if (flags & MASKED_BETWEEN_LEVELS)
        summary.advertised_status = NETSTAT_LEVEL_END;
    else
        summary.advertised_status = flags & MASKED_FORMING ? NETSTAT_STARTING : NETSTAT_IN_GAME;
}

void network_send_player_names(const ip_address& asker) {
    players_reply reply = {.security_id = Netgame.security_id,
                           .withheld = !Name_returning,
                           .names = {},
                           .has_settings = true,
                           .use_short_frames = Netgame.use_short_frames,
                           .packets_per_second = static_cast<uint8_t>(Netgame.packets_per_second)};
    for (int i = 0; i < N_players; i++) {
        // Players who have left keep their place in the list but are not named, so the reply can
        // hold fewer than N_players names.
        if (player_is_connected(i))
            reply.names.push_back({net_players()[i].rank, net_players()[i].callsign});
    }
    packet_send(asker, players_reply_fields, reply);
}
