// The cockpit, the rear view and the status bar. The games draw their instruments at fixed places
// and erase them with black, so each place is a black recess here.
#include "sample_data/tables/records.h"
#include "sample_data/tables/shading.h"

namespace sample {
namespace {

// In screen pixels.
struct Recess {
    // `low` is for 320 by 200 and `high` for 640 by 480. Both are written out because neither
    // follows from the other: the primary weapon's 63, 151 would scale to 126, 362, but its place
    // is 133, 364.
    Rect low;
    Rect high;
};

constexpr Recess COCKPIT_RECESSES[] = {
    {{70, 131, 64, 8}, {137, 314, 133, 21}},     // energy, left
    {{190, 131, 64, 8}, {380, 314, 133, 21}},    // energy, right
    {{154, 130, 19, 22}, {308, 316, 38, 55}},    // numbers
    {{146, 155, 35, 32}, {292, 374, 70, 76}},    // shield
    {{63, 151, 59, 43}, {133, 364, 108, 107}},   // primary weapon
    {{202, 151, 62, 43}, {410, 363, 108, 107}},  // secondary weapon
    {{7, 171, 30, 11}, {14, 415, 60, 26}},       // homing warning
};
// No high rectangle is needed, as add_cockpits stops before high resolution for the first game.
constexpr Recess FIRST_GAME_RECESSES[] = {
    {{42, 151, 13, 30}},  // keys
};
constexpr Recess SECOND_GAME_RECESSES[] = {
    {{271, 151, 13, 30}, {535, 372, 26, 64}},  // keys
    {{44, 158, 12, 32}, {88, 377, 21, 65}},    // afterburner
    {{273, 185, 30, 8}, {544, 443, 60, 18}},   // bombs
};
constexpr Recess STATUS_BAR_RECESSES[] = {
    {{11, 153, 16, 45}, {26, 390, 32, 88}},     // keys
    {{34, 153, 56, 44}, {68, 381, 112, 93}},    // primary weapon
    {{98, 153, 16, 44}, {196, 382, 33, 93}},    // energy and afterburner
    {{123, 163, 35, 32}, {247, 395, 70, 76}},   // shield
    {{133, 153, 17, 9}, {264, 377, 36, 16}},    // its number
    {{169, 153, 56, 44}, {338, 381, 112, 93}},  // secondary weapon
    {{234, 155, 70, 40}, {470, 392, 148, 76}},  // score and lives
};

// The bar's picture starts at this row of the full screen, or at 360 in high resolution. Places
// stay in screen coordinates and Console takes the top off, so row 153 lands on row 3.
constexpr int STATUS_BAR_TOP = 150;
constexpr Colour CONSOLE = STEEL * 0.42f;

// Takes places on a screen of 320 by 200, whatever its own size.
class Console {
public:
    Console(bool high, int top = 0)
        : high_(high), top_(scale_y(top)), image_(scale_x(320), scale_y(200) - top_) {}

    // A slab with a lit upper edge, given by the outline of its left half and mirrored.
    void slab(std::initializer_list<Point> left_half, Colour colour) {
        // Both halves go into one mask before anything is shaded, so no edge shows where they meet
        // at 160. A point at 6 is mirrored to 314.
        Image mask(image_.width(), image_.height());
        for (const bool mirror : {false, true}) {
            std::vector<Point> outline;
            for (const Point p : left_half)
                outline.push_back(place({mirror ? 320 - p.x : p.x, p.y}));
            mask.polygon(outline, WHITE);
        }
        const int edge = high_ ? 3 : 1;
        // Points beyond the sides or the bottom count as the nearest pixel within, so a slab that
        // runs off the picture there gets no dark rim along the border.
        const auto inside = [&](int x, int y) {
            return is_solid(
                mask.at(std::clamp(x, 0, mask.width() - 1), std::min(y, mask.height() - 1)));
        };
        image_.paint(image_.bounds(), [&](int x, int y) {
            if (!inside(x, y))
                return image_.at(x, y);
            const bool at_side =
                !inside(x - edge, y) || !inside(x + edge, y) || !inside(x, y + edge);
            // The upper edge goes before the sides, so a corner pixel that is both is lit, not
            // dark.
            const float rim = !inside(x, y - edge) ? 1.7f : at_side ? 0.55f : 1;
            return colour * (rim * sheen(x, y));
        });
    }

    // All the rims are drawn before any area is blackened, since a rim can reach into its
    // neighbour. In the low status bar the rim of the shield starts at row 161, which is the last
    // row of the number above it.
    void recesses(std::span<const Recess> all) {
        for (const Recess& recess : all)
            image_.bevel(area_of(recess).inset(high_ ? -4 : -2), high_ ? -4 : -2, 0.5f);
        for (const Recess& recess : all)
            image_.fill(area_of(recess), BLACK);
    }

    void louvres(Rect area) {
        // Each louvre takes three rows: one dark, one bright and one left alone.
        for (int y = area.y; y < area.y + area.h; y += 3) {
            image_.shade(scaled({area.x, y, area.w, 1}), 0.35f);
            image_.shade(scaled({area.x, y + 1, area.w, 1}), 1.25f);
        }
    }

    // A lamp is 4 wide and the next starts 7 further on, which leaves 3 between them for the dark
    // surrounds.
    void lamps(Point first, std::initializer_list<Colour> colours) {
        for (const Colour colour : colours) {
            const Rect lamp = scaled({static_cast<int>(first.x), static_cast<int>(first.y), 4, 3});
            image_.fill(lamp.inset(-1), BLACK, 0.7f);
            image_.vertical_gradient(lamp, colour, colour * 0.5f);
            first.x += 7;
        }
    }

    void stripes(Rect area) {
        // The sum of x and y makes the stripes diagonal, and dividing by a scaled length gives
        // them the same share of the screen in both resolutions.
        image_.paint(scaled(area), [&](int x, int y) {
            return hazard_stripes(static_cast<float>(x + y) / scale_x(8)) * 0.8f;
        });
    }

    // Only x is a middle; the text is centred across it, while y is passed on as it is.
    void label(Point middle, std::string_view text, Colour colour) {
        const int scale = high_ ? 2 : 1;
        const Point p = place(middle);
        image_.text(static_cast<int>(p.x) - Image::text_width(text, scale) / 2,
                    static_cast<int>(p.y), text, colour, scale);
    }

    const Image& image() const { return image_; }

private:
    int scale_x(int x) const { return high_ ? 2 * x : x; }
    // From 200 rows to 480 is a factor of 2.4. Multiplying before dividing keeps whole numbers
    // close: 5 becomes 12 and 1 becomes 2. `place` keeps the fraction, for outlines.
    int scale_y(int y) const { return high_ ? y * 12 / 5 : y; }

    Point place(Point p) const {
        return high_ ? Point{2 * p.x, 2.4f * p.y - top_} : Point{p.x, p.y - top_};
    }

    // Only the position loses `top_`; a height is a length and is just scaled.
    Rect scaled(Rect r) const {
        return {scale_x(r.x), scale_y(r.y) - top_, scale_x(r.w), scale_y(r.h)};
    }

    // Recesses are already in pixels of the right resolution, so they are moved but never scaled.
    Rect area_of(const Recess& recess) const {
        Rect area = high_ ? recess.high : recess.low;
        area.y -= top_;
        return area;
    }

    // Brushed metal, brightest in the middle and towards the window.
    float sheen(int x, int y) const {
        // `across` runs from -1 to 1. `down` is measured on the whole screen, so the status bar is
        // as bright as a full cockpit at the same height: 1.1 in the middle of row 150, before the
        // noise.
        const float across = 2.0f * x / image_.width() - 1;
        const float down = static_cast<float>(y + top_) / scale_y(200);
        return (1.55f - 0.6f * down - 0.2f * across * across) *
               (0.94f + 0.12f * smooth_noise(x / 14.0f, static_cast<float>(y), 95));
    }

    // These two must stay ahead of `image_`: members are initialised in this order, and the
    // picture's size is worked out from both.
    bool high_;
    int top_;
    Image image_;
};

// The window reaches the top and both sides: the games take the view's size from its bounds.
Image cockpit(Game game, bool high) {
    constexpr Colour LETTERING = STEEL * 0.95f;
    Console console(high);
    // Slabs go from back to front, each covering what lies under it. The recesses come last, so
    // that nothing is painted over the black.
    console.slab({{0, 26}, {6, 52}, {6, 84}, {0, 104}}, CONSOLE * 0.6f);
    console.slab({{0, 141}, {50, 141}, {64, 126}, {160, 126}, {160, 200}, {0, 200}},
                 CONSOLE * 0.7f);
    console.slab({{0, 147}, {54, 147}, {58, 144}, {128, 144}, {128, 200}, {0, 200}}, CONSOLE);
    console.slab(
        {{139, 130}, {146, 124}, {160, 124}, {160, 200}, {132, 200}, {132, 152}, {139, 144}},
        CONSOLE * 1.1f);
    console.louvres({6, 152, 30, 14});
    console.louvres({292, 152, 23, 27});
    console.louvres({135, 158, 7, 28});
    console.lamps({8, 189}, {GREEN, GREEN, ORANGE, CYAN});
    console.stripes({140, 196, 44, 4});
    console.label({163.5f, 189.5f}, "SHIELD", LETTERING);
    console.recesses(COCKPIT_RECESSES);
    if (game == Game::FIRST)
        console.recesses(FIRST_GAME_RECESSES);
    else
        console.recesses(SECOND_GAME_RECESSES);
    return console.image();
}

Image rear_view(bool high) {
    Console console(high);
    console.slab({{0, 40}, {14, 120}, {44, 160}, {0, 160}}, CONSOLE * 0.6f);
    console.slab({{0, 150}, {40, 150}, {60, 164}, {160, 164}, {160, 200}, {0, 200}},
                 CONSOLE * 0.8f);
    // This outline stops short of the middle, so mirroring makes two separate consoles, at 14 to
    // 82 and 238 to 306. The louvres at 28 and 252, each 40 wide, lie symmetrically on them.
    console.slab({{14, 200}, {20, 140}, {34, 132}, {62, 132}, {76, 140}, {82, 200}}, CONSOLE);
    for (const int x : {28, 252}) {
        console.louvres({x, 146, 40, 36});
        console.stripes({x, 188, 40, 5});
    }
    const Recess plate[] = {{{128, 174, 64, 13}, {256, 418, 128, 30}}};
    console.recesses(plate);
    console.label({160, 178}, "REAR VIEW", GREEN * 0.8f);
    console.lamps({94, 179}, {RED, ORANGE, GREEN});
    console.lamps({208, 179}, {GREEN, ORANGE, RED});
    return console.image();
}

Image status_bar(bool high) {
    Console console(high, STATUS_BAR_TOP);
    console.slab({{0, STATUS_BAR_TOP}, {160, STATUS_BAR_TOP}, {160, 200}, {0, 200}}, CONSOLE);
    console.louvres({309, 156, 8, 39});
    console.louvres({2, 156, 5, 39});
    console.recesses(STATUS_BAR_RECESSES);
    return console.image();
}

}  // namespace

// The order is the index: cockpit, rear view and status bar, then the same three in high
// resolution. The first game ends with three entries and the second with six.
void add_cockpits(Tables& tables) {
    for (const bool high : {false, true}) {
        if (high && !tables.second_game())
            break;
        const std::string suffix = high ? "b" : "";
        tables.cockpits.push_back(
            tables.add_bitmap("cockpit" + suffix, cockpit(tables.game, high)));
        tables.cockpits.push_back(tables.add_bitmap("rear" + suffix, rear_view(high)));
        tables.cockpits.push_back(tables.add_bitmap("status" + suffix, status_bar(high)));
    }
}

}  // namespace sample
