// The pictures and sounds of the hoard game, which come in a file of their own.
#include <algorithm>
#include <vector>

#include "2d/palette.h"
#include "data/data_file.h"
#include "data/ids.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "misc/error.h"
#include "multi/flags_and_orbs.h"
#include "sound/digi.h"

namespace {

constexpr const char* HOARD_FILE = "hoard.ham";
constexpr fix ORB_PLAY_TIME = 0.5_fix;
constexpr int NUM_HOARD_SOUNDS = 4;
constexpr int HIGH_SAMPLE_RATE = 22050;

using pictures = std::vector<OwnedBitmap>;

// Guards the steps that append to the game's tables. Without it every level would add one more
// clip, effect and texture until the tables were full.
bool Hoard_first_load = true;
// These two indices are set by the first load and reused by install_pictures for every later
// level.
int Hoard_orb_vclip;
int Hoard_goal_effect;

// The game's tables point into these.
pictures Orb_frames, Goal_frames;
std::array<pictures, 2> Icons;
// Filled by the first load alone, in the sample rate that was in use then.
std::array<std::vector<uint8_t>, NUM_HOARD_SOUNDS> Samples;

// The callers go on as if the condition held, so a failed check has to end the load.
void require(bool sound, const char* what) {
    if (!sound)
        data_file_damaged(HOARD_FILE, "%s", what);
}

// Zero is refused too: the orb's play time is later divided by this count, and the first goal
// frame is looked up without a test.
int read_frame_count(ByteReader& in) {
    const int count = stream_read_s16(in);
    require(count > 0 && count <= MAX_VCLIP_FRAMES, "number of frames");
    return count;
}

// They share a palette, and come back in the game's.
pictures read_pictures(ByteReader& in, int count, int w, int h, uint8_t flags) {
    Palette palette{};
    in.bytes(palette);
    // Checked before anything is allocated, and in 64 bits, so that a damaged size can neither
    // overflow nor ask for huge pictures. Twenty frames of 64 by 64 need 81920 bytes still to be
    // in the file.
    require(
        in.ok() && w > 0 && h > 0 && int64_t{count} * w * h <= static_cast<int64_t>(in.remaining()),
        "picture size");
    pictures result;
    for (int i = 0; i < count; i++) {
        OwnedBitmap& picture = result.emplace_back(gr_create_bitmap(w, h));
        in.bytes({picture.bm_data, static_cast<size_t>(w * h)});
        picture.bm_flags = flags;
        gr_remap_bitmap(picture, palette, TRANSPARENT_COLOR);
    }
    return result;
}

pictures read_sized_pictures(ByteReader& in, int count) {
    // Two statements, because the order in which function arguments are evaluated isn't fixed and
    // the width comes first in the file.
    const int w = stream_read_s16(in);
    const int h = stream_read_s16(in);
    return read_pictures(in, count, w, h, BM_FLAG_TRANSPARENT);
}

// Like the frames, they lie just past the loaded ones and are not counted.
void read_sounds(ByteReader& in) {
    require(Num_sound_files + NUM_HOARD_SOUNDS <= MAX_SOUND_FILES, "no room for its sounds");
    for (int i = 0; i < NUM_HOARD_SOUNDS; i++) {
        // Each sound is stored twice, for the low and for the high sample rate, each with its
        // length in front. Both are taken, though one is used, so that the reader stands at the
        // next sound.
        const auto low = in.take(static_cast<uint32_t>(stream_read_s32(in)));
        const auto high = in.take(static_cast<uint32_t>(stream_read_s32(in)));
        require(in.ok(), "sound length");
        const auto chosen = Digi_sample_rate == HIGH_SAMPLE_RATE ? high : low;
        // Copied, since the file's bytes are gone once multi_load_hoard_data returns and its
        // DataFile closes.
        Samples[i].assign(chosen.begin(), chosen.end());

        const int sound = SOUND_YOU_GOT_ORB + i;
        // With 200 sound files loaded, the third sound goes into slot 202, and Sounds leads from
        // its sound number to that slot.
        Game_sounds[Num_sound_files + i].samples = Samples[i];
        Sounds[sound] = static_cast<uint8_t>(Num_sound_files + i);
        Alt_sounds[sound] = static_cast<uint8_t>(sound);
    }
}

// Writes the frames into consecutive bitmap slots and lists these in the clip. Room is checked
// before the first slot is touched.
void install_frames(vclip& clip, const pictures& frames, int first_bitmap) {
    clip.num_frames = static_cast<int>(frames.size());
    require(first_bitmap + clip.num_frames <= MAX_BITMAP_FILES, "no room for its frames");
    for (int i = 0; i < clip.num_frames; i++) {
        const int index = first_bitmap + i;
        clip.frames[i] = static_cast<uint16_t>(index);
        Game_bitmaps[index] = frames[i];
        Game_bitmap_flags[index] = frames[i].bm_flags;
        Game_bitmap_offsets[index] = 0;
    }
}

// Only the entry is made here. Its frames and frame time come from install_pictures, which has to
// follow. Size and light are borrowed from the shield powerup.
void add_orb_powerup() {
    require(Num_vclips < MAX_VCLIPS, "no room for the orb");
    Hoard_orb_vclip = Num_vclips++;
    vclip& clip = Vclips[Hoard_orb_vclip] = {};
    clip.play_time = ORB_PLAY_TIME;
    clip.sound_num = SOUND_NONE;
    clip.light_value = F1_0;

    const powerup_type_info& shield = Powerup_info[POW_SHIELD];
    Powerup_info[POW_HOARD_ORB] = {Hoard_orb_vclip, SOUND_NONE, shield.size, shield.light};
}

void add_goal_texture() {
    // The new goal is a copy of the blue one with its own effect. Effect and texture must name
    // each other: the effect says which texture it animates, and the texture says which effect
    // drives it.
    const int pattern = goal_texture(TMI_GOAL_BLUE);
    require(pattern >= 0 && EFFECT_GOAL < Num_effects, "no goal to copy");
    require(Num_effects < MAX_EFFECTS && NumTextures < MAX_TEXTURES, "no room for the goal");
    Hoard_goal_effect = Num_effects++;
    const int texture = NumTextures++;
    Effects[Hoard_goal_effect] = Effects[EFFECT_GOAL];
    Effects[Hoard_goal_effect].changing_wall_texture = static_cast<int16_t>(texture);
    Tmap_info[texture] = Tmap_info[pattern];
    // Assigned rather than added, so the copy doesn't also count as a blue goal.
    Tmap_info[texture].flags = TMI_GOAL_HOARD;
    Tmap_info[texture].eclip_num = static_cast<int16_t>(Hoard_goal_effect);
}

void install_pictures() {
    vclip& orb = Vclips[Hoard_orb_vclip];
    // Num_bitmap_files isn't raised, so each level overwrites the same slots. With 1800 bitmaps
    // and 15 orb frames, the orb takes 1800 to 1814 and the goal starts at 1815.
    install_frames(orb, Orb_frames, Num_bitmap_files);
    // Ten frames would get 0.05 seconds each.
    orb.frame_time = ORB_PLAY_TIME / orb.num_frames;

    effect_clip& goal = Effects[Hoard_goal_effect];
    install_frames(goal.vc, Goal_frames, Num_bitmap_files + orb.num_frames);
    // The animation starts over, and the texture shows the first frame to match.
    goal.frame_count = 0;
    Textures[goal.changing_wall_texture] = goal.vc.frames[0];
    Hoard_orb_icons = {Icons[0].front(), Icons[1].front()};
}

}  // namespace

// For every level anew, since each may bring another palette.
void multi_load_hoard_data() {
    DataFile file(HOARD_FILE);
    if (!file.found())
        fatal_error("can't open <hoard.dat>");
    ByteReader& in = file.in;
    // This frees the previous level's pictures, to which the game's tables still point until
    // install_pictures runs below. Nothing may draw in between.
    Orb_frames = read_sized_pictures(in, read_frame_count(in));
    Goal_frames = read_pictures(in, read_frame_count(in), TEXTURE_SIZE, TEXTURE_SIZE, 0);
    for (pictures& icon : Icons)
        icon = read_sized_pictures(in, 1);

    // The sounds come last in the file, so leaving them unread on later loads skips nothing else.
    // The entries must exist before install_pictures fills them.
    if (Hoard_first_load) {
        add_orb_powerup();
        add_goal_texture();
        read_sounds(in);
        Hoard_first_load = false;
    }
    install_pictures();
}
