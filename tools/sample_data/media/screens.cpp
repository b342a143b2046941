// The PCX pictures. Where text is drawn over one, it is kept dark.
#include <array>
#include <string>

#include "sample_data/media/media.h"
#include "sample_data/media/worlds.h"

namespace sample {
namespace {

constexpr Area WHOLE{0, 0, 320, 240};
constexpr Colour CASING = STEEL * 0.4f;

using Painter = void (*)(Scene&, Game);

// The name has no extension, since add_screen() appends one that depends on the resolution.
struct Screen {
    const char* name;
    Painter paint;
};

void name_game(Scene& scene, Game game, float y, float height) {
    if (game == Game::FIRST)
        scene.logo("VORLUNE", {160, y}, height, ORANGE);
    else
        scene.logo("VORLUNE 2", {160, y}, height * 0.85f, CYAN);
}

void paint_title(Scene& scene, Game game) {
    const bool first = game == Game::FIRST;
    // Painted from back to front. The flare stands to the left of the planet, the side from which
    // planets are lit.
    scene.space((first ? BLUE : VIOLET) * 0.55f, 11);
    scene.flare({44, 128}, 46, first ? ORANGE : CYAN);
    scene.planet({228, 158}, 66, first ? HOME_WORLD : Planet{RUST, SAND, 1, true});
    scene.planet({104, 140}, 11, GREY_MOON);
    scene.ridge(196, (first ? STONE : STEEL) * 0.6f, 3);
    scene.ridge(224, (first ? STONE : TEAL) * 0.45f, 8);
    name_game(scene, game, 52, 44);
    scene.caption(first ? "THE MINES HAVE GONE DARK" : "THE SIGNAL FROM BELOW", {160, 88}, 7,
                  WHITE * 0.85f);
}

// The game writes its bottom line in dark grey.
void paint_menu(Scene& scene, Game game) {
    const bool first = game == Game::FIRST;
    scene.shaft(first ? 0.55f : 4.95f, first ? RUST : TEAL, first ? ORANGE : CYAN);
    // Dimmed before the name and the plate go on, so both keep their full brightness.
    scene.darken(WHOLE, 0.5f);
    name_game(scene, game, 24, 28);
    // Bright metal sets off that dark line. The plate reaches past the left, right and bottom of
    // the stage, which leaves its top edge as the one in view.
    scene.plate({-4, 227, 324, 244}, STEEL * 0.8f);
}

void paint_stars(Scene& scene, Game) {
    scene.space(BLUE * 0.3f, 23);
}

// Boxes are cut from its top left corner, and bring their own right and bottom edges.
void paint_box(Scene& scene, Game) {
    // Larger than the stage, so that no edge shows on the right or at the bottom. The second
    // bevel, given in pixels, deepens the edges at the top and left and is 2 pixels wide at 320, 4
    // at 640.
    scene.plate({0, 0, 330, 250}, STEEL * 0.2f);
    scene.image.bevel({0, 0, 1000, 1000}, scene.image.width() / 160, 0.7f);
}

// The glass has to stay clear of the rivets, which reach about 3 units around x = 6 and x = 314.
void paint_console(Scene& scene, Area glass, Colour tint) {
    scene.plate(WHOLE, CASING);
    scene.display(glass, tint);
    for (const float x : {6.0f, 314.0f}) {
        for (const float y : {7.0f, 120.0f, 233.0f})
            scene.rivet({x, y});
    }
}

void paint_robot_file(Scene& scene, Game) {
    // The caption sits on the casing, above the glass that starts at 17.
    paint_console(scene, {13, 17, 307, 233}, BLACK);
    scene.caption("MISSION FILE", {160, 8.5f}, 6, YELLOW * 0.9f);
}

void paint_orders(Scene& scene, Game) {
    paint_console(scene, {16, 28, 304, 226}, GREEN * 0.07f);
    scene.caption("RECOVERY SERVICE - FLIGHT ORDERS", {160, 14}, 7, YELLOW * 0.9f);
    // Drawn in shades of green like a picture on the display. Nothing clips it to the glass, so
    // centre and radius have to keep it inside.
    scene.planet({252, 180}, 32, {GREEN * 0.15f, GREEN * 0.4f});
}

void paint_departure(Scene& scene, Game) {
    scene.space(BLUE * 0.45f, 31);
    scene.planet({110, 84}, 62, HOME_WORLD);
    scene.planet({238, 60}, 19, GREY_MOON);
    // The panel covers the lower part of the sky. The planet ends at 84 + 62 = 146, clear of its
    // top edge.
    scene.plate({0, 156, 320, 240}, CASING);
    scene.display({7, 163, 313, 235}, BLACK);
}

void paint_aftermath(Scene& scene, Game) {
    scene.space(RED * 0.25f, 41);
    scene.planet({236, 190}, 62, MINING_WORLD);
    // Painted after the planet, so that the glow lies on its surface.
    scene.flare({208, 170}, 44, ORANGE);
}

void paint_return(Scene& scene, Game) {
    scene.space(TEAL * 0.3f, 43);
    scene.planet({230, 190}, 44, {RUST, SAND, 1, true});
}

void paint_home(Scene& scene, Game) {
    scene.space(BLUE * 0.3f, 47);
    // The centre is below the stage, so just a cap shows, with its top at 280 - 160 = 120.
    scene.planet({190, 280}, 160, HOME_WORLD);
    // About 160 units from the planet's centre, which puts it right on the rim.
    scene.flare({78, 166}, 40, YELLOW);
}

void paint_studio(Scene& scene, Game) {
    scene.space(BLUE * 0.4f, 53);
    scene.logo("QUORVANTA", {160, 112}, 32, STEEL);
    scene.caption("PRESENTS", {160, 148}, 8, WHITE * 0.8f);
}

void paint_notice(Scene& scene, Game) {
    scene.shaft(2.3f, STONE, GREEN);
    // Comes before the lettering, which would otherwise be dimmed too.
    scene.darken(WHOLE, 0.45f);
    scene.logo("GOING DOWN", {160, 112}, 26, YELLOW);
    scene.caption("Played with the sample data", {160, 146}, 8, WHITE * 0.85f);
}

void paint_farewell(Scene& scene, Game game) {
    paint_stars(scene, game);
    scene.ridge(205, STONE * 0.5f, 5);
    name_game(scene, game, 76, 36);
    scene.caption("Thank you for flying.", {160, 124}, 10, WHITE);
    scene.caption("Press any key", {160, 148}, 7, STEEL);
}

// Painted for either game; the second gets them again at 640 x 480, under names ending in b.
constexpr Screen BOTH_GAMES[] = {{"vorlune", paint_title}, {"menu", paint_menu},
                                 {"stars", paint_stars},   {"scores", paint_box},
                                 {"end01", paint_return},  {"brief03", paint_robot_file}};

constexpr Screen FIRST_GAME[] = {{"qvlogo1", paint_studio},   {"logo", paint_notice},
                                 {"warning", paint_farewell}, {"brief01", paint_departure},
                                 {"brief02", paint_orders},   {"end02", paint_aftermath},
                                 {"end03", paint_home}};

// The first game's stops. Each world stands clear of its briefing's text box.
struct Stop {
    const char* name;
    Planet world;
    Point centre;
    float radius;
    // Used at a quarter of its strength, see add_screens().
    Colour nebula;
};

// The order matters: a stop's place in the list sets the seed of its sky, from 110 for the first
// to 200 for the last.
constexpr Stop STOPS[] = {
    {"moon01", GREY_MOON, {215, 185}, 95, BLUE},
    {"venus01", {SAND * 0.7f, SAND * 1.1f, 0.6f}, {110, 195}, 95, RUST},
    {"merc01", {STONE * 0.45f, STONE}, {230, 170}, 70, ORANGE},
    {"mars01", MINING_WORLD, {215, 42}, 70, VIOLET},
    {"jup01", {RUST, SAND * 1.1f, 1}, {220, 235}, 120, BLUE},
    {"keshra01", {SAND * 0.6f, SAND * 1.1f, 1, true}, {190, 178}, 52, TEAL},
    {"uranus01", {TEAL * 0.8f, TEAL * 1.2f, 1, true}, {92, 58}, 42, BLUE},
    {"neptun01", {BLUE * 0.7f, mix(BLUE, WHITE, 0.3f), 0.9f}, {95, 185}, 80, VIOLET},
    {"pluto01", {STEEL * 0.5f, STEEL * 1.2f}, {225, 170}, 52, MAGENTA},
    {"aster01", {STONE * 0.25f, STONE * 0.8f}, {225, 52}, 36, GREEN},
};

Bytes screen_file(const Scene& scene) {
    return pcx_file(scene.image.indexed(1));
}

void add_screen(DataSet& set, const Screen& screen, const char* suffix, int width, int height) {
    // The stage is 240 high even for 200 rows, so shapes are squeezed: a planet of radius 60
    // becomes 120 pixels wide and 100 high, and looks round again on a 4:3 screen.
    Scene scene(width, height);
    screen.paint(scene, set.game);
    set.add(std::string(screen.name) + suffix, screen_file(scene));
}

// `view` is where the game draws the map, in pixels.
Bytes automap_frame(int width, int height, Rect view) {
    // Stage units for each pixel. At 320 x 400 these are 1 and 0.6, so the view {16, 69, 288, 272}
    // becomes the glass from (16, 41.4) to (304, 204.6).
    const float across = 320.0f / width;
    const float down = 240.0f / height;
    Scene scene(width, height);
    paint_console(
        scene,
        {view.x * across, view.y * down, (view.x + view.w) * across, (view.y + view.h) * down},
        BLACK);
    scene.display({24, 210.5f, 296, 238}, STEEL * 0.1f);
    for (int lamp = 0; lamp < 3; lamp++)
        scene.flare({262.0f + 14 * lamp, 21}, 7, std::array{BLUE, YELLOW, RED}[lamp]);
    return screen_file(scene);
}

// Tiled around a shrunken view.
Image border_tile() {
    Image tile(64, 64, STEEL * 0.27f);
    tile.noise(tile.bounds(), 0.25f, 4, 1);
    tile.bevel(tile.bounds(), 2);
    tile.bevel(tile.bounds().inset(12), -1);
    // Screws sit 6.5 pixels from either side, between the outer and the inner bevel, so the
    // pattern is symmetrical where tiles meet.
    for (const float x : {6.5f, 57.5f}) {
        for (const float y : {6.5f, 57.5f}) {
            // The shadow, one pixel down and to the right, goes under the head.
            tile.disc({x + 1, y + 1}, 2, STEEL * 0.1f);
            tile.disc({x, y}, 1.7f, STEEL * 0.6f);
        }
    }
    return tile;
}

Image grinning_tile() {
    Image tile = border_tile();
    tile.disc({32, 32}, 24, ORANGE * 0.8f);
    tile.ring({32, 33}, 14, BLACK, 3);
    // Paints over the upper part of the ring in the colour of the face, which leaves the lower arc
    // as the grin. The eyes lie within this patch, so they have to come after it.
    tile.fill({15, 17, 34, 20}, ORANGE * 0.8f);
    for (const float x : {23.0f, 41.0f}) {
        tile.disc({x, 26}, 6, WHITE);
        tile.disc({x + 1, 27}, 3, BLUE * 0.5f);
    }
    return tile;
}

}  // namespace

void add_screens(DataSet& set) {
    for (const Screen& screen : BOTH_GAMES)
        add_screen(set, screen, ".pcx", 320, 200);
    set.add("statback.pcx", pcx_file(border_tile().indexed()));
    set.add("map.pcx", automap_frame(320, 400, {16, 69, 288, 272}));

    // The second game stops here, without the first game's own pictures and its stops.
    if (set.game == Game::SECOND) {
        for (const Screen& screen : BOTH_GAMES)
            add_screen(set, screen, "b.pcx", 640, 480);
        set.add("mapb.pcx", automap_frame(640, 480, {27, 80, 582, 334}));
        set.add("orvohead.pcx", pcx_file(grinning_tile().indexed()));
        return;
    }
    for (const Screen& screen : FIRST_GAME)
        add_screen(set, screen, ".pcx", 320, 200);
    int seed = 100;
    for (const Stop& stop : STOPS) {
        Scene scene(320, 200);
        // The seed steps on for each stop, so no two share the same stars.
        scene.space(stop.nebula * 0.25f, seed += 10);
        scene.planet(stop.centre, stop.radius, stop.world);
        set.add(std::string(stop.name) + ".pcx", screen_file(scene));
    }
}

}  // namespace sample
