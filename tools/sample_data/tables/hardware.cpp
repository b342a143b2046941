/*
 * Builds the player's ship, weapons, mines, flags, reactor and exit from a few kinds of primitive
 * solid, and enters those that are models into the tables. Small helpers make the parts that
 * weapons share, such as barrels in a circle or a breech, and cannon_shape and missile_shape
 * choose among them by weapon number. Loose shapes are returned as Solids for sprites, while a
 * Design also carries limbs, gun points and the order of its skins. add_hardware runs last in this
 * chain: it registers each model with its size and links the reactor to its wreck. The order of
 * guns and skins matters to the code that writes or recolours the models.
 */
#include "sample_data/tables/hardware.h"

#include "sample_data/tables/shading.h"

namespace sample {
namespace {

constexpr Skin HULL = plate(WHITE * 0.85f);

Design reactor_design() {
    const Skin armour = plate(STEEL);
    // The profile is drawn for the upper end, and a half turn gives the lower one.
    const Solid cap = loft(8, armour, {{2, 3.6}, {3.2, 3.6}, {5.2, 1.6}}).band(0, HAZARD).upright();
    Design design({loft(8, core(CYAN), {{-2, 2}, {2, 2}}).upright(), cap, cap.turned({180})});
    // Each gun is laid out along z and then turned to its diagonal. Pylon, cannon and muzzle must
    // take the same heading to stay in line. The muzzle at 5.6 is just beyond the cannon's end at
    // 5.4.
    for (const float heading : {45, 135, 225, 315}) {
        const Solid pylon = box(MACHINERY, {0.6, 2, 0.5}).at({0, 0, 3.1});
        const Solid cannon = beam(plate(RED * 0.8f), {0, 0, 3.6}, {0, 0, 5.4}, 0.8, 0.45);
        design.limbs[0].solids.push_back(pylon.turned({0, heading}));
        design.limbs[0].solids.push_back(cannon.front(eye(RED)).turned({0, heading}));
        // The point lies on a line from the centre through the barrel. RecordWriter::reactor_guns
        // depends on this, as it takes the direction of fire from the point itself.
        design.gun(turned(Vec{0, 0, 5.6}, {0, heading}));
    }
    return design;
}

Design reactor_wreck_design() {
    const Skin charred = plate(RUST * 0.45f);
    // This repeats the sections of the intact reactor's lower cap, so the stump is where the cap
    // was. The upper cap is gone and the core ends in a narrow, skewed tip.
    Design design({loft(8, charred, {{-5.2, 1.6}, {-3.2, 3.6}, {-2, 3.6}}).upright(),
                   loft(6, core(RED), {{-2, 2}, {0.2, 0.9, 0.9, 0.5}}).upright()});
    design.both(beam(MACHINERY, {2.6, -2, 1.6}, {3.2, 1.8, 2.4}, 0.55, 0.15));
    return design.both(beam(MACHINERY, {2.2, -2, -2.2}, {3.4, 0.2, -3}, 0.55, 0.2));
}

Design marker_design() {
    return Design({loft(6, MACHINERY, {{-1.6}, {-0.4, 0.9}, {0, 0.9}}).band(1, HAZARD).upright(),
                   loft(6, core(GREEN), {{0, 0.7}, {1, 0.7}, {1.6}}).upright()});
}

// The mouth of the exit tunnel.
Design portal_design(Skin skin, float lintel_tilt) {
    // The tilt comes before the move, so the lintel turns about its own middle. Turned after the
    // move, it would swing sideways about the origin, 12 units below.
    const Solid lintel = box(skin, {14, 2, 4}).front(HAZARD).turned({0, 0, lintel_tilt});
    return Design({lintel.at({0, 12, 0})}).both(box(skin, {2, 10, 4}).front(HAZARD).at({12, 0, 0}));
}

// Moves the barrel out along x, then spreads the copies evenly about the z axis: two are at 0 and
// 180 degrees, five are 72 degrees apart. A barrel that leans outwards along x leans outwards in
// each copy. The rockets use this for their fins too.
Solids barrels(int count, float spread, const Solid& barrel) {
    Solids all;
    for (int i = 0; i < count; i++)
        all.push_back(barrel.at({spread, 0, 0}).turned({0, 0, 360.0f * i / count}));
    return all;
}

// The breech ends at z = -0.2, where the front parts of the cannons begin. A front that starts
// further forward would leave a gap.
Solids with_breech(Solids front, Colour colour) {
    front.push_back(loft(6, plate(colour), {{-0.9, 0.2}, {-0.7, 0.34}, {-0.2, 0.34}}));
    return front;
}

Solids laser_cannon(Colour colour) {
    const Solid barrel = loft(6, CHROME, {{-0.2, 0.1}, {0.5, 0.1}, {0.6, 0.14}, {0.9, 0.08}});
    return with_breech(barrels(2, 0.2, barrel.band(2, light(colour))), colour * 0.8f);
}

Solids rotary_cannon(int count, Colour colour) {
    Solids front = barrels(count, 0.17, loft(4, CHROME, {{-0.2, 0.05}, {0.92, 0.05}}));
    // A collar round the bundle. Its radius of 0.26 is a little more than the 0.22 that the
    // barrels reach.
    front.push_back(loft(6, paint(colour), {{0.5, 0.26}, {0.66, 0.26}}));
    return with_breech(front, colour);
}

Solids fan_cannon(int count, Colour colour) {
    const Solid barrel = beam(CHROME, {0, 0, -0.2}, {0.26, 0, 0.6}, 0.08, 0.08);
    // The tip starts exactly where the barrel ends. Both go through the same count and spread
    // below, which keeps each tip on its barrel.
    const Solid tip = beam(light(colour), {0.26, 0, 0.6}, {0.34, 0, 0.85}, 0.1, 0.04);
    Solids front = barrels(count, 0.08, barrel);
    for (const Solid& each : barrels(count, 0.08, tip))
        front.push_back(each);
    return with_breech(front, colour * 0.8f);
}

Solids coil_cannon(int coils, Colour colour) {
    Solids front{loft(6, MACHINERY, {{-0.2, 0.14}, {0.7, 0.14}, {0.95}}).band(1, light(colour))};
    for (int i = 0; i < coils; i++) {
        // The coils share out a length of 0.75 and get narrower towards the muzzle. Two coils
        // start at -0.08 and 0.295, with radii of 0.3 and 0.27. Even four are 0.1875 apart, so
        // coils 0.11 long don't touch.
        const float z = -0.08f + 0.75f * i / coils;
        front.push_back(
            loft(8, light(colour), {{z, 0.3f - 0.03f * i}, {z + 0.11f, 0.3f - 0.03f * i}}));
    }
    return with_breech(front, STEEL);
}

Solids rocket(Colour nose, Colour body, float girth) {
    const Solid hull =
        loft(6, paint(body),
             {{-0.9, girth * 0.8f}, {-0.3, girth}, {0.4, girth}, {0.75, girth * 0.65f}, {1}});
    const Solid fin = loft(4, paint(nose), {{-0.9, 0.13, 0.02, 0, 0.1}, {-0.35, 0.01, 0.02}});
    Solids all = barrels(4, girth * 1.1f, fin);
    // Bands count from the tail, and the last two form the nose.
    all.push_back(hull.band(2, paint(nose)).band(3, paint(nose)).back(ENGINE));
    return all;
}

}  // namespace

// The guns are in the order that the game fires them: two pairs of cannons, the missile rails, the
// nose gun and the bomb bay.
Design ship_design(Colour colour) {
    const Skin wing = stripe(colour);
    const Skin trim = plate(colour);
    const Solid hull = loft(4, HULL, {{-2.6, 0.9, 0.55}, {0.6, 0.9, 0.55}, {4, 0.25, 0.12, -0.35}});
    Design design(
        {hull.band(1, trim),
         loft(4, GLASS, {{-1.4, 0.4, 0.05, 0.6}, {-0.2, 0.55, 0.35, 0.9}, {0.8, 0.4, 0.05, 0.6}})});
    design.limbs_both(
        {.pivot = {0.9, 0, -1},
         .solids = {
             loft(4, MACHINERY, {{-3, 0.5}, {0, 0.5}, {0.6, 0.3}}).back(ENGINE).at({1.4, 0, 0}),
             loft(4, wing, {{0, 1.2, 0.14}, {1.7, 0.55, 0.06, -0.7, 0.6}})
                 .turned({0, 90})
                 .at({1.9, 0, -1.2}),
             loft(4, trim, {{0, 0.07, 0.8}, {1.3, 0.05, 0.35, 0.6, 0.5}})
                 .upright()
                 .at({1.4, 0.5, -2}),
             beam(MACHINERY, {3.75, -0.7, -2.2}, {3.75, -0.7, 1.2}, 0.16, 0.1)}});
    // Each muzzle adds its mirror image first and then itself, giving guns 0 to 5 in pairs. The
    // nose gun becomes 6 and the bomb bay 7.
    for (const Vec muzzle : {Vec{2.2, -0.7, 1}, {3.6, -1.3, 0.5}, {1.5, -1.3, 1}})
        design.gun(mirrored(muzzle)).gun(muzzle);
    design.gun({0, -1, 3.2}).gun({0, -1.6, 0});
    // Other players' ships swap the last two.
    design.skin_order = {HULL, MACHINERY, GLASS, ENGINE, wing, trim};
    return design;
}

Solids cannon_shape(int weapon) {
    switch (weapon) {
    case WEAPON_SUPER_LASER_5:
        return laser_cannon(YELLOW);
    case WEAPON_VULCAN:
        return rotary_cannon(4, STONE * 0.8f);
    case WEAPON_GAUSS:
        return rotary_cannon(6, ORANGE);
    case WEAPON_SPREADFIRE:
        return fan_cannon(2, CYAN);
    case WEAPON_HELIX:
        return fan_cannon(5, GREEN);
    case WEAPON_PLASMA:
        return coil_cannon(2, GREEN);
    case WEAPON_PHOENIX:
        return coil_cannon(2, ORANGE);
    case WEAPON_FUSION:
        return coil_cannon(3, MAGENTA);
    case WEAPON_OMEGA:
        return coil_cannon(4, CYAN);
    // The plain laser has no case of its own and comes here, as does a weapon without a shape.
    default:
        return laser_cannon(RED);
    }
}

Solids missile_shape(int weapon) {
    constexpr Colour PALE = WHITE * 0.9f;
    switch (weapon) {
    case WEAPON_PROXIMITY:
        return mine_shape(RED);
    case WEAPON_SMART_MINE:
        return mine_shape(YELLOW);
    case WEAPON_HOMING:
        return rocket(RED, PALE, 0.14);
    case WEAPON_SMART:
        return rocket(GREEN, STEEL, 0.21);
    case WEAPON_MEGA:
        return rocket(YELLOW, RED * 0.85f, 0.27);
    case WEAPON_FLASH:
        return rocket(WHITE, YELLOW, 0.14);
    case WEAPON_GUIDED:
        return rocket(CYAN, BLUE, 0.16);
    case WEAPON_MERCURY:
        return rocket(VIOLET, PALE, 0.11);
    case WEAPON_EARTHSHAKER:
        return rocket(ORANGE, STONE * 0.55f, 0.29);
    // Concussion missiles come here, like other weapons that have no case.
    default:
        return rocket(ORANGE, MOSS, 0.14);
    }
}

Solids mine_shape(Colour colour) {
    // The spikes start inside the ball, whose radius is 0.62, so no gap shows at their feet. Their
    // points at 1 touch the unit sphere.
    const Solid spike = beam(CHROME, {0, 0, 0.55}, {0, 0, 1}, 0.12, 0);
    Solids all{ball(plate(STEEL * 0.7f), 0.62, 8).band(1, light(colour))};
    for (const Angles aim : {Angles{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90}, {-90}})
        all.push_back(spike.turned(aim));
    return turned(all, {90});
}

Solids flag_shape(Colour colour) {
    return {beam(CHROME, {-0.5, -0.85, 0}, {-0.5, 0.85, 0}, 0.05, 0.05),
            box(stripe(colour), {0.55, 0.36, 0.04}).at({0.1, 0.4, 0})};
}

void add_hardware(Tables& tables) {
    constexpr float WRECK_SIZE = 8.6f;
    constexpr float MARKER_SIZE = 2;
    constexpr float PORTAL_SIZE = 20;
    set_model(tables, MODEL_SHIP, ship_design(PLAYER_COLOURS[0]), from_fix(SHIP_SIZE));
    // Noted after the ship's model is set and before the loop adds to the list, so it is the index
    // of the first colour's pair.
    tables.first_team_pointer = static_cast<int>(tables.object_bitmap_pointers.size());
    // The first colour is left out because the ship's model already wears it. The other seven add
    // two pointers each, 14 in all.
    for (const Colour colour : std::span(PLAYER_COLOURS).subspan(1)) {
        // Stripe before plate matches wing before trim at the end of the ship's skin_order.
        // Swapping them would put the trim's skin on the wings.
        for (const Skin skin : {stripe(colour), plate(colour)})
            tables.object_bitmap_pointers.push_back(object_bitmap(tables, skin));
    }
    set_model(tables, MODEL_REACTOR, reactor_design(), from_fix(REACTOR_SIZE));
    set_model(tables, MODEL_REACTOR_WRECK, reactor_wreck_design(), WRECK_SIZE);
    // RecordWriter::model_successors writes this link.
    tables.models[MODEL_REACTOR].dead_model = MODEL_REACTOR_WRECK;
    set_model(tables, MODEL_MARKER, marker_design(), MARKER_SIZE);
    set_model(tables, MODEL_EXIT, portal_design(plate(STEEL), 0), PORTAL_SIZE);
    set_model(tables, MODEL_EXIT_WRECK, portal_design(plate(RUST * 0.45f), 6), PORTAL_SIZE);
    set_model(tables, MODEL_CRATE, Solids{box(plate(SAND), {1, 1, 1}).front(HAZARD).back(HAZARD)},
              from_fix(CRATE_SIZE));
    set_model(tables, MODEL_PLACED_MINE, mine_shape(RED), from_fix(PLACED_MINE_SIZE));
}

}  // namespace sample
