// Doors and blastable walls. `open` runs from 0, shut, to 1.
#include <cmath>

#include "sample_data/sounds.h"
#include "sample_data/tables/records.h"
#include "sample_data/tables/shading.h"
#include "sample_data/tables/walls.h"

namespace sample {
namespace {

constexpr int JAMB = 4;
constexpr int HALF = TEXTURE_SIZE / 2;

// The leaves keep their place in the texture and show only inside the frame, so their outer JAMB
// pixels are never seen. Clear pixels are passed on like any others, which is what opens the
// doorway.
Image framed(const Image& leaves, Colour colour) {
    Image image = blank_texture(colour * 0.5f);
    image.noise(WHOLE, 0.15f, 4, 90);
    image.bevel(WHOLE);
    image.bevel(WHOLE.inset(JAMB - 1), -1, 0.6f);
    image.paint(WHOLE.inset(JAMB), [&](int x, int y) { return leaves.at(x, y); });
    return image;
}

// Two leaves with teeth that slide to the sides.
Image parted(const Image& face, float open, int tooth = 3) {
    // Each leaf must travel half the texture plus one tooth to be gone. With a 64-pixel texture
    // and teeth of 3 that is 35: at 34 one column would still show, at the left where the seam is
    // at 35 and at the right where it is at 29.
    const int shift = static_cast<int>(std::lround(open * (HALF + tooth)));
    Image image = blank_texture();
    image.paint(WHOLE, [&](int x, int y) {
        const int seam = HALF + (y >= 20 && y < 44 ? tooth : -tooth);
        // The dark edge on the left leaf marks the seam even while the door is shut. Without teeth
        // it is left out, so a shut secret panel looks like plain wall.
        const float rim = tooth > 0 ? 0.4f : 1;
        // A pixel takes its colour from where the leaf was before it moved. At shift 0 the two
        // tests share out the whole row without a gap.
        if (x + shift < seam)
            return face.at(x + shift, y) * (x + shift == seam - 1 ? rim : 1);
        return x - shift >= seam ? face.at(x - shift, y) : CLEAR;
    });
    return image;
}

Image raised(const Image& face, float open) {
    Image image = blank_texture();
    image.draw(face, 0, -static_cast<int>(open * TEXTURE_SIZE));
    return image;
}

Image leaves(Colour colour) {
    Image image = blank_texture(colour * 0.72f);
    image.noise(WHOLE, 0.14f, 4, 91, 4);
    // The four sunk plates leave rows 18 to 45 free for what the callers put across the middle.
    for (const int x : {7, 39}) {
        for (const int y : {7, 46})
            image.bevel({x, y, 18, 11}, -1);
    }
    return image;
}

Image sliding_door(float open) {
    Image face = leaves(STEEL);
    face.paint({0, 25, 64, 14}, [](int x, int y) { return hazard_stripes((x + y) / 12.0f); });
    // The bevel is wider than the texture, so its ends fall outside and only the long edges show.
    face.bevel({-1, 24, 66, 16});
    return framed(parted(face, open), STEEL);
}

Image keyed_door(Colour colour, float open) {
    Image face = leaves(WHITE * 0.7f);
    for (const int y : {9, 48}) {
        face.fill({0, y, 64, 7}, colour * 0.85f);
        face.bevel({-1, y, 66, 7});
    }
    face.disc(MIDDLE, 14, WHITE * 0.15f);
    face.disc(MIDDLE, 12, colour);
    face.disc({32, 28}, 4, BLACK);
    face.line({32, 29}, {32, 38}, BLACK, 4);
    return framed(parted(face, open), colour);
}

Image shutter_face(Colour colour) {
    // Each of the eight slats fades from 0.82 at its top to 0.42 at its foot, then the next starts
    // bright again.
    Image face = texture([&](float, float v) { return colour * (0.82f - 0.4f * fraction(8 * v)); });
    face.paint({0, 52, 64, 12}, [](int x, int y) { return hazard_stripes((x + y) / 12.0f); });
    face.noise(WHOLE, 0.18f, 4, 92, 4);
    return face;
}

Image exit_door(float open) {
    Image face = shutter_face(WHITE * 0.8f);
    face.fill({10, 18, 44, 20}, GREEN * 0.45f);
    face.bevel({10, 18, 44, 20}, 2);
    centred_text(face, 23, "EXIT", WHITE, 2);
    return framed(raised(face, open), GREEN * 0.8f);
}

Colour iris_at(float u, float v, float aperture, Colour colour, Colour hole) {
    constexpr int BLADES = 6;
    const float r = radius_at(u, v);
    if (r < aperture)
        return hole;
    // The place across a blade, from 0 to 1. The radius bends the blades into a spiral, and
    // measuring it from the aperture makes them turn as the hole widens.
    const float across = fraction(BLADES * turn_at(u, v) + 1.4f * (r - aperture));
    return colour * (across < 0.08f || r < aperture + 0.04f ? 0.25f : 0.45f + 0.4f * across);
}

// The corners of the doorway lie further out than 1.15, so slivers of the blades stay there when
// the door is fully open.
Image iris_door(float open) {
    return framed(
        texture([&](float u, float v) { return iris_at(u, v, 1.15f * open, TEAL, CLEAR); }), STEEL);
}

Image hatch(float open) {
    constexpr float RIM = 0.86f;
    return texture([&](float u, float v) {
        const float r = radius_at(u, v);
        // The hole in the hatch is SEE_THROUGH while the pixels outside its striped ring are
        // CLEAR. The two are different values and cannot be swapped.
        if (r < RIM)
            return iris_at(u, v, RIM * open, SAND, SEE_THROUGH);
        return r < 0.98f ? hazard_stripes(12 * turn_at(u, v)) : CLEAR;
    });
}

// Cracks spread from the middle, and the last frame is the hole.
Image crumbling(Image face, float damage) {
    face.paint(WHOLE, [&](int x, int y) {
        const float u = (x + 0.5f) / TEXTURE_SIZE;
        const float v = (y + 0.5f) / TEXTURE_SIZE;
        // The same seed for every frame keeps the shards in place, so the cracks grow instead of
        // jumping about.
        const Shard shard = shard_at(u, v, 5, 93);
        const float r = radius_at(u, v) + 0.25f * shard.shade;
        // Only the last frame has damage of exactly 1, since add_clip divides a number by itself
        // there. The shade of each shard shifts the radius, which makes the hole ragged, and a
        // border of 3 pixels always stays.
        if (damage == 1 && r < 1.12f && std::min({u, v, 1 - u, 1 - v}) > 0.04f)
            return CLEAR;
        // Cracks reach out to 0.65 even at damage 0, so the wall looks weak before the first shot.
        const bool cracked = r < 0.65f + damage && shard.to_edge < 0.07f + 0.08f * damage;
        return face.at(x, y) * (cracked ? 0.2f : 1 - 0.4f * damage * shard.shade);
    });
    return face;
}

Image barricade() {
    Image face = panelling(RUST);
    face.line({6, 6}, {58, 58}, YELLOW * 0.7f, 5);
    face.line({58, 6}, {6, 58}, YELLOW * 0.7f, 5);
    face.noise(WHOLE, 0.2f, 8, 94);
    return face;
}

// The record comes by value because its name, first texture and flags are filled in for this clip,
// while the caller uses the same one for several doors. The clip's textures must already have
// entries in the table.
void add_clip(Tables& tables, WallClip clip, WallClipRecord record, auto&& paint) {
    record.name = "door" + std::to_string(clip);
    record.first_texture = wall_clip_texture(clip);
    if (!wall_clip_is_overlay(clip))
        record.flags |= WallClipRecord::BASE_TEXTURE;
    for (int frame = 0; frame < WALL_CLIP_FRAMES; frame++) {
        const Image image = paint(static_cast<float>(frame) / (WALL_CLIP_FRAMES - 1));
        tables.textures[record.first_texture + frame].bitmap =
            tables.add_bitmap(record.name, image, RUN_LENGTH, frame);
    }
    tables.wall_clips[clip] = record;
}

// The first game's briefings can play a door of exactly this many frames.
void add_briefing_door(Tables& tables) {
    tables.add_frames("door", 15, RUN_LENGTH, sliding_door);
}

}  // namespace

void add_doors(Tables& tables) {
    using Record = WallClipRecord;
    const Record quick{
        .play_time = 0.7, .open_sound = SFX_DOOR_OPENS, .close_sound = SFX_DOOR_CLOSES};
    const Record heavy{
        .play_time = 1, .open_sound = SFX_HEAVY_DOOR_OPENS, .close_sound = SFX_HEAVY_DOOR_CLOSES};
    const Record secret{.play_time = 1,
                        .open_sound = SFX_SECRET_DOOR,
                        .close_sound = SFX_SECRET_DOOR,
                        .flags = Record::HIDDEN};
    const Record blastable{.play_time = 1, .flags = Record::BLASTABLE | Record::EXPLODES};
    const auto add = [&](WallClip clip, const Record& record, auto&& paint) {
        add_clip(tables, clip, record, paint);
    };
    const auto add_made_of = [&](WallClip clip, const Record& record, const Image& face,
                                 auto&& move) {
        // The face is painted once and lent to each frame. The references stay good because
        // add_clip calls the painter at once and does not keep it.
        add(clip, record, [&](float open) { return move(face, open); });
    };

    // add_clip assigns by index, so the table needs its full length first.
    tables.wall_clips.resize(WALL_CLIP_COUNT);
    add(CLIP_DOOR_SLIDING, quick, sliding_door);
    add(CLIP_DOOR_IRIS, quick, iris_door);
    add(CLIP_DOOR_SHUTTER, heavy,
        [](float open) { return framed(raised(shutter_face(RUST), open), STEEL); });
    add(CLIP_DOOR_BLUE, heavy, [](float open) { return keyed_door(BLUE, open); });
    add(CLIP_DOOR_RED, heavy, [](float open) { return keyed_door(RED, open); });
    add(CLIP_DOOR_GOLD, heavy, [](float open) { return keyed_door(YELLOW, open); });
    add(CLIP_DOOR_EXIT, heavy, exit_door);
    add(CLIP_DOOR_HATCH, quick, hatch);
    add_made_of(CLIP_SECRET_ROCK, secret, grey_rock(), raised);
    // The wrapper is needed to pass a tooth of 0, as a default argument is lost when a function is
    // handed over by name.
    add_made_of(CLIP_SECRET_PANEL, secret, panelling(STEEL),
                [](const Image& face, float open) { return parted(face, open, 0); });
    add_made_of(CLIP_BLAST_PANEL, blastable, barricade(), crumbling);
    add_made_of(CLIP_BLAST_ROCK, blastable, brown_rock(), crumbling);
    if (!tables.second_game())
        add_briefing_door(tables);
}

}  // namespace sample
