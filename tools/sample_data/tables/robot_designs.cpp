/*
 * Builds each robot's shape out of simple solids, with x to the right, y up and z forward. Small
 * helpers make barrels, wings, legs and the like, and one function for each robot joins them into
 * a Design of body solids, guns and limbs. A limb lists its pivot, its angles, its solids and
 * sometimes a gun point, with the positions in the robot's own coordinates and not measured from
 * the pivot. Paired limbs are written for the right side only. robot_design() finds the function
 * for a type in a table and calls it, so nothing is kept between calls.
 */
#include "sample_data/tables/robot_designs.h"

namespace sample {
namespace {

// Points straight ahead and narrows to three quarters of `radius` at the muzzle. Guns are placed
// by hand to match: the drone's barrel starts at z 0.9 and reaches 1.5, so its gun sits at z 2.4.
Solid barrel(Vec from, float reach, float radius, Skin skin = MACHINERY) {
    return beam(skin, from, from + Vec{0, 0, reach}, radius, radius * 0.75f);
}

// Reaches out to the right from `root`; its tip lies `rise` higher and `sweep` further back.
Solid wing(Skin skin, Vec root, float chord, float span, float rise, float sweep) {
    // The loft is drawn along z and the quarter turn lays it out to the right. The same turn makes
    // the tip's sideways shift, the last value, a shift backwards, so a negative `sweep` brings
    // the tip forward. Moving it to `root` comes last, or the turn would carry the root away too.
    return loft(4, skin,
                {{0, chord, chord * 0.14f}, {span, chord * 0.3f, chord * 0.05f, rise, sweep}})
        .turned({0, 90})
        .at(root);
}

// A wing stood on end, whose tip is swept back by a full chord. The sign of `height` only picks
// the direction, up or down, and its size gives the span. The wing is made at the origin so that
// the roll leaves its root in place.
Solid fin(Skin skin, Vec root, float chord, float height) {
    return wing(skin, {}, chord, std::abs(height), 0, chord)
        .turned({0, 0, height > 0 ? 90.0f : -90.0f})
        .at(root);
}

// The tubes open at the middle's z plus the half depth. Designs put the gun 0.1 or 0.2 beyond
// that: the brute's opening is at 0.6 + 1.5 = 2.1 and its gun at 2.2.
Solid launcher(Skin skin, Vec middle, Vec half_size) {
    return box(skin, half_size).front(TUBES).at(middle);
}

// The thigh widens from 0.7 of `radius` to the full `radius` at the knee, where the shin starts
// equally thick and then runs to a point at the foot. It pivots at the hip and has no gun.
Limb leg(Skin skin, Vec hip, Vec knee, Vec foot, float radius) {
    return {hip,
            {0, 0, -14},
            {beam(MACHINERY, hip, knee, radius * 0.7f, radius), beam(skin, knee, foot, radius, 0)}};
}

// An arm with two fingers and a gun at the wrist. With the claw's shoulder at (1.3, 0, -0.6) and a
// reach of 1.5, the elbow is at (2.6, -0.3, -0.1) and the wrist at (2.6, -0.3, 1.4).
Limb pincer(Skin skin, Vec shoulder, float reach) {
    const Vec elbow = shoulder + Vec{1.3, -0.3, 0.5};
    const Vec wrist = elbow + Vec{0, 0, reach};
    return {shoulder,
            {0, 28},
            {beam(MACHINERY, shoulder, elbow + Vec{-0.4, 0, -0.2}, 0.3, 0.3),
             beam(skin, elbow + Vec{0, 0, -0.9}, wrist, 0.4, 0.6),
             beam(CHROME, wrist + Vec{0, 0.35, 0}, wrist + Vec{-0.9, 0.6, 1.7}, 0.3, 0),
             beam(CHROME, wrist + Vec{0, -0.35, 0}, wrist + Vec{-0.9, -0.6, 1.7}, 0.3, 0)},
            wrist};
}

Design drone() {
    const Skin skin = plate(ORANGE * 0.9f);
    return Design({loft(6, skin, {{-1.8, 0.7}, {-0.4, 1.4}, {0.8, 1.4}, {1.6, 0.9}})
                       .front(eye(CYAN))
                       .back(ENGINE),
                   fin(MACHINERY, {0, 1.4, 0.1}, 0.7, 1.3)})
        .limbs_both({{1.6, 0, 0},
                     {18},
                     {loft(4, skin, {{-1.2, 0.3, 0.4}, {-0.4, 0.55, 0.9}, {0.9, 0.55, 0.6}})
                          .at({2.2, 0, 0}),
                      barrel({2.2, 0, 0.9}, 1.5, 0.26)},
                     Vec{2.2, 0, 2.4}});
}

Design claw() {
    const Skin skin = plate(GREEN * 0.75f);
    return Design({loft(4, skin, {{-2.8, 0.5, 0.4}, {-0.6, 1.3, 1.4}, {1.3, 1, 0.7, -0.3}})
                       .front(visor(RED))
                       .back(ENGINE),
                   fin(CHROME, {0, 1.3, -0.6}, 0.6, 1.4)})
        .limbs_both(pincer(skin, {1.3, 0, -0.6}, 1.5));
}

// All three pairs of feet end at y -2.2, so the robot stands level. A change to one pair's height
// has to be made to the others too.
Design spider() {
    const Skin skin = plate(RED);
    return Design({ball(skin, 1.7).band(1, stripe(RED)).at({0, 0.3, -1}),
                   loft(4, MACHINERY, {{0.55, 1, 0.8}, {2.1, 0.8, 0.55}}).front(visor(YELLOW))})
        .gun({0, -0.6, 2.3})
        .limbs_both(leg(skin, {1.2, 0, 1.2}, {3, 1.5, 2.1}, {3.6, -2.2, 2.8}, 0.38))
        .limbs_both(leg(skin, {1.7, 0, -0.3}, {3.6, 1.8, 0}, {4.5, -2.2, 0.2}, 0.38))
        .limbs_both(leg(skin, {1.6, 0, -1.7}, {3.2, 1.5, -2.3}, {3.7, -2.2, -3}, 0.38));
}

Design mite() {
    const Skin skin = plate(RED);
    return Design({loft(6, skin, {{-1.6}, {-0.2, 0.9}, {0.9, 0.65}}).front(eye(YELLOW))})
        .gun({0, 0, 1.1})
        .limbs_both(leg(skin, {1, 0, 0}, {1.9, 0.9, 0.4}, {1.9, -1.3, 1.2}, 0.25));
}

// Each arm has two barrels but a single gun. It lies midway between them, at y 0.4 between 0 and
// 0.8, and level with their muzzles at z 1 + 1.8 = 2.8.
Design sentry() {
    const Skin skin = plate(SAND);
    return Design({loft(8, skin, {{-3, 0.5}, {-1.2, 1.5}, {-0.6, 1.5}}).band(1, HAZARD).upright(),
                   loft(4, skin, {{-1.4, 1.2, 0.9}, {0.6, 1.5, 1}, {1.6, 0.9, 0.7}})
                       .front(eye(RED))
                       .at({0, 0.4, 0}),
                   beam(CHROME, {0.7, 1.4, -0.7}, {0.7, 3.2, -0.9}, 0.12, 0)})
        .limbs_both(
            {{1.6, 0.4, 0},
             {-18},
             {box(MACHINERY, {0.5, 0.8, 1}).at({2.1, 0.4, 0}),
              barrel({2.1, 0.8, 1}, 1.8, 0.2, CHROME), barrel({2.1, 0, 1}, 1.8, 0.2, CHROME)},
             Vec{2.1, 0.4, 2.8}});
}

// The torso and head that the brute, the siege and the warden share; the callers add guns and
// limbs. Standing the torso upright turns its lengths into heights and its back end, the engine,
// into the underside. It is then 1.7 wide to each side and 1.3 deep to the front, and the callers'
// arm pivots at x 1.7 and the warden's chest plate at z 1.3 rely on that.
Design hulking(Skin skin, Colour eyes) {
    return Design({loft(4, skin, {{-2.6, 0.7, 0.6}, {-0.4, 1.7, 1.3}, {1.3, 1.7, 1.3}})
                       .back(ENGINE)
                       .upright(),
                   loft(4, MACHINERY, {{-0.7, 0.9, 0.6}, {1.3, 0.8, 0.5, -0.1}})
                       .front(visor(eyes))
                       .at({0, 1.9, 0})});
}

Design brute() {
    const Skin skin = plate(RUST);
    return hulking(skin, YELLOW)
        .limbs_both(
            {{1.7, 0.7, 0},
             {16},
             {loft(4, skin, {{-1.2, 0.8, 0.4}, {0.2, 0.9, 0.6}, {1.2, 0.8, 0.4}}).at({2.6, 1, 0}),
              launcher(MACHINERY, {2.6, -0.4, 0.6}, {0.8, 0.8, 1.5})},
             Vec{2.6, -0.4, 2.2}});
}

// Two pairs of launchers, one above the other, with opposite angles so that they tilt against each
// other. The small wing starts at x 3.1, which is the outer side of the lower launcher: 2.4 + 0.7.
Design siege() {
    const Skin skin = plate(BLUE);
    return hulking(skin, RED)
        .limbs_both({{1.7, 1.4, 0},
                     {-14},
                     {launcher(stripe(BLUE), {2.7, 1.7, 0}, {1, 0.9, 1.6})},
                     Vec{2.7, 1.7, 1.8}})
        .limbs_both({{1.7, -0.4, 0},
                     {14},
                     {launcher(skin, {2.4, -0.9, 0.5}, {0.7, 0.7, 1.5}),
                      wing(HAZARD, {3.1, -0.9, 0.2}, 1, 1, -1, 0.4)},
                     Vec{2.4, -0.9, 2.1}});
}

// The wing's tip lands at x 0.9 + 2.4 = 3.3 and y 0.9, and the negative sweep puts it 0.6 forward.
// The spike hangs from there, so a change to the wing's span or rise means moving the spike and
// the gun as well.
Design phantom() {
    const Skin skin = plate(VIOLET);
    return Design({loft(4, skin, {{-3.4}, {-0.4, 0.9, 0.8}, {2, 0.7, 0.4}}).front(visor(GREEN))})
        .limbs_both({{0.9, 0, 0},
                     {0, 0, -20},
                     {wing(skin, {0.9, 0, 0}, 1.7, 2.4, 0.9, -0.6),
                      beam(CHROME, {3.5, 0.9, 0}, {3.3, -0.6, 2.4}, 0.3, 0)},
                     Vec{3.3, -0.4, 2.2}});
}

// The drill is a single limb on the centre line. Its pivot lies on its own axis and its angle is a
// pure roll, so it twists in place. The gun is 0.1 short of the drill's tip.
Design driller() {
    const Skin skin = plate(TEAL);
    return Design({loft(6, skin, {{-2.4, 0.8}, {-1.4, 1.3}, {0.3, 1.3}}).back(ENGINE),
                   box(MACHINERY, {0.7, 0.35, 0.7}).front(visor(RED)).at({0, 1.65, -0.4})})
        .limb({{0, 0, 0.3},
               {0, 0, 20},
               {loft(6, CHROME, {{0.3, 1.1}, {1.2, 0.85}, {3.6}}).band(0, HAZARD)},
               Vec{0, 0, 3.5}})
        .limbs_both({{1.5, 0, -0.6}, {0, 0, -18}, {wing(skin, {1.5, 0, -0.6}, 1, 1.6, -1.2, 0.9)}});
}

// The glowing dome stands on the shell, and both are lofts turned upright that meet at height 0.3.
// The eye is the front of a short barrel that ends at z 2.4, just behind the gun.
Design brain() {
    const Skin skin = plate(STONE);
    return Design({loft(8, core(MAGENTA), {{0.3, 1.6}, {1.4, 1.4}, {2.2, 0.6}}).upright(),
                   loft(8, skin, {{-1.1, 1}, {-0.3, 1.9}, {0.3, 1.9}}).upright(),
                   barrel({0, 0, 1.9}, 0.5, 0.55).front(eye(GREEN))})
        .gun({0, 0, 2.5})
        .limbs_both(leg(CHROME, {0.6, -1.2, 0.6}, {1.5, -1.9, 1}, {0.8, -3.3, 1.2}, 0.22))
        .limbs_both(leg(CHROME, {0.6, -1.2, -0.6}, {1.5, -1.9, -1}, {0.8, -3.3, -1.2}, 0.22));
}

// The abdomen is a limb of its own that pivots at z -0.6, exactly where it joins the body, so the
// two stay together when it swings. Its tail end hangs 1.5 lower.
Design wasp() {
    const Skin skin = plate(YELLOW * 0.9f);
    return Design({loft(6, skin, {{-0.6, 0.6}, {0.5, 0.95}, {1.7, 0.7}}).front(visor(RED))})
        .gun({0, -0.8, 1.8})
        .limb({{0, 0, -0.6},
               {16},
               {loft(6, HAZARD, {{-3.2, 0, 0, -1.5}, {-1.7, 0.9, 0.9, -0.5}, {-0.6, 0.5}})}})
        .limbs_both({{1.1, 0.4, 0.4}, {0, 0, 22}, {wing(GLASS, {1.1, 0.4, 0.4}, 1, 2.2, 1.3, 0.5)}})
        .limbs_both(leg(CHROME, {0.8, -0.8, 0.8}, {1.4, -1.3, 1.2}, {0.7, -2, 2.2}, 0.16));
}

// The lower fin gets a negative height, which makes it point down. The guns lie at z 3.4, slightly
// inside the glowing tips that end at 3.6.
Design lancer() {
    const Skin skin = plate(WHITE * 0.85f);
    return Design({loft(4, skin, {{-2.6, 0.6, 0.7}, {-1.2, 1.1, 1.2}, {0.9, 0.7, 0.7}})
                       .front(eye(GREEN))
                       .back(ENGINE),
                   fin(stripe(GREEN * 0.6f), {0, 1.2, -1.2}, 0.9, 1.6),
                   fin(stripe(GREEN * 0.6f), {0, -1.2, -1.2}, 0.9, -1.6)})
        .limbs_both(
            {{1.1, 0, -1.2},
             {0, 14},
             {loft(4, skin, {{-2.2, 0.3, 0.4}, {-1, 0.7, 0.9}, {2, 0.3, 0.35}}).at({1.8, 0, 0}),
              beam(core(GREEN), {1.8, 0, 2}, {1.8, 0, 3.6}, 0.3, 0)},
             Vec{1.8, 0, 3.4}});
}

// The side nozzles are lofts turned to the right, so their front, the engine, faces outwards at x
// 1.7 + 0.8 = 2.5. These limbs carry no gun; the only one is on the body.
Design sapper() {
    const Skin skin = plate(MOSS);
    return Design({loft(8, skin, {{-2.2, 1.2}, {-1.4, 1.7}, {0.6, 1.7}, {1.4, 1.1}})
                       .band(0, HAZARD)
                       .back(TUBES),
                   box(MACHINERY, {0.8, 0.5, 0.4}).front(visor(ORANGE)).at({0, 0.2, 1.8})})
        .gun({0, -0.5, 2.2})
        .limbs_both({{1.7, 0, 0},
                     {20},
                     {loft(6, MACHINERY, {{0, 1}, {0.8, 1.1}})
                          .front(ENGINE)
                          .turned({0, 90})
                          .at({1.7, 0, -0.3})}});
}

// The gun belongs to the long lower barrel, whose muzzle is at z 0.4 + 3.6 = 4. The upper and
// lower wings mirror each other in rise and in roll, and together form a cross.
Design sniper() {
    const Skin skin = plate(STEEL);
    return Design({loft(4, skin, {{-2.4, 0.4, 0.5}, {-1, 0.8, 1.1}, {0.4, 0.7, 0.9}}).back(ENGINE),
                   barrel({0, 0.45, 0.4}, 0.7, 0.5).front(eye(RED)),
                   barrel({0, -0.45, 0.4}, 3.6, 0.22, CHROME)})
        .gun({0, -0.45, 3.9})
        .limbs_both(
            {{0.8, 0.4, -1}, {0, 0, 18}, {wing(stripe(RED), {0.8, 0.4, -1}, 0.9, 2, 2.2, 0.6)}})
        .limbs_both(
            {{0.8, -0.4, -1}, {0, 0, -18}, {wing(skin, {0.8, -0.4, -1}, 0.9, 2, -2.2, 0.6)}});
}

Design kamikaze() {
    Design design({ball(HAZARD, 1.6, 8).band(1, core(RED)).front(eye(RED)).back(ENGINE)});
    // Four spikes a quarter turn apart. The loop covers both sides itself, so it adds single
    // limbs; paired ones would double the spikes.
    for (const float bank : {45, 135, 225, 315}) {
        // Drawn pointing right and then rolled. The pivot gets the same roll, which keeps it at
        // the root of its spike.
        const Solid spike = beam(CHROME, {1.45, 0, 0}, {2.6, 0, 0.9}, 0.35, 0);
        design.limb({turned(Vec{1.45, 0, 0}, {0, 0, bank}), {}, {spike.turned({0, 0, bank})}});
    }
    return design;
}

Design guide() {
    const Skin skin = plate(CYAN * 0.9f);
    return Design(
               {ball(plate(WHITE * 0.85f), 1.3, 8).band(1, skin).front(eye(GREEN)).back(eye(CYAN)),
                beam(core(GREEN), {0, 1.15, 0}, {0, 2.1, -0.3}, 0.1, 0.25)})
        .limbs_both({{1.15, 0, 0}, {}, {wing(stripe(BLUE), {1.15, 0, 0}, 0.6, 1.2, -0.3, 0.7)}});
}

// The spikes on top are part of the body and don't move with a limb. The only guns are those at
// the wrists of the pincers.
Design thief() {
    const Skin skin = plate(MAGENTA * 0.8f);
    return Design({loft(6, skin, {{-1, 1}, {0.6, 1}, {1.8, 0.55}}).front(visor(YELLOW)),
                   ball(plate(SAND), 1.1).back(ENGINE).at({0, 0.2, -2})})
        .both(beam(skin, {0.5, 1, 0.2}, {1, 2.6, -0.6}, 0.3, 0))
        .limbs_both(pincer(MACHINERY, {1.2, -0.3, -0.3}, 1));
}

Design leech() {
    const Skin skin = plate(TEAL);
    // Drawn level and then rolled by 35 degrees up or down. That takes its root from (1.2, 0) to
    // about (0.98, 0.69), which is why the pivots below are at (1, 0.7) and (1, -0.7).
    const Solid fang = beam(CHROME, {1.2, 0, 1.2}, {0.7, 0, 3.4}, 0.4, 0);
    return Design({loft(6, skin, {{-1, 1}, {0, 1.4}, {1.2, 1.4}})
                       .band(0, core(CYAN))
                       .front(eye(CYAN))})
        .gun({0, 0, 1.5})
        .limb({{0, 0, -1}, {0, 25}, {loft(6, skin, {{-3.6}, {-2, 0.8}, {-1, 0.9}})}})
        .limbs_both({{1, 0.7, 1.2}, {-18, 25}, {fang.turned({0, 0, 35})}})
        .limbs_both({{1, -0.7, 1.2}, {18, 25}, {fang.turned({0, 0, -35})}});
}

Design burster() {
    const Skin skin = plate(VIOLET);
    // One ball serves for the sac on top and for those on the arms, each a moved copy. The top one
    // belongs to the body.
    const Solid sac = ball(core(ORANGE), 1);
    return Design({ball(skin, 1.8).front(eye(ORANGE)).back(ENGINE), sac.at({0, 2.45, -0.2})})
        .limbs_both({{1.8, -0.6, 0},
                     {16},
                     {sac.at({2.7, -0.9, -0.2}), barrel({2.7, -0.9, 0.7}, 1.2, 0.3)},
                     Vec{2.7, -0.9, 1.9}});
}

Design capacitor() {
    // Drawn once and used as both caps: stood upright it goes on top, and turned the other way it
    // goes underneath. It starts at 1.6, where the glowing core ends.
    const Solid end = loft(6, plate(STEEL), {{1.6, 1.7}, {2.4, 1.7}, {3.6, 0.5}}).band(0, HAZARD);
    return Design({loft(6, core(CYAN), {{-1.6, 0.9}, {1.6, 0.9}}).upright(), end.upright(),
                   end.turned({90})})
        .limbs_both({{2, 0, 0}, {}, {box(MACHINERY, {0.25, 2.2, 0.7}).at({2.25, 0, 0})}});
}

// Adds horns, a chest plate, arms and legs to the shared torso. The plate is a limb without angles
// of its own, and the gun in front of it belongs to the body. The hips at y -1.7 are within the
// torso, which reaches down to -2.6.
Design warden() {
    const Skin skin = plate(RED);
    return hulking(plate(STEEL), RED)
        .both(beam(CHROME, {0.9, 2.2, 0.4}, {1.6, 4.2, 1}, 0.35, 0))
        .gun({0, 0, 1.8})
        .limb({{0, 0, 1.3},
               {},
               {loft(8, skin, {{1.3, 1}, {1.7, 0.8}}).front(core(RED)).at({0, 0.2, 0})}})
        .limbs_both({{1.7, 0.8, 0},
                     {14},
                     {loft(6, skin, {{-1.5, 0.5}, {-0.3, 1}, {1.2, 0.8}}).at({2.85, 1, 0}),
                      launcher(MACHINERY, {2.85, -0.7, 0.7}, {0.75, 0.7, 1.7}),
                      beam(CHROME, {3.3, 1.9, -0.2}, {4, 3.1, -0.4}, 0.3, 0)},
                     Vec{2.85, -0.7, 2.5}})
        .limbs_both(leg(skin, {1.3, -1.7, 0}, {1.9, -2.7, 0.5}, {1.3, -4.5, 0.2}, 0.4));
}

Design hive() {
    const Skin skin = plate(VIOLET);
    Design design({loft(8, skin, {{-2.8, 0.9}, {-1.2, 2}, {0.8, 2}, {1.6, 1.6}})
                       .band(2, MACHINERY)
                       .front(GATE)
                       .back(ENGINE)});
    // Each pass adds a mirrored pair, so two passes give four petals in a cross. Everything is
    // drawn level on the right, and the pivot, solids and gun must all get the same roll to stay
    // together.
    for (const float bank : {45, -45}) {
        // The front end shifts 0.3 to the right, which puts it at x 2.7 + 0.3 = 3 and z 2.2, where
        // the sting begins.
        const Solid petal = loft(4, stripe(MAGENTA * 0.6f),
                                 {{-1.8, 0.2, 0.4}, {0, 0.7, 1.1}, {2.2, 0.3, 0.45, 0, 0.3}});
        const Solid sting = beam(core(MAGENTA), {3, 0, 2.2}, {2.6, 0, 3.6}, 0.3, 0);
        design.limbs_both({turned(Vec{2, 0, 0}, {0, 0, bank}),
                           {bank / 5, -9},
                           turned(Solids{petal.at({2.7, 0, 0}), sting}, {0, 0, bank}),
                           turned(Vec{2.6, 0, 3.4}, {0, 0, bank})});
    }
    return design;
}

// The chimneys are beams that run upwards, so their front, the engine, is the open top. The arms
// end at z 2.4, just behind their guns.
Design forge() {
    const Skin skin = plate(RUST);
    return Design({loft(4, skin, {{-2.2, 1.5, 1.4}, {0.6, 1.9, 1.8}, {1.7, 1.4, 1.1, -0.3}})
                       .front(core(ORANGE))
                       .back(ENGINE),
                   box(MACHINERY, {0.8, 0.4, 0.7}).front(visor(YELLOW)).at({0, 2.2, 0.3})})
        .both(beam(MACHINERY, {1.2, 1.6, -1.2}, {1.3, 3.6, -1.5}, 0.35, 0.45, 6).front(ENGINE))
        .gun({0, -0.3, 2})
        .limbs_both({{1.9, 0, 0},
                     {14},
                     {loft(6, skin, {{-1.6, 0.6}, {-0.6, 0.9}, {1.6, 0.9}, {2.4, 0.7}})
                          .band(2, HAZARD)
                          .front(eye(ORANGE))
                          .at({2.95, -0.5, 0})},
                     Vec{2.95, -0.5, 2.5}});
}

// Its bare back shows where to hit it.
Design citadel() {
    // The armoured shell ends at z -1 and the glowing core sticks out behind it to -2.6. Tall
    // shields cover the sides, each with a launcher that opens at z 2.3, just behind its gun.
    const Skin skin = plate(WHITE * 0.85f);
    return Design({loft(8, skin, {{-1, 2}, {0.6, 2}, {1.8, 1.1}}).front(eye(BLUE)),
                   loft(8, core(GREEN), {{-2.6, 0.7}, {-1, 1.5}}),
                   fin(stripe(BLUE), {0, 2, 0}, 0.8, 2), fin(stripe(BLUE), {0, -2, 0}, 0.8, -2)})
        .gun({0, 0, 2.1})
        .limbs_both({{2, 0, 0},
                     {0, 12},
                     {loft(6, plate(BLUE), {{-0.2, 0.9, 2.4}, {0.5, 0.9, 2.4}, {1.1, 0.55, 1.5}})
                          .at({3.05, 0, 0}),
                      launcher(MACHINERY, {3.05, 0, 1.7}, {0.5, 0.5, 0.6})},
                     Vec{3.05, 0, 2.4}});
}

// Holds a function and not a finished Design, so that the table can be a compile-time constant and
// a robot is drawn only when asked for.
struct Blueprint {
    Robot type;
    Design (*draw)();
};

// The order is free, as rows are found by type. A new robot needs its own row here as well as its
// entry in ROBOTS.
constexpr Blueprint BLUEPRINTS[] = {
    {BOT_DRONE, drone},     {BOT_CLAW, claw},          {BOT_SPIDER, spider},
    {BOT_SENTRY, sentry},   {BOT_BRUTE, brute},        {BOT_PHANTOM, phantom},
    {BOT_DRILLER, driller}, {BOT_BRAIN, brain},        {BOT_WASP, wasp},
    {BOT_LANCER, lancer},   {BOT_SAPPER, sapper},      {BOT_SIEGE, siege},
    {BOT_MITE, mite},       {BOT_BOSS_WARDEN, warden}, {BOT_BOSS_HIVE, hive},
    {BOT_SNIPER, sniper},   {BOT_KAMIKAZE, kamikaze},  {BOT_GUIDE, guide},
    {BOT_THIEF, thief},     {BOT_BOSS_FORGE, forge},   {BOT_BOSS_CITADEL, citadel},
    {BOT_LEECH, leech},     {BOT_BURSTER, burster},    {BOT_CAPACITOR, capacitor},
};
// Compares only the number of rows, so it is still up to the table to name each type once.
static_assert(std::size(BLUEPRINTS) == std::size(ROBOTS));

}  // namespace

// Draws the robot anew on each call. `type` must have a row in the table, since the row found is
// used at once.
Design robot_design(Robot type) {
    return std::ranges::find(BLUEPRINTS, type, &Blueprint::type)->draw();
}

}  // namespace sample
