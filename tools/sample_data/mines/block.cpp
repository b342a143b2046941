/*
 * Fills a box of cells with mine segments, skipping the cells that stay rock. Lattice points get a
 * vertex when a hollow cell first needs them, and neighbours are joined as the segments are added,
 * so the block is complete once constructed.
 */
#include "sample_data/mines/block.h"

#include <array>

#include "misc/bytes.h"

namespace sample {
namespace {

constexpr Cell VERTEX_STEPS[8] = {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0},
                                  {1, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}};

int index_of(Cell cell, Cell size) {
    return cell.x + size.x * (cell.y + size.y * cell.z);
}

}  // namespace

Block::Block(Mine& mine, Cell size, const std::function<Point3(Cell)>& position,
             const std::function<bool(Cell)>& is_hollow)
    : size_(size), segments_(size.x * size.y * size.z, Mine::NONE) {
    const Cell lattice = size + Cell{1, 1, 1};
    std::vector<int> vertices(lattice.x * lattice.y * lattice.z, Mine::NONE);
    const auto vertex_at = [&](Cell point) {
        int& vertex = vertices[index_of(point, lattice)];
        if (vertex == Mine::NONE)
            vertex = mine.add_vertex(position(point));
        return vertex;
    };

    for (int index = 0; index < std::ssize(segments_); ++index) {
        const Cell cell{index % size.x, index / size.x % size.y, index / (size.x * size.y)};
        if (!is_hollow(cell))
            continue;
        std::array<int, 8> corners;
        for (int i = 0; i < 8; ++i)
            corners[i] = vertex_at(cell + VERTEX_STEPS[i]);
        const int segment = segments_[index] = mine.add_segment(corners);
        // Cells are listed in the order their segments are added, which Chamber::holds relies on.
        hollow_cells_.push_back(cell);
        // x runs fastest, then y, then z, so neighbours with a lower coordinate already have their
        // segments; the others join when their own turn comes.
        for (const int side : {Mine::LEFT, Mine::BOTTOM, Mine::BACK}) {
            if (const int neighbour = at(cell + SIDE_STEPS[side]); neighbour != Mine::NONE)
                mine.join({segment, side}, {neighbour, Mine::OPPOSITE[side]});
        }
    }
}

int Block::at(Cell cell) const {
    // Each axis needs its own check, as x = -1 would otherwise index the end of another row.
    const bool inside = index_in_range(cell.x, size_.x) && index_in_range(cell.y, size_.y) &&
                        index_in_range(cell.z, size_.z);
    return inside ? segments_[index_of(cell, size_)] : Mine::NONE;
}

}  // namespace sample
