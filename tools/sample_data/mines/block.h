// A block of segments with shared vertices: the body of every room.
#pragma once

#include <functional>
#include <vector>

#include "sample_data/mines/mine.h"

namespace sample {

struct Cell {
    int x = 0, y = 0, z = 0;

    friend Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    bool operator==(const Cell&) const = default;
};

// The step to the cell behind each side.
constexpr Cell SIDE_STEPS[Mine::SIDES] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0},
                                          {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

class Block {
public:
    // `position` is asked once for each lattice point in use, from {0, 0, 0} to `size`.
    Block(Mine& mine, Cell size, const std::function<Point3(Cell)>& position,
          const std::function<bool(Cell)>& is_hollow);

    // The cell's segment; Mine::NONE in a pillar or outside the block.
    int at(Cell cell) const;
    Cell size() const { return size_; }
    const std::vector<Cell>& hollow_cells() const { return hollow_cells_; }

private:
    Cell size_;
    std::vector<int> segments_;
    std::vector<Cell> hollow_cells_;
};

}  // namespace sample
