/*
 * Draws up the plan of a mine as cells and links, either at random or as a fixed arena. The
 * planner grows rooms one at a time from those it has, and records each cell it uses, for a room
 * or a bend, so that later ones keep clear. When it gets stuck it gives up the whole plan, and
 * random_layout starts afresh with the same dice, which have moved on by then.
 */
#include "sample_data/mines/layout.h"

#include <algorithm>
#include <utility>

namespace sample {
namespace {

constexpr int LEVEL_SIDES[] = {Mine::FRONT, Mine::RIGHT, Mine::BACK, Mine::LEFT};
constexpr int TRIES_PER_ROOM = 20;

// A way out of a room by `side`, which after a bend goes on towards `heading`.
struct Route {
    // The cell by this side is the first one that the route enters. If the two directions differ
    // that cell is a bend, and the room lies one step further by `heading`. The room is then
    // entered by the side opposite to `heading`.
    int side;
    int heading;

    bool bends() const { return side != heading; }
    Cell next(Cell from) const { return from + SIDE_STEPS[side]; }
    Cell end(Cell from) const { return bends() ? next(from) + SIDE_STEPS[heading] : next(from); }
};

constexpr Route ROUTES[] = {
    {Mine::FRONT, Mine::FRONT}, {Mine::RIGHT, Mine::RIGHT}, {Mine::BACK, Mine::BACK},
    {Mine::LEFT, Mine::LEFT},   {Mine::TOP, Mine::TOP},     {Mine::BOTTOM, Mine::BOTTOM},
    {Mine::FRONT, Mine::LEFT},  {Mine::FRONT, Mine::RIGHT}, {Mine::BACK, Mine::LEFT},
    {Mine::BACK, Mine::RIGHT},  {Mine::LEFT, Mine::FRONT},  {Mine::RIGHT, Mine::BACK},
    {Mine::LEFT, Mine::BACK},   {Mine::RIGHT, Mine::FRONT},
};

class Planner {
public:
    explicit Planner(Dice& dice) : dice_(dice) {}

    // False when the rooms have boxed themselves in, or left no way for a loop.
    bool plan(int keys, int rooms_per_zone) {
        // The ship starts with its back to a wall and a way on straight ahead.
        layout_.rooms = {Cell{}};
        // Marking the cell behind the start as taken keeps that wall closed for the whole plan.
        taken_ = {Cell{}, SIDE_STEPS[Mine::BACK]};
        add_room(0, {Mine::FRONT, Mine::FRONT}, Mine::NONE);

        int loops = 0;
        int first = 0;
        for (int key = 0; key < keys; ++key) {
            while (room_count() < first + rooms_per_zone) {
                if (!grow(first, room_count(), Mine::NONE))
                    return false;
            }
            const int key_room = room_count() - 1;
            layout_.key_rooms.push_back(key_room);
            loops += close_loop(first);
            // The locked way leaves from a room before the key's own and never from the start, so
            // the range holds something only if a zone has three rooms or more. With two keys and
            // three rooms a zone, rooms 0 to 2 hold key 0 in room 2, room 3 lies behind its lock
            // and opens the next zone, key 1 is in room 5, and room 6 is the reactor's.
            if (!grow(std::max(first, 1), key_room, key))
                return false;
            first = key_room + 1;
        }
        return loops > 0 && find_exit();
    }

    Layout take() { return std::move(layout_); }

private:
    int room_count() const { return static_cast<int>(layout_.rooms.size()); }
    bool is_free(Cell cell) const { return std::ranges::count(taken_, cell) == 0; }

    void link(int from, Route route, int to, int lock) {
        // On a straight route this is the room's cell once more, which is harmless since the list
        // is only searched.
        taken_.push_back(route.next(layout_.rooms[from]));
        layout_.links.push_back({from, route.side, to, Mine::OPPOSITE[route.heading], lock});
    }

    void add_room(int from, Route route, int lock) {
        layout_.rooms.push_back(route.end(layout_.rooms[from]));
        taken_.push_back(layout_.rooms.back());
        link(from, route, room_count() - 1, lock);
    }

    // A new room off one of the rooms from `first` up to `end`.
    bool grow(int first, int end, int lock) {
        for (int tries = 0; tries < TRIES_PER_ROOM; ++tries) {
            const int from = first + dice_.below(end - first);
            const Route route = dice_.pick(ROUTES);
            const Cell cell = layout_.rooms[from];
            const bool shaft_at_start = from == 0 && route.next(cell).y != cell.y;
            // A side already in use needs no test of its own, as the cell beyond it is taken.
            if (!shaft_at_start && is_free(route.next(cell)) && is_free(route.end(cell))) {
                add_room(from, route, lock);
                return true;
            }
        }
        return false;
    }

    bool can_link(int from, Route route, int to) const {
        const Cell cell = layout_.rooms[from];
        // One direction is enough to check, because the planner's links run from a lower room
        // number to a higher one.
        const bool linked_already = std::ranges::any_of(
            layout_.links, [&](const Layout::Link& l) { return l.from == from && l.to == to; });
        return !linked_already && route.end(cell) == layout_.rooms[to] &&
               (!route.bends() || is_free(route.next(cell))) &&
               !layout_.is_linked(from, route.side) &&
               !layout_.is_linked(to, Mine::OPPOSITE[route.heading]);
    }

    // Only within a zone, or it would lead round a locked door.
    bool close_loop(int first) {
        for (int from = first; from < room_count(); ++from) {
            for (int to = from + 1; to < room_count(); ++to) {
                for (const Route route : ROUTES) {
                    if (can_link(from, route, to)) {
                        link(from, route, to, Mine::NONE);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // The exit tunnel takes two cells.
    bool find_exit() {
        for (const int side : LEVEL_SIDES) {
            const Cell next = layout_.rooms.back() + SIDE_STEPS[side];
            // Set before the test, so on success it already names the side that fits.
            layout_.exit_side = side;
            if (is_free(next) && is_free(next + SIDE_STEPS[side]))
                return true;
        }
        return false;
    }

    Dice& dice_;
    Layout layout_;
    std::vector<Cell> taken_;
};

}  // namespace

bool Layout::is_linked(int room, int side) const {
    return std::ranges::any_of(links, [=](const Link& link) {
        return (link.from == room && link.from_side == side) ||
               (link.to == room && link.to_side == side);
    });
}

Layout random_layout(Dice& dice, int keys, int rooms_per_zone) {
    // Needs at least one key: loops are only closed per key, and a plan without a loop is never
    // accepted.
    for (;;) {
        if (Planner planner(dice); planner.plan(keys, rooms_per_zone))
            return planner.take();
    }
}

Layout arena_layout() {
    Layout layout;
    layout.rooms = {Cell{}};
    for (const int side : {Mine::FRONT, Mine::RIGHT, Mine::BACK, Mine::LEFT, Mine::BOTTOM}) {
        const int room = static_cast<int>(layout.rooms.size());
        layout.rooms.push_back(SIDE_STEPS[side]);
        layout.links.push_back({0, side, room, Mine::OPPOSITE[side]});
    }
    for (int n = 0; n < 4; ++n) {
        const int next = (n + 1) % 4;
        // Each ring link turns one corner. For n = 0 room 1, ahead of the hub, is left by its
        // right side, and room 2, on the right, is entered by its front. The rooms must be
        // numbered in the order of LEVEL_SIDES for this to hold.
        layout.links.push_back({1 + n, LEVEL_SIDES[next], 1 + next, LEVEL_SIDES[n]});
    }
    return layout;
}

}  // namespace sample
