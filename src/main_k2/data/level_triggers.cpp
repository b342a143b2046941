/*
 * Reads a level's triggers and then points the walls back at them. Records from version 31 on go
 * through the common field reader, while older ones are converted, their type being worked out
 * from flag bits. The reader fails on links that do not fit the level. Tying the walls comes last,
 * when both walls and triggers are in place.
 */
#include "data/level_triggers.h"

#include <algorithm>

#include "world/saved_record.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

// The versions of the game data that changed the record.
constexpr int WITH_SHORT_TRIGGERS = 30;
constexpr int WITH_TRIGGER_TYPES = 31;

constexpr int SHORT_RECORD_SIZE = 52;
constexpr int LONG_RECORD_SIZE = 56;

// Before triggers had a type, each action was a flag. The first one that is set counts.
constexpr struct {
    int flag;
    trigger_type type;
} OLD_TRIGGER_FLAGS[] = {
    {0x0001, TT_OPEN_DOOR},     {0x0002, TT_NO_EFFECT},   {0x0004, TT_NO_EFFECT},
    {0x0008, TT_EXIT},          {0x0020, TT_NO_EFFECT},   {0x0040, TT_MATCEN},
    {0x0080, TT_ILLUSION_OFF},  {0x0100, TT_SECRET_EXIT}, {0x0200, TT_ILLUSION_ON},
    {0x0400, TT_UNLOCK_DOOR},   {0x0800, TT_OPEN_WALL},   {0x1000, TT_CLOSE_WALL},
    {0x2000, TT_ILLUSORY_WALL},
};

// Table order decides between several flags: 0x0009 holds 0x0001 and 0x0008 and gives
// TT_OPEN_DOOR. Flags not in the table give TT_NO_EFFECT.
trigger_type type_from_flags(int flags) {
    for (const auto [flag, type] : OLD_TRIGGER_FLAGS) {
        if (flags & flag)
            return type;
    }
    return TT_NO_EFFECT;
}

trigger convert_old_trigger(std::span<const uint8_t> stored, bool is_short) {
    // Stored records may be shorter than the full layout; the missing end reads as zeros. Before
    // the links there are 12 bytes in the short layout and 16 in the long one, which leaves 40 for
    // the links in both.
    std::array<uint8_t, LONG_RECORD_SIZE> record{};
    std::ranges::copy(stored, record.begin());
    ByteReader in(record);

    trigger t{};
    if (!is_short)
        in.pad(2);
    t.type = type_from_flags(stream_read_u16(in));
    if (is_short)
        in.i16(t.num_links);
    in.i32(t.value);
    in.i32(t.time);
    if (!is_short) {
        in.pad(2);
        in.i16(t.num_links);
    }
    link_fields(in, t);
    return t;
}

void read_old_trigger(ByteReader& in, const game_fileinfo& info, int index) {
    const bool is_short = info.version >= WITH_SHORT_TRIGGERS;
    const int size = info.triggers.record_size;
    // The upper limit also keeps the copy in convert_old_trigger within its fixed array.
    if (size < 1 || size > (is_short ? SHORT_RECORD_SIZE : LONG_RECORD_SIZE))
        return in.fail();
    const auto stored = in.take(size);
    if (stored.empty())
        level_refuse("Error reading Triggers[%d] in gamesave", index);
    Triggers[index] = convert_old_trigger(stored, is_short);
}

// The links of these three types do not make the trigger a wall's controller.
bool controls_walls(const trigger& t) {
    return t.type != TT_MATCEN && t.type != TT_LIGHT_OFF && t.type != TT_LIGHT_ON;
}

}  // namespace

void level_read_triggers(ByteReader& in, const game_fileinfo& info) {
    Num_triggers = level_enter_triggers(in, info.triggers);
    for (int index = 0; index < Num_triggers && in.ok(); ++index) {
        if (info.version >= WITH_TRIGGER_TYPES)
            trigger_fields(in, Triggers[index]);
        else
            read_old_trigger(in, info, index);
        if (!links_fit_level(Triggers[index]))
            in.fail();
    }
}

void level_tie_walls_to_triggers() {
    // Every wall is cleared first, so one that no trigger links to ends with -1.
    for (wall& w : std::span(Walls).first(Num_walls))
        w.controlling_trigger = -1;
    for (int index = 0; index < Num_triggers; ++index) {
        const trigger& t = Triggers[index];
        for (int link = 0; link < t.num_links && controls_walls(t); ++link) {
            // Sides without a wall are passed over. If two triggers link to the same wall, the one
            // with the higher index stays.
            if (wall* linked = wall_of(t.seg[link], t.side[link]))
                linked->controlling_trigger = static_cast<int8_t>(index);
        }
    }
}
