/*
 * Plays a recorded demo back into the live game state, one frame for each call of
 * newdemo_replay_events. That call empties the object list, then hands one record after another to
 * its reader until it meets a frame record or the end record. A reader takes in all its fields
 * before it decides whether they take effect; stopping early would make the next field pass for an
 * event code. A failed read gives zeros and leaves the file failed, so readers check once, after
 * the last field, and the loop shows the error.
 */
#include "demo/replay.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/game_text.h"
#include "data/tables.h"
#include "demo/replay_players.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "sound/digi.h"
#include "world/geometry.h"
#include "world/hostage.h"
#include "world/reactor.h"
#include "world/wall.h"
#include "world/wall_hits.h"

namespace {

// Playback sleeps for a frame's time. No recorded frame is anywhere near this long.
constexpr fix LONGEST_FRAME = 10.0_fix;
constexpr int MAX_HUD_TEXT_LENGTH = 149;

// The candidate parent for the next attached explosion. It points into Objects, so it is dropped
// whenever the slots are emptied or a level is loaded.
object* Last_object_read;
// Set by a level's first countdown record, so that later ones leave the doors alone.
bool Reactor_doors_shown;
cockpit_mode Cockpit_before_special_view;

DemoFile& file() {
    return *Playback.file;
}

// The narrow form of a side: a short and a byte, where demo_get_wide_side reads two ints. A number
// out of range becomes 0 and fails the file, so applies() then refuses the side.
demo_side get_side() {
    const int segnum = demo_checked(newdemo_get_short(), MAX_SEGMENTS);
    return {segnum, demo_checked(newdemo_get_byte(), SIDES_PER_SEGMENT)};
}

vm_vector newdemo_get_vector() {
    vm_vector v{};
    file().vector(v);
    return v;
}

// An attached explosion is recorded right after its parent, or after another of its parent's.
void attach_to_last_object(object& explosion) {
    // The recorded flag speaks of a link that does not exist in this object list yet. Without a
    // fitting parent the object must stay unflagged.
    explosion.flags &= ~OF_ATTACHED;
    object* parent = Last_object_read;
    // For a ship followed by explosions A and B, B finds A as the last object and moves on to A's
    // parent, the ship.
    if (parent && parent->control_type == CT_EXPLOSION && (parent->flags & OF_ATTACHED))
        parent = &Objects[parent->ctype.expl_info.attach_parent];
    if (parent && explosion.control_type == CT_EXPLOSION && explosion.type == OBJ_FIREBALL &&
        &explosion != Viewer_object)
        object_attach_explosion(*parent, explosion);
}

void newdemo_get_object(object& slot, const object& record) {
    slot = record;
    if (slot.flags & OF_ATTACHED)
        attach_to_last_object(slot);
    // Set only after attaching, or the object would be taken for its own parent.
    Last_object_read = &slot;
}

// Walks the chain of the object's segment, since segnum alone does not prove that the object is
// linked there.
bool is_in_its_segment_list(const object& obj) {
    if (!segment_exists(obj.segnum))
        return false;
    int objnum = Segments[obj.segnum].objects;
    while (objnum != -1 && objnum != object_number(obj))
        objnum = Objects[objnum].next;
    return objnum != -1;
}

// A morphing robot plays back whole.
void replay_drawn_object(bool morphing) {
    object record;
    demo_object_fields(file(), record);
    if (morphing && record.render_type == RT_MORPH)
        record.render_type = RT_POLYOBJ;
    // The slot is taken only after a whole record has been read, so a failed read uses none up.
    // With no slot free the object is dropped, but the file already stands at the next event.
    const int objnum = file().ok() ? object_take_free_number() : -1;
    if (objnum == -1)
        return;

    object& obj = Objects[objnum];
    newdemo_get_object(obj, record);
    // While paused, clear_objects leaves the segment lists as they are, so the new object fills
    // its slot but joins no list.
    if (demo_is_paused() || !segment_exists(obj.segnum))
        return;
    object_link_to_segment(objnum, obj.segnum);
    if (obj.type == OBJ_PLAYER && (Demo_game_mode & GM_MULTI)) {
        // The colors depend on the recorded game's mode, which stands in for the current one until
        // the end of this block.
        const ScopedValue mode(Game_mode, Demo_game_mode);
        multi_apply_ship_colors(obj);
    }
}

void replay_frame_record() {
    newdemo_get_short();
    // Recorded numbers start at 1 and Playback.frame at 0: a recorded 1 becomes frame 0.
    Playback.frame = newdemo_get_int() - 1;
    Playback.recorded_frame_time = demo_checked(newdemo_get_int(), LONGEST_FRAME);
    // Only normal play adds to the total; winding and single steps do not.
    if (Demo_vcr_state == VCR_PLAY)
        Playback.recorded_total += Playback.recorded_frame_time;
    if (Playback.first_frame_position == 0)
        Playback.first_frame_position = file().tell();
}

// The plain form has no pan or volume in its record, and plays centered at full volume. The fields
// are read in every state, but heard only in normal play.
void replay_sound(bool panned) {
    const int sound = newdemo_get_int();
    const fix pan = panned ? newdemo_get_int() : 0;
    const fix volume = panned ? newdemo_get_int() : F1_0;
    if (Demo_vcr_state != VCR_PLAY || !file().ok())
        return;
    if (panned)
        digi_play_sound_panned(sound, pan, volume);
    else
        digi_play_sound_2d(sound, volume);
}

void replay_wall_hit() {
    const demo_side at = demo_get_wide_side();
    const fix damage = newdemo_get_int();
    // The shift by one lets -1 through the range check: -1 is tested as 0 and comes back as -1,
    // and MAX_PLAYERS - 1 is tested as MAX_PLAYERS, the highest number allowed.
    const int player_num = demo_checked(newdemo_get_int() + 1, MAX_PLAYERS + 1) - 1;
    if (at.applies())
        wall_hit_by(at.segnum, at.sidenum, damage, player_num, Objects[0]);
}

void replay_wall_toggled() {
    if (const demo_side at = demo_get_wide_side(); at.applies())
        wall_force_open(at.segnum, at.sidenum);
}

void replay_monitor_blown() {
    const demo_side at = get_side();
    const vm_vector point = newdemo_get_vector();
    const object nobody{};
    if (at.applies())
        side_blow_up_monitor(at.segnum, at.sidenum, point, &nobody, false);
}

void replay_side_texture(bool overlay) {
    const demo_side near_side = get_side();
    const demo_side far_side = get_side();
    const int texture = newdemo_get_short();
    // Called only to fail the file on a bad number. An overlay value has further bits outside the
    // mask, which are left out of the check but stored with the texture below.
    demo_checked(overlay ? texture & OVERLAY_TEXTURE_MASK : texture, NumTextures);
    // The record holds no earlier texture, so going backward there is nothing to put back.
    if (!near_side.applies() || !far_side.applies() || demo_runs_backward())
        return;
    for (const demo_side at : {near_side, far_side}) {
        side& face = side_of(at.segnum, at.sidenum);
        if (overlay)
            face.tmap_num2 = static_cast<uint16_t>(texture);
        else
            face.tmap_num = static_cast<int16_t>(texture);
    }
}

// Puts both faces of a door on the last frame of its clip, or on the first. A clip of 5 frames
// gives frame 4 for open and 0 for closed.
void show_door(int segnum, int sidenum, bool open) {
    const wall* door = wall_of(segnum, sidenum);
    const int far_segnum = Segments[segnum].children[sidenum];
    // A negative clip number must be turned away before it is used as an index into Wall_anims.
    if (!door || door->clip_num < 0 || far_segnum < 0)
        return;
    const int far_sidenum = segment_connecting_side(segnum, far_segnum);
    const int frames = Wall_anims[door->clip_num].num_frames;
    if (far_sidenum != -1 && frames > 0)
        wall_show_clip_frame(segnum, sidenum, far_segnum, far_sidenum, door->clip_num,
                             open ? frames - 1 : 0);
}

void replay_door_opens() {
    // Going forward this record changes nothing here; going backward past the opening, the door
    // has to look closed again.
    if (const demo_side at = get_side(); at.applies() && demo_runs_backward())
        show_door(at.segnum, at.sidenum, false);
}

void replay_hostage_saved() {
    newdemo_get_int();
    if (!demo_is_paused() && file().ok())
        rescue_hostage();
}

void replay_hud_text() {
    FixedText<MAX_HUD_TEXT_LENGTH> text;
    demo_string_fields(file(), text.buffer());
    // The text goes through "%s" so that a percent sign in it is not taken for a format.
    if (file().ok())
        hud_post_message("%s", text.c_str());
}

void replay_countdown() {
    Reactor_seconds_left = newdemo_get_int();
    Control_center_destroyed = true;
    if (!Reactor_doors_shown)
        newdemo_fix_door_textures();
    Reactor_doors_shown = true;
}

void replay_screen_flash() {
    Palette_flash.red = newdemo_get_short();
    Palette_flash.green = newdemo_get_short();
    Palette_flash.blue = newdemo_get_short();
}

void replay_lock_warning() {
    newdemo_get_short();
    // clear_objects sets this back to -F1_0 at the start of each frame's replay, so the warning
    // lasts only as long as frames record it.
    local_player().homing_distance = 0;
}

void replay_death_view(bool begins) {
    if (demo_is_paused())
        return;
    // Going backward, a view is entered at its end record and left at its begin record. So begin
    // going forward and end going backward both switch to the letterbox, and the other two cases
    // leave it.
    if (begins == demo_runs_forward()) {
        Cockpit_before_special_view = Cockpit_mode;
        cockpit_set_mode(CM_LETTERBOX);
    } else {
        cockpit_set_mode(Cockpit_before_special_view);
    }
}

void replay_rear_view(bool begins) {
    if (demo_is_paused())
        return;
    Rear_view = begins == demo_runs_forward();
    if (Rear_view) {
        Cockpit_before_special_view = Cockpit_mode;
        // Only the full cockpit changes its mode for the rear view; other modes keep theirs, and
        // Rear_view alone marks the change.
        if (Cockpit_mode == CM_FULL_COCKPIT)
            cockpit_set_mode(CM_REAR_VIEW);
    } else {
        // Two entries in a row would save the rear view itself as the mode to return to. The full
        // cockpit is the only mode that is switched to it here, so that is the one to restore.
        if (Cockpit_before_special_view == CM_REAR_VIEW)
            Cockpit_before_special_view = CM_FULL_COCKPIT;
        cockpit_set_mode(Cockpit_before_special_view);
    }
}

// False when the mission has no such level.
bool replay_level_start() {
    // The byte is read unsigned, and the cast brings back negative level numbers: 255 becomes -1.
    const int new_level = static_cast<int8_t>(newdemo_get_byte());
    const int old_level = static_cast<int8_t>(newdemo_get_byte());
    // A failed read also gives true: the caller's loop then sees the failed file and shows the
    // error, whereas false means that a message has been shown already.
    if (demo_is_paused() || !file().ok())
        return true;

    const ClockPause pause;
    // The header has just set the cloak, and only its changes are recorded: the level start that
    // comes with the header must keep it.
    if (demo_runs_forward() && !Playback.first_level) {
        for (player& p : Players) {
            p.flags &= ~PLAYER_FLAGS_CLOAKED;
            p.cloak_start = 0;
        }
    }
    // For a record with new level 3 and old level 2, going forward loads 3 and going backward
    // loads 2.
    const int level = demo_runs_forward() ? new_level : old_level;
    if (!demo_level_exists(level))
        return false;
    demo_load_level(level);
    Last_object_read = nullptr;
    Reactor_doors_shown = false;
    // The exchange clears the mark as it tests it, so the extras run once, after the level is
    // loaded.
    if (std::exchange(Playback.first_level, false))
        demo_replay_first_level_extras();
    palette_flash_clear();
    return true;
}

void replay_event(demo_event code) {
    switch (code) {
    case ND_EVENT_VIEWER:
        return demo_replay_viewer();
    case ND_EVENT_OBJECT_DRAWN:
    case ND_EVENT_MORPH_STEP:
        return replay_drawn_object(code == ND_EVENT_MORPH_STEP);
    case ND_EVENT_SOUND_PLAY:
    case ND_EVENT_SOUND_AT_ANGLE:
    case ND_EVENT_SOUND_PANNED:
        return replay_sound(code != ND_EVENT_SOUND_PLAY);
    case ND_EVENT_WALL_HIT:
        return replay_wall_hit();
    case ND_EVENT_TRIGGER_FIRED:
        return demo_replay_trigger();
    case ND_EVENT_HOSTAGE_SAVED:
        return replay_hostage_saved();
    case ND_EVENT_WALL_TOGGLED:
        return replay_wall_toggled();
    case ND_EVENT_HUD_TEXT:
        return replay_hud_text();
    case ND_EVENT_REACTOR_DESTROYED:
        return replay_countdown();
    case ND_EVENT_SCREEN_FLASH:
        return replay_screen_flash();
    case ND_EVENT_MONITOR_BLOWN:
        return replay_monitor_blown();
    case ND_EVENT_LOCK_WARNING:
        return replay_lock_warning();
    case ND_EVENT_DEATH_VIEW:
    case ND_EVENT_COCKPIT_BACK:
        return replay_death_view(code == ND_EVENT_DEATH_VIEW);
    case ND_EVENT_REAR_VIEW_ON:
    case ND_EVENT_REAR_VIEW_OFF:
        return replay_rear_view(code == ND_EVENT_REAR_VIEW_ON);
    case ND_EVENT_SIDE_TEXTURE1:
    case ND_EVENT_SIDE_TEXTURE2:
        return replay_side_texture(code == ND_EVENT_SIDE_TEXTURE2);
    case ND_EVENT_DOOR_OPENS:
        return replay_door_opens();
    default:
        // The shared player events get the first try. For a code it does not know, that function
        // reads nothing, so the game's own reader still finds the record's first field.
        if (!demo_replay_player_event(code))
            demo_replay_own_event(code);
    }
}

// Nothing lives from one frame to the next: each holds just what was drawn in it.
void clear_objects() {
    if (!demo_is_paused()) {
        for (segment& seg : std::span(Segments).first(Highest_segment_index + 1))
            seg.objects = -1;
        // Slot 0 outlives the truncation below, so its links into the emptied lists have to be cut
        // by hand.
        Objects[0].next = Objects[0].prev = -1;
    }
    object_array_truncate(1);
    Objects[0].attached_obj = -1;
    Last_object_read = nullptr;
    local_player().homing_distance = -F1_0;
}

}  // namespace

DemoFile::DemoFile(OpenFile file) : ByteStream(true), file_(std::move(file)) {
    // If the end cannot be found, size_ stays 0 and seek refuses every place but the start. If
    // ftell gives -1, seek refuses that too, and the file starts out failed.
    if (std::fseek(file_.get(), 0, SEEK_END) == 0)
        size_ = std::ftell(file_.get());
    seek(0);
}

void DemoFile::seek(int64_t position) {
    // The range is tested here because fseek itself accepts places past the end. The end itself is
    // allowed, and position_ moves only once fseek has worked.
    if (position < 0 || position > size_ ||
        std::fseek(file_.get(), static_cast<long>(position), SEEK_SET) != 0)
        return fail();
    position_ = static_cast<size_t>(position);
}

void DemoFile::transfer(std::span<uint8_t> block) {
    if (ok() && std::fread(block.data(), 1, block.size(), file_.get()) == block.size()) {
        position_ += block.size();
    } else {
        // A short read zeroes the whole block, even the bytes that did arrive, so no caller works
        // with half a number.
        std::ranges::fill(block, 0);
        fail();
    }
}

bool newdemo_replay_events() {
    clear_objects();
    while (file().ok()) {
        const auto code = static_cast<demo_event>(newdemo_get_byte());
        if (!file().ok())
            break;
        if (code == ND_EVENT_DEMO_END) {
            // Steps back over the one-byte code, so that the file stands in front of the end
            // record.
            file().seek(file().tell() - 1);
            // No frame record follows the last frame to supply a number, so it is counted up here.
            ++Playback.frame;
            Playback.at_end = true;
            return false;
        }
        if (code == ND_EVENT_FRAME) {
            replay_frame_record();
            // A frame record cut short does not count as a frame: the loop ends on the failed file
            // and shows the error.
            if (file().ok())
                return true;
        } else if (code != ND_EVENT_LEVEL_START) {
            replay_event(code);
        } else if (!replay_level_start()) {
            return false;
        }
    }
    demo_show_read_error();
    return false;
}

void newdemo_fix_door_textures() {
    for (int i = 0; i < Reactor_triggers.num_links; ++i)
        show_door(Reactor_triggers.seg[i], Reactor_triggers.side[i], true);
}

int newdemo_object_by_signature(int signature) {
    // Object records keep only the low half of a signature.
    for (const object& obj : object_slots()) {
        // The XOR leaves the differing bits, and the cast drops the high half: 0x12345 and 0x2345
        // differ by 0x10000, which becomes 0, a match. The first slot that matches wins.
        if (obj.type != OBJ_NONE && static_cast<uint16_t>(obj.signature ^ signature) == 0)
            return object_number(obj);
    }
    return -1;
}

void demo_replay_main_viewer() {
    object record;
    demo_object_fields(file(), record);
    if (!file().ok())
        return;
    const int objnum = object_number(*Viewer_object);
    // Unlinking must come before the record overwrites the old segment number and links. The
    // viewer is in a list here if, for example, an earlier viewer record of the same frame linked
    // it.
    if (!demo_is_paused() && is_in_its_segment_list(*Viewer_object))
        object_unlink_from_segment(objnum);
    // Other objects stay unlinked when their segment does not exist, but the viewer is moved to
    // segment 0.
    if (!segment_exists(record.segnum))
        record.segnum = 0;
    newdemo_get_object(*Viewer_object, record);
    if (!demo_is_paused())
        object_link_to_segment(objnum, record.segnum);
}

void demo_show_lines(std::initializer_list<std::string_view> lines) {
    std::vector<newmenu_item> items;
    for (const std::string_view line : lines)
        items.push_back(menu_label(line));
    newmenu_run(nullptr, nullptr, items);
}

void demo_show_read_error() {
    demo_show_lines({game_text(TXT_DEMO_READ_ERROR), game_text(TXT_DEMO_OLD_OR_CORRUPT)});
}

bool demo_level_exists(int level) {
    if (mission_has_level(level))
        return true;
    demo_show_lines({game_text(TXT_CANNOT_PLAY_DEMO), game_text(TXT_DEMO_LEVEL_MISSING),
                     game_text(TXT_DEMO_OLD_OR_CORRUPT)});
    return false;
}

bool demo_runs_backward() {
    return Demo_vcr_state == VCR_REWIND || Demo_vcr_state == VCR_STEP_BACK;
}

// Any state but pause, rewind and step back counts as forward, so exactly one of paused, backward
// and forward holds at a time.
bool demo_runs_forward() {
    return !demo_is_paused() && !demo_runs_backward();
}

int newdemo_get_byte() {
    int value = 0;
    file().u8(value);
    return value;
}

int newdemo_get_short() {
    int value = 0;
    file().i16(value);
    return value;
}

int newdemo_get_int() {
    int value = 0;
    file().i32(value);
    return value;
}

int demo_checked(int number, int count) {
    if (index_in_range(number, count))
        return number;
    // The 0 lets a caller finish reading and index its table; the failed file is what later keeps
    // the event from taking effect.
    file().fail();
    return 0;
}

demo_side demo_get_wide_side() {
    const int segnum = demo_checked(newdemo_get_int(), MAX_SEGMENTS);
    return {segnum, demo_checked(newdemo_get_int(), SIDES_PER_SEGMENT)};
}

bool demo_side::applies() const {
    // demo_checked tests only against MAX_SEGMENTS, and the loaded level may have fewer.
    return file().ok() && !demo_is_paused() && segment_exists(segnum);
}
