// The overlays: lamps, monitors, switches and signs, and what is left when they are shot.
#include "sample_data/sounds.h"
#include "sample_data/tables/records.h"
#include "sample_data/tables/shading.h"
#include "sample_data/tables/walls.h"

namespace sample {
namespace {

// The intact and the broken pictures share these areas, so that the splinters land exactly where
// the glass or the switch was.
constexpr Rect SCREEN{15, 18, 34, 25};
constexpr Rect STRIP{6, 28, 52, 8};
constexpr Rect SWITCH_FACE{22, 20, 20, 24};
constexpr float LAMP_RADIUS = 11;

// A negative inset grows the area, so the rim lies outside it. The inside is filled with black
// instead of being left clear, which gives shattered() something solid to work on.
Image housing(Rect inside, int rim = 3) {
    Image image = blank_texture();
    image.fill(inside.inset(-rim), STEEL * 0.5f);
    image.bevel(inside.inset(-rim), 1, 0.6f);
    image.bevel(inside.inset(-1), -1, 0.5f);
    image.fill(inside, BLACK);
    return image;
}

Image round_housing(float radius) {
    Image image = blank_texture();
    image.disc(MIDDLE, radius + 4, STEEL * 0.3f);
    // The lighter disc sits half a pixel up and to the left, which leaves more of the dark one
    // showing at the lower right as a shadow.
    image.disc({MIDDLE.x - 0.5f, MIDDLE.y - 0.5f}, radius + 3, STEEL * 0.6f);
    image.disc(MIDDLE, radius + 1, BLACK);
    return image;
}

Image lamp(Colour colour, float heat) {
    Image image = round_housing(LAMP_RADIUS);
    // Each smaller disc covers the middle of the one before. The factor on the heat rises from
    // 0.55 at the edge to about 1.19 at the centre.
    for (float radius = LAMP_RADIUS; radius > 0; radius--)
        image.disc(MIDDLE, radius, hot(colour, heat * (1.25f - 0.7f * radius / LAMP_RADIUS)));
    return image;
}

Image strip_lamp() {
    Image image = housing(STRIP);
    // The strip covers rows 28 to 35, whose middle is 31.5. The light falls from about 1.1 there
    // to 0.84 at the outer rows.
    image.paint(STRIP, [](int, int y) { return hot(CYAN, 1.15f - 0.09f * std::abs(y - 31.5f)); });
    // The two clamps part the strip into three lengths of 16 pixels each.
    for (const int x : {22, 40})
        image.fill({x, STRIP.y, 2, STRIP.h}, STEEL * 0.5f);
    return image;
}

// Leaves dull splinters in whatever is solid within the area.
Image shattered(Image image, Rect area) {
    image.paint(area, [&](int x, int y) {
        const Shard shard = shard_at(x / 64.0f, y / 64.0f, 9, 80);
        const Colour splinter = STEEL * (shard.to_edge < 0.12f ? 0.36f : 0.2f * shard.shade);
        // Clear pixels stay clear, so the wreck keeps the outline of the fitting.
        return is_solid(image.at(x, y)) ? splinter : CLEAR;
    });
    image.noise(WHOLE, 0.6f, 8, 81);
    return image;
}

Image monitor(const Image& picture) {
    // The housing is four pixels taller than the screen to make room for the buttons. The picture
    // has to be exactly as large as SCREEN, or it leaves a gap or runs over the rim.
    Image image = housing({SCREEN.x, SCREEN.y, SCREEN.w, SCREEN.h + 4});
    image.fill({SCREEN.x - 1, SCREEN.y + SCREEN.h, SCREEN.w + 2, 5}, STEEL * 0.45f);
    image.draw(picture, SCREEN.x, SCREEN.y);
    int x = SCREEN.x + 1;
    for (const Colour button : {RED, YELLOW, GREEN})
        image.fill({x += 5, SCREEN.y + SCREEN.h + 2, 3, 2}, button * 0.8f);
    return image;
}

Image radar_monitor(float phase) {
    constexpr Point CENTRE{SCREEN.w / 2.0f, SCREEN.h / 2.0f};
    Image picture = shaded(SCREEN.w, SCREEN.h, [&](float u, float v) {
        // The screen is wider than it is high, so the horizontal distance is stretched by 34/25 to
        // keep the dial round. The limit of 0.92 below then comes to 11.5 pixels, where the outer
        // ring is drawn.
        const float x = 0.5f + (u - 0.5f) * SCREEN.w / SCREEN.h;
        const float trail = fraction(turn_at(x, v) - phase);
        // The fifth power keeps the glow close to the beam: halfway round, it adds only about 0.02
        // to the base of 0.2.
        return GREEN * (radius_at(x, v) < 0.92f ? 0.2f + 0.7f * std::pow(trail, 5.0f) : 0.08f);
    });
    picture.ring(CENTRE, 11.5f, GREEN * 0.7f);
    picture.ring(CENTRE, 6, GREEN * 0.45f);
    picture.disc(polar(CENTRE, 8, 0.6f), 1.1f, YELLOW);
    return monitor(picture);
}

Image wave_monitor(float phase) {
    return monitor(shaded(SCREEN.w, SCREEN.h, [&](float u, float v) {
        const float trace = 0.5f + 0.24f * wave(1.5f * u + phase) + 0.1f * wave(4 * u - phase);
        const bool grid = fraction(5 * u) < 0.14f || fraction(4 * v) < 0.16f;
        // The brighter of the trace and the background wins. The trace fades to the level of the
        // grid about 0.1 of the height away from its middle.
        return hot(CYAN, std::max(0.95f - 7 * std::abs(v - trace), grid ? 0.22f : 0.1f));
    }));
}

Image text_monitor(float phase) {
    constexpr std::string_view LINES[] = {"ORE 82", "AIR OK", "PUMP 3", "HEAT 9",
                                          "CORE",   "ALERT",  "BAY 17", "LOCK"};
    Image picture(SCREEN.w, SCREEN.h, ORANGE * 0.12f);
    for (int row = 0; row < 4; row++)
        picture.text(2, 1 + 6 * row, LINES[(row + static_cast<int>(phase * 8)) % 8], ORANGE);
    return monitor(picture);
}

Image failing_monitor(float phase) {
    return monitor(shaded(SCREEN.w, SCREEN.h, [&](float u, float v) {
        const float grain = hash_noise(static_cast<int>(u * 17), static_cast<int>(v * 25),
                                       static_cast<int>(phase * 8));
        // The lit band shrinks towards the middle row: at phase 0.5 it is half the height, and at
        // 1 the screen is black. The broken monitor starts from that last state.
        return std::abs(v - 0.5f) < 0.5f * (1 - phase) ? WHITE * grain : BLACK;
    }));
}

Image wall_switch(float phase) {
    Image image = housing(SWITCH_FACE.inset(-4), 2);
    image.paint(SWITCH_FACE.inset(-4), [](int x, int y) { return hazard_stripes((x + y) / 8.0f); });
    image.fill(SWITCH_FACE, STEEL * 0.25f);
    // The ring and the button pulse against each other, so one is brightest when the other is
    // dimmest.
    image.ring(MIDDLE, 7.5f, hot(GREEN, 0.55f + 0.25f * wave(phase)), 2);
    image.disc(MIDDLE, 4, hot(RED, 0.55f - 0.25f * wave(phase)));
    return image;
}

Image fan(float phase) {
    constexpr float RADIUS = 19;
    Image image = round_housing(RADIUS);
    image.paint(WHOLE, [&](int x, int y) {
        const float u = (x + 0.5f) / TEXTURE_SIZE;
        const float v = (y + 0.5f) / TEXTURE_SIZE;
        const float r = radius_at(u, v) * MIDDLE.x;
        // A full phase moves the blades on by one of five places, not by a whole turn. As they
        // look alike, the loop closes without a jump. The radius term bends them.
        const float across = fraction(5 * turn_at(u, v) + r / 40 - phase);
        return r < RADIUS && across < 0.6f ? STEEL * (0.25f + 0.7f * across) : image.at(x, y);
    });
    image.disc(MIDDLE, 4, RUST * 0.8f);
    return image;
}

Image exit_sign() {
    constexpr Rect FACE{12, 24, 40, 16};
    Image image = housing(FACE, 2);
    image.fill(FACE, GREEN * 0.35f);
    centred_text(image, 27, "EXIT", WHITE, 2);
    return image;
}

Image arrow_sign() {
    constexpr Point ARROW[] = {{32, 14}, {47, 32}, {38, 32}, {38, 50},
                               {26, 50}, {26, 32}, {17, 32}};
    Image image = blank_texture();
    image.polygon(ARROW, YELLOW * 0.8f);
    image.noise(WHOLE, 0.3f, 8, 82);
    return image;
}

Image warning_sign() {
    constexpr Point RIM[] = {{32, 12}, {54, 50}, {10, 50}};
    constexpr Point FACE[] = {{32, 17}, {49.5f, 47.5f}, {14.5f, 47.5f}};
    Image image = blank_texture();
    // The dark triangle goes first, and the smaller yellow one over it leaves its edge as a
    // border.
    image.polygon(RIM, WHITE * 0.1f);
    image.polygon(FACE, YELLOW * 0.9f);
    image.line({32, 28}, {32, 37}, BLACK, 4);
    image.disc({32, 43}, 2.2f, BLACK);
    return image;
}

// Stores pictures under a texture's number, either as one bitmap or as a looping effect. It only
// refers to the tables, which must outlive it and already have an entry for each number used.
class Fitter {
public:
    explicit Fitter(Tables& tables) : tables_(tables) {}

    void still(Texture number, const Image& image, int destroyed = NONE) {
        // This replaces the whole record, so whatever is not named here goes back to its default.
        // animated() changes only the bitmap and the effect.
        tables_.textures[number] = {.bitmap = tables_.add_bitmap(name(number), image, RUN_LENGTH),
                                    .destroyed = destroyed};
    }

    int animated(Texture number, float frame_time, auto&& paint, EffectRecord effect = {}) {
        // An alarm lamp has two sets of frames for one texture; the extra letter keeps their names
        // apart.
        const std::string frames_name = name(number) + (effect.critical ? "c" : "");
        effect.clip = {tables_.add_frames(frames_name, 8, RUN_LENGTH, paint), frame_time};
        effect.wall_texture = number;
        tables_.textures[number].bitmap = effect.clip.frames[0];
        // The number of the new effect is returned so that another effect can refer to it.
        return tables_.textures[number].effect = tables_.add_effect(effect);
    }

private:
    static std::string name(Texture number) { return "wall" + std::to_string(number); }

    Tables& tables_;
};

}  // namespace

void add_fittings(Tables& tables) {
    Fitter fit(tables);
    // The broken texture is only a number here, so its picture may be made later.
    fit.still(TEX_LAMP_WHITE, lamp(mix(STEEL, WHITE, 0.66f), 1), TEX_LAMP_BROKEN);
    fit.still(TEX_LAMP_AMBER, lamp(ORANGE, 0.95f), TEX_LAMP_BROKEN);
    fit.still(TEX_LAMP_BLUE, lamp(BLUE, 0.95f), TEX_LAMP_BROKEN);
    fit.still(TEX_LAMP_STRIP, strip_lamp(), TEX_STRIP_BROKEN);
    fit.still(TEX_LAMP_BROKEN, shattered(round_housing(LAMP_RADIUS), WHOLE.inset(23)));
    fit.still(TEX_STRIP_BROKEN, shattered(housing(STRIP), STRIP));
    fit.still(TEX_MONITOR_BROKEN, shattered(failing_monitor(1), SCREEN));
    fit.still(TEX_SWITCH_BROKEN, shattered(wall_switch(0), SWITCH_FACE));
    fit.still(TEX_SIGN_EXIT, exit_sign());
    fit.still(TEX_SIGN_ARROW, arrow_sign());
    fit.still(TEX_SIGN_WARNING, warning_sign());

    const auto flashing = [](float phase) { return lamp(RED, 0.6f + 0.4f * wave(phase)); };
    const auto glimmering = [](float phase) { return lamp(RED, 0.36f + 0.05f * wave(phase)); };
    // The critical effect has to come first because the calm one needs its number. The second call
    // then takes over the texture, which thus starts out glimmering.
    const int alarm = fit.animated(TEX_LAMP_ALARM, 0.06f, flashing, {.critical = true});
    fit.animated(TEX_LAMP_ALARM, 0.25f, glimmering, {.critical_effect = alarm});

    // The three monitors share this record, and each call gets its own copy. The failing monitor
    // is added while it is being built, so its effect exists before they point to it.
    const EffectRecord breakable{
        .wreck_texture = TEX_MONITOR_BROKEN,
        .wreck_effect = fit.animated(TEX_MONITOR_FAILING, 0.1f, failing_monitor)};
    fit.animated(TEX_MONITOR_RADAR, 0.15f, radar_monitor, breakable);
    fit.animated(TEX_MONITOR_WAVE, 0.1f, wave_monitor, breakable);
    fit.animated(TEX_MONITOR_TEXT, 0.5f, text_monitor, breakable);
    fit.animated(TEX_SWITCH, 0.1f, wall_switch, {.wreck_texture = TEX_SWITCH_BROKEN});
    fit.animated(TEX_FAN, 0.04f, fan, {.sound = SFX_FAN});
}

}  // namespace sample
