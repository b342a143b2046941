// The searches through the mine that decide what is dropped, and where.
#include <array>
#include <utility>

#include "weapons/drops.h"
#include "weapons/scatter.h"
#include "weapons/weapons_rules.h"
#include "world/wall.h"

namespace {

// A side without a neighbour or with a closed wall stops the player, and so does a locked door. An
// unlocked door counts as passable even while it is shut.
bool player_could_pass(int segnum, int sidenum) {
    if (Segments[segnum].children[sidenum] < 0)
        return false;
    const wall* w = wall_of(segnum, sidenum);
    if (!w)
        return true;
    return w->type == WALL_DOOR ? !(w->flags & WALL_DOOR_LOCKED) : w->type != WALL_CLOSED;
}

// The order in which a segment's sides are tried, so that a search favours no direction.
class SideOrder {
public:
    SideOrder() {
        if constexpr (SEGMENT_SEARCH_STARTS_SHUFFLED) {
            for (int i = 0; i < 4; ++i)
                std::swap(sides_[i], sides_[rand_below(SIDES_PER_SEGMENT)]);
        }
    }

    // Swapping keeps the six entries a permutation, so one round of turns still tries each side
    // once. With first_ at 4, the turns read entries 4, 5, 0, 1, 2 and 3.
    void stir() {
        const int a = rand_below(SIDES_PER_SEGMENT);
        const int b = rand_below(SIDES_PER_SEGMENT);
        std::swap(sides_[a], sides_[b]);
        if constexpr (SEGMENT_SEARCH_STARTS_SHUFFLED)
            first_ = rand_below(SIDES_PER_SEGMENT);
    }

    int operator[](int turn) const { return sides_[(first_ + turn) % SIDES_PER_SEGMENT]; }

private:
    std::array<int, SIDES_PER_SEGMENT> sides_{0, 1, 2, 3, 4, 5};
    int first_ = 0;
};

}  // namespace

// Depth 1 looks in this segment alone. No segment is marked as seen, so overlapping paths search
// it again and the cost climbs steeply with depth.
bool object_type_nearby(int segnum, object_type type, int id, int depth) {
    if (depth == 0)
        return false;
    for (int objnum = Segments[segnum].objects; objnum >= 0; objnum = Objects[objnum].next) {
        if (Objects[objnum].type == type && Objects[objnum].id == id)
            return true;
    }
    for (const int child : Segments[segnum].children) {
        if (child >= 0 && object_type_nearby(child, type, id, depth - 1))
            return true;
    }
    return false;
}

// Searches breadth first and returns the first segment taken from the queue at the wanted depth.
// Depth 0 gives the object's own segment, and -1 means that the queue ran empty sooner.
int segment_pick_connected(const object& obj, int depth) {
    constexpr int QUEUE_SIZE = 64;  // a wider front overruns it and loses segments, harmlessly
    std::array<int16_t, QUEUE_SIZE> queue{obj.segnum};
    int head = 0;
    int tail = 1;
    std::array<bool, MAX_SEGMENTS> visited{};
    std::array<int16_t, MAX_SEGMENTS> steps{};
    visited[obj.segnum] = true;

    SideOrder sides;
    while (head != tail) {
        const int segnum = queue[head];
        head = (head + 1) % QUEUE_SIZE;
        if (steps[segnum] >= depth)
            return segnum;

        sides.stir();
        for (int turn = 0; turn < SIDES_PER_SEGMENT; ++turn) {
            const int16_t child = Segments[segnum].children[sides[turn]];
            // The passage test comes first because a child may be -1, which must not index
            // visited, and because a segment refused at one side must stay unmarked for another
            // side to reach it.
            if (!player_could_pass(segnum, sides[turn]) || std::exchange(visited[child], true))
                continue;
            steps[child] = static_cast<int16_t>(steps[segnum] + 1);
            queue[tail] = child;
            tail = (tail + 1) % QUEUE_SIZE;
        }
    }
    return -1;
}
