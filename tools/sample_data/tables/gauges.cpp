// The instruments. Those of the cockpit are opaque, because each is drawn over its last state.
#include "sample_data/tables/hardware.h"
#include "sample_data/tables/shading.h"

namespace sample {
namespace {

struct Size {
    int w = 0;
    int h = 0;
};

constexpr Colour KEY_COLOURS[] = {BLUE, YELLOW, RED};
constexpr Colour READY = GREEN;
constexpr Colour NOT_READY = GREEN * 0.35f;

Image shaded(Size size, auto&& shader) {
    return sample::shaded(size.w, size.h, shader);
}

// The portrait is clear round the ship. Laying it on black makes it opaque, so that one player's
// ship covers another's. The small ship for the lives does not pass through here and keeps its
// clear ground.
Image on_black(const Image& picture) {
    Image image(picture.width(), picture.height(), BLACK);
    image.draw(picture, 0, 0);
    return image;
}

// A ring round the ship's picture, which shows through the middle. `colour_at` gets the way round
// from the top, 0 to 1.
Image shield_ring(Size size, Rect ship, auto&& colour_at) {
    // The fourth powers give a rounded square instead of a circle: r is 1 at the middle of each
    // edge and about 1.19 in the corners. The strength is 1 where r is 0.9 and falls to nothing at
    // 0.79 and 1.01, which makes a soft band close to the picture's edge.
    Image image = shaded(size, [&](float u, float v) {
        const float r = std::pow(std::pow(2 * u - 1, 4.0f) + std::pow(2 * v - 1, 4.0f), 0.25f);
        const float strength = 1 - std::abs(r - 0.9f) / 0.11f;
        return strength > 0 ? colour_at(fraction(turn_at(u, v) - 0.25f), strength) : BLACK;
    });
    // This has to follow the shading, which leaves the middle black and opaque. Cutting it first
    // would hide the ship.
    image.fill(ship, CLEAR);
    return image;
}

// The ring burns down from the top on both sides.
Colour shield_colour(int tenths, float around, float strength) {
    // Six tenths and more are cyan, three to five are yellow, and the last two are red.
    const Colour colour = tenths > 5 ? CYAN : tenths > 2 ? YELLOW : RED;
    // The left side of the comparison is 10 at the top and 0 at the bottom. With 3 tenths, the
    // part from 0.35 to 0.65 of the way round is lit, centred on the bottom.
    const bool lit = 10 * std::abs(2 * around - 1) < tenths;
    return lit ? hot(colour, 0.3f + 0.45f * strength) : BLUE * (0.3f * strength);
}

Image ship_from_above(Size size, Colour colour) {
    // A portrait looks along z, so the ship is pitched by 90 degrees to lay its length up the
    // picture.
    return portrait(turned(ship_design(colour).solids(), {-90}), size.w, size.h, {4.1f, 4.1f});
}

// The slanted shape that the game blackens from the outer end.
Image energy_bar(Size size, int travel, bool right) {
    Image image(size.w, size.h, BLACK);
    image.paint(image.bounds(), [&](int column, int y) {
        // The right bar is the left one mirrored. Everything below counts x from the outer end.
        const int x = right ? size.w - 1 - column : column;
        // Each row starts one pixel further in than the row below it, which makes the slant. In a
        // bar 8 high, the bottom row starts at x = 0 and the top row at x = 7.
        const int along = x - (size.h - y - 1);
        if (along < 0 || along > travel || x > size.w - 3)
            return BLACK;
        // One column in each tenth of the travel is dark. With a travel of 61, the notches are at
        // 0, 7, 13, 19 and so on, where ten times the distance has just passed a multiple of 61.
        const bool notch = along * 10 % travel < 10;
        return fire(0.45f + 0.3f * along / travel) * (notch ? 0.4f : 1.05f - 0.4f * y / size.h);
    });
    return image;
}

// Stays inside the leaning shape that the game blackens from the top.
Image afterburner_bar(Size size, int rows, float lean, float right_edge) {
    Image image(size.w, size.h, BLACK);
    image.paint({0, 0, size.w, rows}, [&](int x, int y) {
        // Both edges move left by the same amount on the way down, so the width stays constant. In
        // the low resolution the top row spans 3 to 10.5 and the 26th nearly 0 to 7.5. The rows
        // below that stay black.
        const float shift = lean * y / rows;
        const bool inside = x >= lean - shift && x <= right_edge - shift;
        return inside ? fire(0.7f - 0.5f * y / rows) * (y % 4 == 3 ? 0.4f : 1) : BLACK;
    });
    return image;
}

// The foot stays dark for the number that is printed on it.
Image column(Size size, int foot, Colour colour) {
    Image image(size.w, size.h, BLACK);
    // A black column is left on either side. The light falls off from the middle to about half at
    // the sides, and each third row is dark, like the segments of a meter.
    image.paint({1, 0, size.w - 2, size.h - foot}, [&](int x, int y) {
        return colour *
               ((y % 3 == 2 ? 0.4f : 1) * (1 - std::abs(x + 0.5f - size.w / 2.0f) / size.w));
    });
    return image;
}

Image numbers_box(Size size) {
    Image image(size.w, size.h, BLACK);
    // The two rules leave two black rows between them. In a box 22 high they are on rows 9 and 12.
    image.fill({2, size.h / 2 - 2, size.w - 4, 1}, ORANGE * 0.6f);
    image.fill({2, size.h / 2 + 1, size.w - 4, 1}, BLUE * 0.8f);
    return image;
}

Image key_card(Size size, Colour colour, bool held) {
    Image image(size.w, size.h, colour * (held ? 0.9f : 0.18f));
    image.bevel(image.bounds(), 1 + size.w / 20);
    const float middle = size.w / 2.0f;
    image.disc({middle, size.h * 0.38f}, size.h * 0.2f, BLACK);
    // The slot starts close to the disc's centre, so that the two join into one keyhole.
    image.line({middle, size.h * 0.4f}, {middle, size.h * 0.72f}, BLACK, size.h * 0.16f);
    return image;
}

Image lock_warning(Size size, int scale, bool on) {
    Image image(size.w, size.h, RED * (on ? 0.9f : 0.14f));
    image.bevel(image.bounds(), scale);
    centred_text(image, (size.h - 5 * scale) / 2, "LOCK", on ? WHITE : RED * 0.35f, scale);
    return image;
}

Image cross_hair(Size size, bool ready) {
    Image image(size.w, size.h);
    image.fill({0, size.h / 2, size.w, 1}, ready ? READY : NOT_READY);
    image.fill({size.w / 2, 0, 1, size.h}, ready ? READY : NOT_READY);
    // The hole is cut after both lines are drawn, because it removes their crossing. Its sides are
    // odd and it is centred on the crossing. For a cross of 9 by 5 it is 3 by 1, so even the
    // smallest cross loses its centre.
    image.fill(
        {size.w / 2 - size.w / 8, size.h / 2 - size.h / 6, size.w / 8 * 2 + 1, size.h / 6 * 2 + 1},
        CLEAR);
    return image;
}

// A slanted tick for each cannon. The states are: not ready, ready, and quad lasers ready.
Image cannon_marks(Size size, int state) {
    return shaded(size, [&](float u, float v) {
        // Folding u about the middle draws both sides at once. The second term makes the ticks
        // lean outwards: the inner one is at 0.42 of the half width at the top and at 0.72 at the
        // bottom.
        const float out = std::abs(2 * u - 1) - 0.3f * v;
        // This is half a tick's width. A column is 2 / w wide in these units, so the 1 / w alone
        // spans a whole column and the tick has no gaps in small pictures.
        const float thickness = 0.02f + 1.0f / size.w;
        if (std::abs(out - 0.42f) < thickness)
            return state > 0 ? READY : NOT_READY;
        return state == 2 && std::abs(out - 0.66f) < thickness ? READY : CLEAR;
    });
}

// The states are: no missile, the left or the right rail next, then the bay empty or ready.
Image launcher_marks(Size size, int state) {
    const int mark = 1 + size.w / 16;
    Image image(size.w, size.h);
    if (state < 3) {
        image.fill({0, 0, mark, mark}, state == 1 ? ORANGE : NOT_READY);
        image.fill({size.w - mark, 0, mark, mark}, state == 2 ? ORANGE : NOT_READY);
    } else {
        // An even mark is widened by one, which centres it in a picture of odd width. In 25
        // columns the mark is 2, so it starts at 11 and covers 11 to 13, round the middle column
        // 12.
        image.fill({(size.w - mark) / 2, size.h - mark, mark | 1, mark},
                   state == 4 ? ORANGE : NOT_READY);
    }
    return image;
}

// The pictures are added in the order of their numbers.
class GaugeMaker {
public:
    GaugeMaker(Tables& tables, bool high) : tables_(tables), high_(high) {}

    // A gauge's number is its position in the list, so a picture that is put in or taken out here
    // renumbers those after it. From an empty list, the shields take 0 to 19, the bars 20 to 23,
    // the keys 24 to 35, the yellow column 36, the ships 37 to 45, the large reticle 46 to 55, the
    // lock warnings 56 and 57, the small reticle 58 to 67 and the last keys 68 to 70.
    void add_all() {
        add_shields();
        add_bars();
        add_keys(pick(Size{9, 8}, {20, 18}));
        add_keys(pick(Size{16, 13}, {32, 24}));
        add(column(pick(Size{16, tables_.second_game() ? 29 : 41}, {32, 60}), pick(8, 16), YELLOW));
        add(ship_from_above(pick(Size{9, 7}, {18, 16}), PLAYER_COLOURS[0]));
        for (const Colour colour : PLAYER_COLOURS)
            add(on_black(ship_from_above({ship_area().w, ship_area().h}, colour)));
        add_reticle(pick(Size{9, 5}, {17, 11}), pick(Size{31, 5}, {61, 12}),
                    pick(Size{25, 9}, {49, 22}));
        for (const bool on : {true, false})
            add(lock_warning(pick(Size{30, 11}, {60, 26}), pick(1, 2), on));
        add_reticle(pick(Size{5, 3}, {9, 5}), pick(Size{17, 3}, {33, 6}),
                    pick(Size{13, 7}, {25, 10}));
        for (const Colour colour : KEY_COLOURS)
            add(key_card(pick(Size{7, 7}, {12, 14}), colour, true));
        // The second game's extras come at the end, so the numbers before them are the same in
        // both games.
        if (!tables_.second_game())
            return;
        add(column(pick(Size{16, 13}, {33, 29}), 0, BLUE * 0.7f));
        // Each team carries the other's flag.
        for (const Colour colour : {RED, BLUE})
            add(portrait(flag_shape(colour), pick(16, 32), pick(14, 32), {0.9f, 0.9f}));
    }

private:
    template <typename T>
    T pick(T low, T high) const {
        return high_ ? high : low;
    }

    // The shield rings cut this hole and the players' ships are drawn in its size. Sharing it
    // keeps them aligned.
    Rect ship_area() const { return pick(Rect{5, 5, 25, 22}, {11, 10, 48, 56}); }

    void add(const Image& image) {
        std::vector<int>& gauges = tables_.gauges[high_];
        // The two sets are numbered separately, each by its own list. The prefix keeps "gauge0"
        // and "gaugeb0" apart.
        const std::string name = high_ ? "gaugeb" : "gauge";
        gauges.push_back(tables_.add_bitmap(name + std::to_string(gauges.size()), image));
    }

    void add_shields() {
        const Size size = pick(Size{35, 32}, {70, 76});
        // The full shield comes first and one tenth last. There is no picture for an empty shield.
        for (int tenths = 10; tenths > 0; tenths--) {
            add(shield_ring(size, ship_area(), [&](float around, float strength) {
                return shield_colour(tenths, around, strength);
            }));
        }
        for (int frame = 0; frame < 10; frame++) {
            add(shield_ring(size, ship_area(), [&](float around, float strength) {
                return hot(MAGENTA, strength * (0.75f + 0.3f * wave(3 * around - frame / 10.0f)));
            }));
        }
    }

    void add_bars() {
        add(high_ ? afterburner_bar({21, 65}, 52, 5, 19) : afterburner_bar({12, 32}, 26, 3, 10.5f));
        for (const bool right : {false, true})
            add(energy_bar(pick(Size{64, 8}, {133, 21}), pick(61, 125), right));
        add(numbers_box(pick(Size{19, 22}, {38, 55})));
    }

    void add_keys(Size size) {
        // Cards that are held come first, in the order of the key colours, followed by the dark
        // ones in the same order.
        for (const bool held : {true, false}) {
            for (const Colour colour : KEY_COLOURS)
                add(key_card(size, colour, held));
        }
    }

    // Adds ten pictures: two crosses, three cannon states and five launcher states. Unlike the
    // keys and lock warnings, the crosses begin with the dark state.
    void add_reticle(Size cross, Size cannons, Size launchers) {
        for (const bool ready : {false, true})
            add(cross_hair(cross, ready));
        for (int state = 0; state < 3; state++)
            add(cannon_marks(cannons, state));
        for (int state = 0; state < 5; state++)
            add(launcher_marks(launchers, state));
    }

    Tables& tables_;
    bool high_;
};

}  // namespace

// The low set is made for both games and the high set just for the second, so the high sizes need
// no variant for the first game.
void add_gauges(Tables& tables) {
    GaugeMaker(tables, false).add_all();
    if (tables.second_game())
        GaugeMaker(tables, true).add_all();
}

}  // namespace sample
