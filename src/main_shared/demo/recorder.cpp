/*
 * Writes the recording into a temporary file and gives it its name at the end. Event writers call
 * demo_event_begin, put their values into the stream and call demo_event_end, which may finish the
 * recording when space has run out. All of them share the one Recording in Current, which exists
 * only while a demo is recorded. Its stream counts bytes against a budget and measures the frames,
 * whose sizes let playback walk backward. Finishing adds the trailer, closes the file and then
 * asks for a name, by which the file is renamed or removed.
 */
#include "demo/recorder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "2d/palette.h"
#include "data/game_text.h"
#include "demo/demo_rules.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "platform/file_search.h"
#include "platform/os/files.h"

namespace {

// Kept out of the budget, so that the event that overruns it and the trailer still find room on
// the disk.
constexpr uint32_t DISK_RESERVE = 100'000;
constexpr int MAX_NAME_LENGTH = 8;
constexpr size_t MAX_TEXT_LENGTH = 149;

// A failed write replaces either of the others, while a spent budget is noted only when all was
// fine.
enum class Space { FINE, BUDGET_SPENT, WRITE_FAILED };

class Recording final : public ByteStream {
public:
    Recording(OpenFile file, uint32_t budget)
        : ByteStream(false), file_(std::move(file)), budget_(budget) {}

    // The length of the frame that the code just written has ended.
    uint16_t close_frame() {
        // The code byte is already written, hence the 1: with the position at 501 and the last
        // frame's code at 380, the size is 120. The first frame's size counts from the start of
        // the file and so takes in the header.
        const size_t size = position_ - 1 - frame_start_;
        frame_start_ = position_ - 1;
        return static_cast<uint16_t>(size);
    }

    // Writes are buffered, so a full disk may show only here. It must run before the final look at
    // `space`.
    void flush() {
        if (std::fflush(file_.get()) != 0)
            space = Space::WRITE_FAILED;
    }

    Space space = Space::FINE;
    // The game's frame number when recording began; frames are stored relative to it.
    const int first_frame = Frame_counter;

private:
    void transfer(std::span<uint8_t> block) override { newdemo_put_bytes(block); }

    void newdemo_put_bytes(std::span<const uint8_t> block) {
        // Counted before the write and whether or not it succeeds. Bytes over the budget are still
        // written, so an event is not cut off in the middle.
        position_ += block.size();
        if (std::fwrite(block.data(), 1, block.size(), file_.get()) != block.size())
            space = Space::WRITE_FAILED;
        else if (position_ > budget_ && space == Space::FINE)
            space = Space::BUDGET_SPENT;
    }

    OpenFile file_;
    uint32_t budget_;
    size_t frame_start_ = 0;
};

std::optional<Recording> Current;
std::string Last_name;
int Automatic_names_used;

std::string demo_path(std::string_view name) {
    return std::string(DEMO_FOLDER).append(name).append(".dem");
}

std::string temporary_path() {
    return demo_path("tmpdemo");
}

OpenFile create_temporary_file() {
    // An empty folder name means the current directory, where there is nothing to create.
    if (*DEMO_FOLDER)
        os_make_directory(DEMO_FOLDER);
    return os_open_file(temporary_path(), "wb");
}

// newdemo_read_header reads these fields back in this order; a change to one needs the same change
// to the other.
void newdemo_write_header() {
    ByteStream& out = demo_event_begin(ND_EVENT_DEMO_HEADER);
    demo_put(out, as_byte(DEMO_VERSION));
    demo_put(out, as_byte(DEMO_GAME_TYPE));
    demo_put(out, Game_clock);
    demo_put(out, game_is(GM_MULTI) ? Game_mode | Player_num << DEMO_PLAYER_SHIFT : Game_mode);
    if (game_is(GM_TEAM))
        demo_team_fields(out);
    demo_roster_fields(out, Game_mode);
    demo_armament_fields(out);
    newdemo_put_string(out, Current_mission_filename);
    demo_condition_fields(out);

    // The first level's event is written by hand, inside the header's own begin and end. Both
    // bytes hold the same level, since none is being left.
    demo_put(out, as_byte(ND_EVENT_LEVEL_START));
    demo_put(out, as_byte(Current_level_num));
    demo_put(out, as_byte(Current_level_num));
    demo_write_first_level_extras(out);
    demo_event_end();
}

// Players 0 and 2 cloaked give 1 + 4 = 5.
int cloaked_players_mask() {
    int mask = 0;
    for (int i = 0; i < N_players; ++i) {
        if (Players[i].has(PLAYER_FLAGS_CLOAKED))
            mask |= 1 << i;
    }
    return mask;
}

// What playback needs to jump straight to the end.
void write_trailer(Recording& out) {
    demo_put(out, as_byte(ND_EVENT_DEMO_END));
    const size_t start = out.position();
    demo_put(out, as_short(out.close_frame()));
    demo_put(out, as_byte(game_is(GM_MULTI) ? cloaked_players_mask() : 0));
    out.pad(7);
    demo_condition_fields(out);
    demo_armament_fields(out);
    demo_roster_fields(out, Game_mode);
    // Counts from just after the code up to this field. The last four bytes of the file are this
    // size, the level and a zero, which newdemo_seek_end finds from the file's end.
    demo_put(out, static_cast<int16_t>(out.position() - start));
    demo_put(out, as_byte(Current_level_num));
    out.pad(1);
}

// After "fight9" comes "fight10", and after "abc", "abc1".
std::string suggested_name() {
    if (Last_name.empty())
        return {};
    // For a name of digits only, nothing is found and npos + 1 wraps to 0, so the whole name
    // counts as the number. Without digits atoi reads an empty text as 0, which gives 1.
    const size_t digits = Last_name.find_last_not_of("0123456789") + 1;
    const int number = std::atoi(Last_name.c_str() + digits);
    return (Last_name.substr(0, digits) + std::to_string(number + 1)).substr(0, MAX_NAME_LENGTH);
}

// Nothing when the player throws the recording away.
std::optional<std::string> ask_for_name(Space space) {
    std::vector<newmenu_item> items;
    if (space != Space::FINE)
        items.push_back(menu_label(game_text(
            space == Space::BUDGET_SPENT ? TXT_DEMO_ENDED_BY_BUDGET : TXT_DEMO_ENDED_BY_FAILURE)));
    // The input must stay the last item: the name is read from items.back().
    items.push_back(menu_input(suggested_name(), MAX_NAME_LENGTH));
    const char* subtitle = space == Space::FINE ? game_text(TXT_SAVE_DEMO_AS) : nullptr;

    while (true) {
        int choice = 0;
        {
            const ScopedValue filter(Newmenu_allowed_chars, "azAZ09__--");
            choice = newmenu_run(nullptr, subtitle, items);
        }
        Last_name = items.back().text;
        // Tested first, since the next test takes in all values up to MENU_CLOSED. By then
        // Last_name holds the typed text, so it shapes the next suggestion even when the recording
        // is thrown away.
        if (choice == MENU_ESCAPED)
            return std::nullopt;
        // A closed menu does not ask again: it keeps the typed name, or makes up "tmp0", "tmp1"
        // and so on.
        if (choice <= MENU_CLOSED)
            return Last_name.empty() ? text_format("tmp%d", Automatic_names_used++) : Last_name;
        if (Last_name.find('-') != std::string::npos)
            newmenu_message_box(nullptr, {game_text(TXT_CONTINUE)}, "%s",
                                game_text(TXT_DEMO_NAME_INVALID));
        else if (!Last_name.empty())
            return Last_name;
    }
}

}  // namespace

void newdemo_begin_recording() {
    const uint32_t free_bytes = plat_disk_free_bytes();
    if (free_bytes < DEMO_LEAST_FREE_BYTES) {
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s", game_text(TXT_DEMO_NO_SPACE));
        return;
    }
    OpenFile file = create_temporary_file();
    if (!file) {
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "Cannot open demo temp file");
        return;
    }
    // DEMO_LEAST_FREE_BYTES must not be below DISK_RESERVE, or this unsigned subtraction would
    // wrap to a huge budget.
    Current.emplace(std::move(file), free_bytes - DISK_RESERVE);
    // Set before the header is written: a failed write there finishes the recording at once, and
    // setting the state afterwards would leave it on with Current empty.
    Demo_state = DEMO_STATE_RECORDING;
    newdemo_write_header();
}

void newdemo_finish_recording() {
    if (!Current)
        return;
    write_trailer(*Current);
    Current->flush();
    const Space space = Current->space;
    // Closes the file before it is renamed or removed. `space` was copied because it goes with the
    // recording, and the menu opens only after the state says that nothing is recorded.
    Current.reset();
    Demo_state = DEMO_STATE_NONE;
    gr_palette_load(gr_game_palette);

    const std::optional<std::string> name = ask_for_name(space);
    if (!name)
        os_remove_file(temporary_path());
    else if (!os_rename_file(temporary_path(), demo_path(*name)))
        newmenu_message_box(nullptr, {game_text(TXT_OK)},
                            "Cannot name the demo.\nIt is kept as\n%s", temporary_path().c_str());
}

int demo_recorded_size() {
    return Current ? static_cast<int>(Current->position()) : 0;
}

// Current must hold a recording; this does not check. The stream is not to be used after
// demo_event_end, which may have destroyed it.
ByteStream& demo_event_begin(demo_event code) {
    game_clock_stop();
    demo_put(*Current, as_byte(code));
    return *Current;
}

void demo_event_end() {
    game_clock_start();
    // A failed write ends the recording at once. A spent budget may wait, depending on the game,
    // for newdemo_write_frame, so that the demo ends on a whole frame.
    if (Current->space == Space::WRITE_FAILED ||
        (Current->space == Space::BUDGET_SPENT && !DEMO_BUDGET_WAITS_FOR_FRAME))
        newdemo_finish_recording();
}

void newdemo_write_frame(int frame_number, fix frame_time) {
    if (!demo_is_recording())
        return;
    if (Current->space != Space::FINE)
        return newdemo_finish_recording();
    demo_forget_recorded_views();
    ByteStream& out = demo_event_begin(ND_EVENT_FRAME);
    // The size can be taken only now, because close_frame counts on the code being the last byte
    // written.
    demo_put(out, as_short(Current->close_frame()));
    demo_put(out, frame_number - Current->first_frame);
    demo_put(out, frame_time);
    demo_event_end();
}

void demo_put(ByteStream& out, uint8_t value) {
    out.u8(value);
}

void demo_put(ByteStream& out, int16_t value) {
    out.i16(value);
}

void demo_put(ByteStream& out, int32_t value) {
    out.i32(value);
}

void newdemo_put_vector(ByteStream& out, vm_vector value) {
    out.vector(value);
}

// Taken by value because the field routine serves reading as well and wants an object that it may
// change.
void newdemo_put_object(ByteStream& out, object obj) {
    demo_object_fields(out, obj);
}

void newdemo_put_string(ByteStream& out, std::string_view text) {
    // The field routine needs a writable buffer, and the copy also bounds the length.
    FixedText<MAX_TEXT_LENGTH> bounded = text;
    demo_string_fields(out, bounded.buffer());
}
