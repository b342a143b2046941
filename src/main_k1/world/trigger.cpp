#include "world/trigger.h"

#include "2d/palette.h"
#include "demo/demo.h"
#include "flow/endlevel.h"
#include "flow/levels.h"
#include "multi/network.h"
#include "world/contact.h"
#include "world/reactor.h"
#include "world/saved_record.h"
#include "world/wall_pair.h"

namespace {

// True when the level is over already, as it is at once where there is no flight out to show.
bool take_exit() {
    const LevelWatch level;
    endlevel_begin();
    return level.left();
}

void take_secret_exit() {
    Control_center_destroyed = false;
    if (demo_is_recording())
        Demo_state = DEMO_STATE_SUSPENDED;
    if (game_is(GM_MULTI))
        multi_send_player_exit(true);
    if (game_is(GM_NETWORK))
        network_frame_tick(true, true);
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    level_finished(true);
}

// True when another level has taken this one's place, and its trigger's with it.
bool act_on_local_player(const trigger& t) {
    if (t.flags & TRIGGER_ACT_SHIELD_DRAIN)
        local_player().shields -= t.value;
    if ((t.flags & TRIGGER_ACT_EXIT) && take_exit())
        return true;
    if (t.flags & TRIGGER_ACT_SECRET_EXIT) {
        take_secret_exit();
        return true;
    }
    if (t.flags & TRIGGER_ACT_ENERGY_DRAIN)
        local_player().energy -= t.value;
    return false;
}

void act_on_links(const trigger& t) {
    if (t.flags & TRIGGER_ACT_DOORS)
        for_each_link(t, wall_force_open);
    if (t.flags & TRIGGER_ACT_ROBOT_MAKER)
        trigger_start_robot_makers(t);
    if (t.flags & TRIGGER_ACT_ILLUSION_ON)
        for_each_link(t, wall_illusion_on);
    if (t.flags & TRIGGER_ACT_ILLUSION_OFF)
        for_each_link(t, wall_illusion_off);
}

// Saved games keep the bit, but nothing tests it: every crossing acts again.
void mark_trigger_used(const wall& w) {
    if (w.trigger != NO_TRIGGER)
        Triggers[w.trigger].flags &= ~TRIGGER_ACT_ON;
}

}  // namespace

bool trigger_activate(int trigger_num, int player_num) {
    const trigger& t = Triggers[trigger_num];
    if (player_num == Player_num && act_on_local_player(t))
        return true;
    act_on_links(t);
    return false;
}

void trigger_side_crossed(int segnum, int sidenum, int objnum) {
    if (objnum != local_player().objnum || demo_is_playing())
        return;
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    const int trigger_num = pair.front ? pair.front->trigger : NO_TRIGGER;
    if (trigger_num == NO_TRIGGER || trigger_activate(trigger_num, Player_num))
        return;
    if (Triggers[trigger_num].flags & TRIGGER_ACT_ONE_SHOT)
        pair.for_both(mark_trigger_used);
    if (game_is(GM_MULTI))
        multi_send_trigger(trigger_num);
}

void trigger_fields(ByteStream& io, trigger& t) {
    io.u8(t.type);
    io.i16(t.flags);
    io.i32(t.value);
    io.i32(t.time);
    io.i8(t.link_num);
    io.i16(t.num_links);
    link_fields(io, t);
}
