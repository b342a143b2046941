/*
 * Digs and furnishes one mine from a recipe. The constructor plans the rooms and excavates them,
 * and generate() then runs the furnishing steps in a fixed order on the mine that the excavation
 * owns. The steps share the dice, whose draws follow one another in that order, the vacant
 * segments listed for each room, and the chambers and tunnels of the site. Ships, robots and
 * weapons take their segments off the vacant lists. A step that needs a side room asks dig_annex,
 * which moves on to another room when the wanted one has no space.
 */
#include "sample_data/mines/generator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sample_data/mines/lighting.h"

namespace sample {
namespace {

using Action = Mine::Action;
using Place = Mine::Place;
using Station = Mine::Station;

constexpr int PLAYERS = 8;
constexpr int EXIT_TUNNEL_K1 = 14;  // long enough for the flight out
constexpr int EXIT_TUNNEL_K2 = 5;
constexpr double ELBOW_ROOM = 7.5;  // more than the largest robot that is no boss
constexpr int HOSTAGES_PER_CELL = 4;
constexpr size_t ROBOT_TYPES_PER_MAKER = 2;

// Ties the lock on a door to the powerup that opens it, so that hang_doors and place_keys agree as
// long as both go through key_kind.
struct KeyKind {
    Mine::Key key;
    int powerup;
};

constexpr KeyKind BLUE_KEY{Mine::Key::blue, POW_KEY_BLUE};
constexpr KeyKind GOLD_KEY{Mine::Key::gold, POW_KEY_GOLD};
constexpr KeyKind RED_KEY{Mine::Key::red, POW_KEY_RED};

constexpr int PLAIN_DOORS[] = {CLIP_DOOR_SLIDING, CLIP_DOOR_IRIS, CLIP_DOOR_SHUTTER};
// Shields stand here twice, so an even pick among the four draws them half the time.
constexpr int SUPPLIES[] = {POW_SHIELD, POW_ENERGY, POW_SHIELD, POW_CONCUSSION_1};
constexpr uint32_t FLICKER_PATTERNS[] = {0xFFF5FF3D, 0xF0F0F0F0, 0xFFFFFAAF};

// The rooms of the arena that hold the teams' goals.
constexpr int BLUE_BASE = 2;
// In arena_layout rooms 2 and 4 lie to the right and left of the hub, so the two bases face each
// other across it.
constexpr int RED_BASE = 4;

// Places along the walls of an annex's last segment for up to four things.
constexpr Point3 CORNER_SPOTS[] = {{-4, 0, 4}, {4, 0, 4}, {-4, 0, -4}, {4, 0, -4}};

class Generator {
public:
    // The members are set up in the order of their declaration below, and this list depends on it:
    // is_arena() reads recipe_, and the layout must have drawn from dice_ before the excavation
    // does. The recipe is held by reference and has to outlive the generator.
    explicit Generator(const LevelRecipe& recipe)
        : recipe_(recipe),
          second_game_(recipe.game == Game::SECOND),
          dice_(recipe.seed),
          layout_(is_arena() ? arena_layout()
                             : random_layout(dice_, recipe.keys, recipe.rooms_per_key)),
          site_(excavate(layout_, recipe.scenery, dice_)) {}

    // Can run once per generator, as it moves the mine out at the end. find_vacancies comes first
    // because occupy() and vacancy() index the lists that it fills. The ships take their fixed
    // seats before robots and weapons are scattered. Light is baked after the steps that dig
    // segments and set textures. Since all steps draw from one dice_, an extra draw in one of them
    // changes what the later ones make of the same seed.
    Mine generate() {
        mine_.name = recipe_.name;
        find_vacancies();
        place_ships();
        hang_doors();
        place_keys();
        build_reactor_and_exit();
        if (recipe_.has_secret_exit)
            build_secret_exit();
        if (recipe_.has_guide)
            cage_guide();
        if (is_arena() && second_game_)
            build_goals();
        build_stations();
        build_vaults();
        imprison_hostages();
        build_air_duct();
        place_robots();
        place_supplies();
        site_.hang_fittings(dice_);
        bake_light(mine_, recipe_.scenery.ambient_light);
        if (second_game_)
            make_lamps_flicker();
        // mine_ is a reference to a part of site_, so a plain return would copy the whole mine.
        return std::move(mine_);
    }

private:
    bool is_arena() const { return recipe_.keys == 0; }
    int room_count() const { return static_cast<int>(site_.chambers.size()); }
    int last_room() const { return room_count() - 1; }

    // The `n`th of `count` things spread evenly over the rooms between the start and the reactor.
    int spread(int n, size_t count) const {
        // Multiplies before it divides, to keep the spacing even. With last_room() at 7 and three
        // things this gives 1 + 0, 1 + 6 / 3 = 3 and 1 + 12 / 3 = 5. For n below count the result
        // stays short of the reactor's room. The count must not be 0, which holds for callers that
        // loop up to it.
        return 1 + n * (last_room() - 1) / static_cast<int>(count);
    }

    // Red always opens the reactor's room.
    KeyKind key_kind(int number) const {
        // The test for red comes first, so a single key is red and not blue. Three keys run blue,
        // gold, red, and with more than three the ones in between are all gold.
        return number == recipe_.keys - 1 ? RED_KEY : number == 0 ? BLUE_KEY : GOLD_KEY;
    }

    // Measures how far the segment's centre lies from each drawn side, along that side's normal,
    // which points into the segment. Sides that are not drawn do not limit a robot and are passed
    // over.
    bool is_roomy(int segment) const {
        for (int s = 0; s < Mine::SIDES; ++s) {
            const Place at{segment, s};
            if (mine_.is_drawn(at) &&
                dot(mine_.centre(segment) - mine_.centre(at), mine_.normal(at)) < ELBOW_ROOM)
                return false;
        }
        return true;
    }

    // A room's middle is kept for its key, its reactor or its boss, who needs the cells around too.
    void find_vacancies() {
        for (const Chamber& chamber : site_.chambers) {
            // One list per chamber and in the same order, so a room's number indexes both.
            std::vector<int>& vacant = vacancies_.emplace_back();
            const bool is_last = &chamber == &site_.chambers.back();
            // In the last room the kept cell is one layer above the ground, where
            // build_reactor_and_exit puts the boss.
            const int kept = chamber.middle(Chamber::GROUND + is_last);
            for (const Cell cell : chamber.block.hollow_cells()) {
                const int segment = chamber.block.at(cell);
                const double distance = length(mine_.centre(segment) - mine_.centre(kept));
                // With a limit of 0 only the kept segment itself drops out. In the last room 1.5
                // cubes also rule out the neighbours straight beside it (1 cube) and across an
                // edge (about 1.41), the reactor's cell below among them, while those across a
                // corner (about 1.73) stay, as far as the cells are regular cubes.
                if (cell.y >= Chamber::GROUND && is_roomy(segment) &&
                    distance > (is_last ? 1.5 * CUBE_SIZE : 0))
                    vacant.push_back(segment);
            }
            dice_.shuffle(vacant);
        }
    }

    // Returns the segment so that a call can stand right where the segment is needed. A segment
    // that is not in the list, for being cramped or already occupied, does no harm.
    int occupy(int room, int segment) {
        std::erase(vacancies_[room], segment);
        return segment;
    }

    // The lists were shuffled once, so taking the last entry is a random choice without another
    // roll of the dice.
    int vacancy(int room) {
        if (vacancies_[room].empty())
            throw std::runtime_error("a room of " + recipe_.name + " is overcrowded");
        return occupy(room, vacancies_[room].back());
    }

    // Off that room if there is space, or else off the next that has some.
    std::pair<Passage, int> dig_annex(int room, int count) {
        // Returns the room that was found along with the annex, for callers whose other work must
        // happen in that same room.
        for (int tries = 0; tries < room_count(); ++tries) {
            if (const auto annex = site_.dig_annex(site_.chambers[room], count, dice_))
                return {*annex, room};
            // Goes round the rooms from 1 to the last and never back to the first hall. With
            // last_room() at 5, room 4 leads to 5, 5 to 1, and 0 to 1. As many tries as there are
            // rooms are enough to reach each of these from any start.
            room = room % last_room() + 1;
        }
        throw std::runtime_error("no space for a side room in " + recipe_.name);
    }

    Point3 inwards(const Passage& annex) const { return mine_.normal({annex.last, Mine::BACK}); }

    // Turns the spot with the annex, so that a number means the same corner whichever way the
    // annex was dug. Numbers from 4 on start again at the first corner.
    Point3 corner_spot(const Passage& annex, int n) const {
        return Axes::facing(inwards(annex)).to_world(CORNER_SPOTS[n % std::size(CORNER_SPOTS)]);
    }

    // Turns it level towards `goal`. Straight above or below the goal there is no way to turn to,
    // so it keeps the room's own bearing.
    void face_level(Mine::Object& object, Point3 goal, int room) {
        const Point3 way = goal - object.position;
        const Point3 level_way{way.x, 0, way.z};
        if (level_way.x == 0 && level_way.z == 0)
            object.axes = site_.chambers[room].axes;
        else
            object.face(level_way);
    }

    void face_middle(Mine::Object& object, int room) {
        face_level(object, mine_.centre(site_.chambers[room].middle(Chamber::GROUND)), room);
    }

    // The first ship looks down the nave of the first hall, with its companions along the back wall
    // and a welcome of supplies ahead.
    void place_ships() {
        const Chamber& hall = site_.chambers[0];
        // Counts cells in the hall's own block and takes the seat off the vacant list. Asking for
        // a seat twice, as the two welcome powerups do, is fine.
        const auto seat = [&](int x, int layer, int z) {
            return occupy(0, hall.block.at({x, Chamber::GROUND + layer, z}));
        };
        mine_.player(seat(2, 0, 0)).shift(hall.axes.to_world({0, 2, -3})).axes = hall.axes;
        for (int n = 1; n < PLAYERS; ++n) {
            // The other seven ships are spread over the rooms beyond the first hall, one vacant
            // segment each.
            const int room = spread(n - 1, PLAYERS - 1);
            face_middle(mine_.player(vacancy(room)), room);
        }
        for (const int segment : {seat(0, 0, 0), seat(4, 0, 0), seat(2, 1, 0)})
            mine_.coop_start(segment).axes = hall.axes;
        mine_.powerup(POW_SHIELD, seat(2, 0, 2)).shift(hall.axes.to_world({-7, -2, 0}));
        mine_.powerup(POW_ENERGY, seat(2, 0, 2)).shift(hall.axes.to_world({7, -2, 0}));
        for (const int x : {0, 4})
            mine_.crate(seat(x, 0, 4)).shift({0, -6, 0}).axes = hall.axes;
    }

    // The first hall is shut off, so that nothing can come at the ship before it sets out.
    void hang_doors() {
        for (size_t n = 0; n < layout_.links.size(); ++n) {
            const Layout::Link& link = layout_.links[n];
            // Tunnels were dug in the order of the links, so one index serves both. The door hangs
            // at the far side of the tunnel's first segment.
            const Place frame{site_.tunnels[n].first, Mine::FRONT};
            if (link.lock != Mine::NONE) {
                mine_.side({frame.segment, Mine::BOTTOM}).texture = TEX_HAZARD;
                mine_.door(frame, {.key = key_kind(link.lock).key});
            } else if (is_arena() ? link.to == last_room() : link.from == 0 || dice_.one_in(3)) {
                // In an arena only the way to the reactor's room gets here. Elsewhere it is each
                // way out of the first hall, and about one in three of the other unlocked links.
                // The dice are rolled only for those others.
                mine_.door(frame, {.clip = dice_.pick(PLAIN_DOORS)});
            }
        }
    }

    void place_keys() {
        for (int n = 0; n < recipe_.keys; ++n) {
            const Chamber& chamber = site_.chambers[layout_.key_rooms[n]];
            mine_.powerup(key_kind(n).powerup, chamber.middle(Chamber::GROUND));
        }
    }

    // A boss takes the reactor's place, but for netgames without robots.
    void build_reactor_and_exit() {
        const Chamber& vault = site_.chambers.back();
        // The reactor stands in the middle of the ground layer and a boss one layer above it, so a
        // mine can hold both.
        mine_.reactor(vault.middle(Chamber::GROUND)).axes = vault.axes;
        if (recipe_.boss != Mine::NONE)
            face_entrance(mine_.robot(recipe_.boss, vault.middle(Chamber::GROUND + 1)),
                          last_room());

        const Place door = vault.port(layout_.exit_side);
        // Whatever exit_tunnel adds is numbered from here on, which is how the loop below finds
        // the tunnel's segments.
        const int first = mine_.segment_count();
        mine_.exit_tunnel(door, second_game_ ? EXIT_TUNNEL_K2 : EXIT_TUNNEL_K1);
        // The sign hangs over the doorway: on the same side of the cell above it.
        mine_.side({mine_.side({door.segment, Mine::TOP}).neighbour, door.side}).overlay =
            TEX_SIGN_EXIT;
        for (int segment = first; segment < mine_.segment_count(); ++segment) {
            mine_.paint(segment, TEX_RIBS);
            mine_.side({segment, Mine::BOTTOM}).texture = TEX_CONVEYOR;
            // Lights the segments at offsets 1, 4, 7 and so on, which leaves the one at the
            // doorway dark.
            if ((segment - first) % 3 == 1)
                mine_.side({segment, Mine::TOP}).overlay = TEX_LAMP_STRIP;
        }
    }

    // In the first game it ends the level, so only the reactor's death opens it. In the second the
    // ship comes back through it.
    void build_secret_exit() {
        const Passage annex = dig_annex(second_game_ ? last_room() - 1 : last_room(), 3).first;
        // The three segments of the annex are numbered in a row from the room outwards: a grey
        // chamber behind the gate, then two of crystal behind the energy curtain that carries the
        // trigger.
        const Place gate{annex.first, Mine::FRONT};
        const Place threshold{annex.first + 1, Mine::FRONT};
        mine_.paint(annex.first, TEX_ROCK_GREY);
        mine_.paint(annex.first + 1, TEX_CRYSTAL);
        mine_.paint(annex.last, TEX_CRYSTAL);
        mine_.door(
            gate,
            {.locked = !second_game_, .closes_itself = second_game_, .clip = CLIP_SECRET_ROCK});
        if (!second_game_)
            mine_.reactor_links.push_back(gate);
        mine_.wall(threshold, Mine::WallKind::illusion, TEX_ENERGY);
        mine_.trigger(threshold, Action::secret_exit);
        // The ship comes back in front of the curtain, not behind it, and looks towards the room,
        // so it does not set off the trigger again by flying straight on.
        mine_.secret_return_segment = annex.first;
        mine_.secret_return_axes = Axes::facing(-inwards(annex));
    }

    void cage_guide() {
        const Passage cage = dig_annex(0, 1).first;
        mine_.blastable_wall(cage.mouth);
        mine_.side({cage.last, Mine::TOP}).overlay = TEX_LAMP_BLUE;
        mine_.robot(BOT_GUIDE, cage.last).face(-inwards(cage));
    }

    void build_goal(int room, Station goal, int texture, int flag) {
        // The flag goes to the middle of the base itself, which find_vacancies kept free, even if
        // the goal's annex had to move to another room.
        const Passage annex = dig_annex(room, 1).first;
        mine_.paint(annex.last, texture);
        mine_.station(annex.last, goal);
        mine_.powerup(flag, site_.chambers[room].middle(Chamber::GROUND));
    }

    void build_goals() {
        build_goal(BLUE_BASE, Station::blue_goal, TEX_GOAL_BLUE, POW_FLAG_BLUE);
        build_goal(RED_BASE, Station::red_goal, TEX_GOAL_RED, POW_FLAG_RED);
    }

    void build_energy_centre(int room) {
        const Passage annex = dig_annex(room, 2).first;
        for (const int segment : {annex.first, annex.last}) {
            mine_.paint(segment, TEX_ENERGY_WALL);
            mine_.station(segment, Station::energy);
        }
        mine_.wall(annex.mouth, Mine::WallKind::illusion, TEX_ENERGY);
    }

    void build_repair_bay(int room) {
        const Passage bay = dig_annex(room, 1).first;
        mine_.paint(bay.last, TEX_CIRCUITS);
        mine_.side({bay.last, Mine::TOP}).texture = TEX_LIGHT_PANEL;
        mine_.station(bay.last, Station::repair);
        mine_.powerup(POW_SHIELD, bay.last);
    }

    // It starts when the ship enters its room.
    void build_robot_maker(int wanted_room) {
        // The bay may end up in another room than the wanted one, so the trigger is put at the
        // entrance of the room that was found.
        const auto [bay, room] = dig_annex(wanted_room, 1);
        mine_.paint(bay.last, TEX_ROBOT_MAKER);
        const auto types = recipe_.robots.begin();
        // Takes the first two types of the recipe, so a recipe with robot makers must name at
        // least two robots.
        mine_.robot_maker(bay.last, {types, types + ROBOT_TYPES_PER_MAKER});
        const Place entrance = site_.chambers[room].entrance;
        if (mine_.side(entrance).wall == Mine::NONE)
            mine_.trigger(entrance, Action::robot_maker);
        // A second maker in the same room finds a wall at the entrance and adds its link to that
        // wall's trigger, so one crossing starts both. This counts on such a wall having a
        // trigger.
        const int trigger = mine_.walls[mine_.side(entrance).wall].trigger;
        mine_.triggers[trigger].links.push_back({bay.last, Mine::BACK});
    }

    void build_stations() {
        build_energy_centre(1);
        if (recipe_.keys != 1)
            build_energy_centre(is_arena() ? 3 : last_room() - 2);
        build_repair_bay(last_room() - 1);
        // Makers go to the key rooms from the last key backwards, and the surplus to room 1. With
        // three keys and four makers the rooms are those of the red, gold and blue key, then room
        // 1. An arena has no key rooms, so there they all ask for room 1.
        for (int n = 0; n < recipe_.robot_makers; ++n)
            build_robot_maker(n < recipe_.keys ? layout_.key_rooms[recipe_.keys - 1 - n] : 1);
    }

    void build_vaults() {
        const int count = static_cast<int>(recipe_.vaults.size());
        for (int n = 0; n < count; ++n) {
            const Passage annex = dig_annex(spread(n, count), 2).first;
            build_vault(mine_, annex, recipe_.vaults[n], second_game_);
            // Deals the treasures out in turn. With two vaults and five treasures the first vault
            // gets numbers 0, 2 and 4 and the second 1 and 3; t / count then numbers them 0, 1, 2
            // within their vault to pick the corner. Without vaults the treasures are left out.
            for (int t = n; t < std::ssize(recipe_.treasures); t += count)
                mine_.powerup(recipe_.treasures[t], annex.last)
                    .shift(corner_spot(annex, t / count));
        }
    }

    void imprison_hostages() {
        for (int first = 0; first < recipe_.hostages; first += HOSTAGES_PER_CELL) {
            // Fills one cell per four hostages, going back a room for each from the one before the
            // reactor's. Six hostages make a cell of four and, one room earlier, a cell of two in
            // corners 0 and 1.
            const Passage cell = dig_annex(last_room() - 1 - first / HOSTAGES_PER_CELL, 2).first;
            mine_.blastable_wall({cell.first, Mine::FRONT});
            mine_.side({cell.first, Mine::TOP}).overlay = TEX_LAMP_BLUE;
            mine_.side({cell.last, Mine::TOP}).texture = TEX_LIGHT_PANEL;
            for (int n = first; n < std::min(first + HOSTAGES_PER_CELL, recipe_.hostages); ++n)
                mine_.hostage(cell.last).shift(corner_spot(cell, n));
        }
    }

    // A fan behind a grate: only something to look at.
    void build_air_duct() {
        const Passage duct = dig_annex(1, 1).first;
        mine_.paint(duct.last, TEX_VENTS);
        mine_.side({duct.last, Mine::FRONT}).overlay = TEX_FAN;
        mine_.side({duct.last, Mine::TOP}).overlay = TEX_LAMP_BLUE;
        mine_.wall(duct.mouth, Mine::WallKind::closed, TEX_GRATE);
    }

    void face_entrance(Mine::Object& robot, int room) {
        face_level(robot, mine_.centre(site_.chambers[room].entrance), room);
    }

    Mine::Behaviour behaviour_of(int type, int serial) const {
        switch (type) {
        case BOT_SAPPER:
            return Mine::FLEE;
        case BOT_SNIPER:
            return Mine::SNIPE;
        case BOT_SENTRY:
        case BOT_CAPACITOR:
            return Mine::HOLD;
        default:
            const Mine::Behaviour usual[] = {Mine::HOLD,
                                             Mine::NORMAL,
                                             Mine::GUARD,
                                             Mine::NORMAL,
                                             Mine::FLANK,
                                             Mine::NORMAL,
                                             second_game_ ? Mine::PATROL : Mine::SNIPE};
            // The serial number runs on through the mine, so robots of one type take different
            // entries: with three types in turn, the first type has serials 0, 3 and 6 and so
            // holds, acts normally, then patrols or snipes depending on the game.
            return usual[serial % std::size(usual)];
        }
    }

    void place_robots() {
        // Not reset for each room, so the types carry on where the last room stopped. With three
        // types and two robots a room, room 1 gets the first and second, room 2 the third and
        // first. The list may be empty only if robots_per_room is 0.
        int serial = 0;
        for (int room = 1; room < room_count(); ++room) {
            for (int n = 0; n < recipe_.robots_per_room; ++n, ++serial) {
                const int type = recipe_.robots[serial % recipe_.robots.size()];
                Mine::Object& robot = mine_.robot(type, vacancy(room), behaviour_of(type, serial));
                face_entrance(robot, room);
                if (dice_.one_in(4))
                    robot.cargo = {Mine::Thing::powerup, dice_.pick(SUPPLIES), 1};
            }
        }
        if (recipe_.has_thief) {
            mine_.robot(BOT_THIEF, vacancy(last_room() - 1));
            mine_.placed_mine(vacancy(last_room() - 1));
        }
    }

    void place_supplies() {
        for (int n = 0; n < std::ssize(recipe_.weapons); ++n)
            mine_.powerup(recipe_.weapons[n], vacancy(spread(n, recipe_.weapons.size())));
        // Puts one thing halfway along each tunnel, whose segments are numbered in a row. For
        // segments 10 to 13 this is 24 / 2 = 12, the later of the two middle ones.
        for (const Passage& tunnel : site_.tunnels)
            mine_.powerup(dice_.pick(SUPPLIES), (tunnel.first + tunnel.last + 1) / 2);
    }

    // One lamp in every third tunnel.
    void make_lamps_flicker() {
        // Looks at tunnels 1, 4, 7 and so on, and only at lamps in the third segment of each. A
        // tunnel with no lamp there stays steady.
        for (size_t n = 1; n < site_.tunnels.size(); n += 3) {
            for (const Mine::Lamp& lamp : mine_.lamps) {
                if (lamp.place.segment == site_.tunnels[n].first + 2)
                    mine_.flickering_lights.push_back(
                        {lamp.place, dice_.pick(FLICKER_PATTERNS), 0.1});
            }
        }
    }

    const LevelRecipe& recipe_;
    const bool second_game_;
    Dice dice_;
    Layout layout_;
    Excavation site_;
    // Must be declared after site_, which it refers into.
    Mine& mine_ = site_.mine;
    std::vector<std::vector<int>> vacancies_;  // for each room, segments that nothing stands in
};

}  // namespace

Mine generate_mine(const LevelRecipe& recipe) {
    return Generator(recipe).generate();
}

}  // namespace sample
