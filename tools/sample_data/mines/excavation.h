// Digs the rooms and tunnels of a layout out of the rock.
#pragma once

#include <optional>
#include <vector>

#include "sample_data/mines/block.h"
#include "sample_data/mines/dice.h"
#include "sample_data/mines/layout.h"

namespace sample {

// The textures of a mine.
struct Scenery {
    int rock, rubble;           // of caverns and rough tunnels
    int panel, floor, ceiling;  // of halls and lined tunnels
    int liquid;
    int lamp;
    double ambient_light;
};

struct Chamber {
    enum class Shape { hall, pillared_hall, cavern, reactor_vault };

    // The layer of cells that doors open on. Only pools lie below it.
    static constexpr int GROUND = 1;

    Shape shape;
    Block block;
    Axes axes;
    Mine::Place entrance{Mine::NONE};  // the side by which its tunnel from the start enters it

    int middle(int layer) const;
    Mine::Place port(int side) const;  // where a tunnel meets that wall, the floor or the ceiling
    bool holds(int segment) const;
};

// A run of segments that leads from the BACK of each to its FRONT.
struct Passage {
    Mine::Place mouth;  // the chamber's side that it starts behind
    int first, last;
};

struct Excavation {
    Mine mine;
    Scenery scenery;
    std::vector<Chamber> chambers;  // one for each room of the layout
    std::vector<Passage> tunnels;   // one for each link

    // A straight, level dead end off a wall of the chamber, if the rock has room for one.
    std::optional<Passage> dig_annex(const Chamber& chamber, int count, Dice& dice);

    void line(int segment);  // with panels, floor plates and ceiling

    // Hangs lamps and monitors on the sides that are still bare.
    void hang_fittings(Dice& dice);
};

Excavation excavate(const Layout& layout, const Scenery& scenery, Dice& dice);

}  // namespace sample
