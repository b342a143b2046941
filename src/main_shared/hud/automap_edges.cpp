/*
 * Gathers the sides of the mine into a table of edges, each stored once with its faces, colour and
 * flags, and draws them as wire-frame. automap_build_edges must run first; automap_limit_depth
 * then only switches edges on and off by flag, and automap_draw_edges goes through the table for
 * each frame. Far walls are drawn straight away, while the rest wait in Draw_list to be sorted by
 * depth. That list points into the table, so it holds good only until the next build.
 */
#include "hud/automap_edges.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "2d/canvas.h"
#include "2d/palette.h"
#include "3d/draw.h"
#include "3d/view.h"
#include "data/tables.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/automap.h"
#include "hud/automap_rules.h"
#include "render/render.h"
#include "world/geometry.h"
#include "world/reactor.h"

namespace {

constexpr int MAX_AUTOMAP_EDGES = 6000;
// Further faces of an edge are not stored, but their colour and flags still count.
constexpr int MAX_EDGE_FACES = 4;
constexpr fix COPLANAR_DOT = 0xE667;  // 0.9
constexpr int FRONT_FACING_FADE_LEVEL = 8;
constexpr int FULL_LIGHT = 31;

constexpr int EF_USED = 0x01;
constexpr int EF_DEFINING = 0x02;  // the surface bends here
constexpr int EF_FRONTIER = 0x04;  // it also bounds a segment not yet visited
constexpr int EF_SECRET = 0x08;
// Set only on the two diagonals across a side, and keeps them drawn even when EF_DEFINING is gone.
constexpr int EF_GRATE = 0x10;
constexpr int EF_NO_FADE = 0x20;
constexpr int EF_TOO_FAR = 0x40;

constexpr menu_color WALL_COLOR = {58, 58, 58};
constexpr menu_color FUEL_COLOR = {58, 54, 26};
constexpr menu_color REACTOR_COLOR = {58, 0, 0};
constexpr menu_color ROBOT_MAKER_COLOR = {58, 0, 62};
constexpr menu_color SECRET_EXIT_COLOR = {58, 0, 62};
constexpr menu_color START_COLOR = {62, 0, 62};
constexpr menu_color UNVISITED_COLOR = {0, 0, 50};
constexpr menu_color BLUE_DOOR_COLOR = {0, 0, 62};
constexpr menu_color GOLD_DOOR_COLOR = {62, 62, 0};
constexpr menu_color RED_DOOR_COLOR = {62, 0, 0};

using vertex_pair = std::array<int16_t, 2>;

struct edge_face {
    int16_t segnum;
    uint8_t sidenum;

    // The first normal stands for the whole side, in the coplanar test as in the facing test.
    const vm_vector& normal() const { return side_of(segnum, sidenum).normals[0]; }
};

struct automap_edge {
    // Two sides that share an edge may name its corners in opposite order; sorting them makes both
    // find the same entry.
    vertex_pair verts;  // the smaller first
    std::array<edge_face, MAX_EDGE_FACES> faces;
    uint8_t num_faces;  // 0 in an empty slot
    uint8_t flags;
    uint8_t colour;

    std::span<const edge_face> used_faces() const { return std::span(faces).first(num_faces); }
    // Holds only after rotate_vertex_list has been given these vertices for the current view.
    fix depth(int end = 0) const { return Vertex_render_points[verts[end]].p3_vec.z; }
};

// How a side is drawn; without a colour, not at all.
struct side_style {
    std::optional<menu_color> colour;
    int flags = 0;
};

// Collisions move on to the next slot. Edges are never taken out singly, so a search may stop at
// the first empty slot.
std::vector<automap_edge> Automap_edges;  // a hash table
int Automap_num_edges;
std::vector<const automap_edge*> Draw_list;
// A palette index. Edges are known as plain wall by comparing their colour with it, so another
// colour that maps to the same index counts as wall too.
int Wall_colour;
int Unvisited_colour;

vertex_pair ordered(int16_t a, int16_t b) {
    return {std::min(a, b), std::max(a, b)};
}

// The edge, or the empty slot for it. Null when the table is full.
automap_edge* automap_find_edge(vertex_pair verts) {
    // In a table of 80, {3, 12} and {4, 7} both start at slot 27; whichever comes second goes into
    // 28 if that is free. The modulo wraps the search round to the front.
    const size_t start = verts[0] * 5 + verts[1];
    for (size_t probe = 0; probe < Automap_edges.size(); ++probe) {
        automap_edge& edge = Automap_edges[(start + probe) % Automap_edges.size()];
        if (edge.num_faces == 0 || edge.verts == verts)
            return &edge;
    }
    return nullptr;
}

void automap_add_edge(vertex_pair verts, edge_face face, int colour, int flags) {
    // While the count is below the table's size there is an empty slot, so automap_find_edge
    // cannot give null below.
    if (Automap_num_edges >= std::ssize(Automap_edges))
        return;
    automap_edge& edge = *automap_find_edge(verts);
    // Plain wall never paints over a colour already there. A blue door's edge stays blue when a
    // wall is added to it, and a wall's edge turns blue when the door comes second. Between two
    // colours that do not yield, the later wins.
    const bool yields =
        colour == Wall_colour || (AUTOMAP_UNVISITED_COLOR_YIELDS && colour == Unvisited_colour);
    if (edge.num_faces == 0 || !yields)
        edge.colour = static_cast<uint8_t>(colour);
    if (edge.num_faces == 0) {
        edge.verts = verts;
        // Each edge is taken for a bend at first; automap_build_edges clears the flag when it
        // finds coplanar faces.
        edge.flags = EF_USED | EF_DEFINING;
        ++Automap_num_edges;
    }
    if (edge.num_faces < MAX_EDGE_FACES)
        edge.faces[edge.num_faces++] = face;
    edge.flags |= flags;
}

// The style must have a colour. The outline goes in without EF_GRATE, so it follows the usual
// rules for hiding flat seams, and only the diagonals are kept regardless.
void add_side_edges(int segnum, int sidenum, const side_style& style) {
    const auto corners = side_vertex_list(segnum, sidenum);
    const edge_face face{static_cast<int16_t>(segnum), static_cast<uint8_t>(sidenum)};
    const int colour = style.colour->nearest();
    for (int i = 0; i < CORNERS_PER_SIDE; ++i)
        automap_add_edge(ordered(corners[i], corners[(i + 1) % CORNERS_PER_SIDE]), face, colour,
                         style.flags & ~EF_GRATE);
    if (style.flags & EF_GRATE) {
        automap_add_edge(ordered(corners[0], corners[2]), face, colour, style.flags);
        automap_add_edge(ordered(corners[1], corners[3]), face, colour, style.flags);
    }
}

// The segment's kind is asked before the side's, so even the open sides of a fuel centre are
// coloured. In an ordinary segment only a side with no child gets a colour.
std::optional<menu_color> plain_colour(int segnum, int sidenum) {
    const segment_special special = segment_data(segnum).special;
    if (special == SEGMENT_IS_FUEL)
        return FUEL_COLOR;
    if (special == SEGMENT_IS_REACTOR && (Reactor_present || AUTOMAP_SHOWS_IDLE_REACTOR))
        return REACTOR_COLOR;
    if (special == SEGMENT_IS_ROBOTMAKER)
        return ROBOT_MAKER_COLOR;
    if (Segments[segnum].children[sidenum] == CHILD_NONE)
        return WALL_COLOR;
    return std::nullopt;
}

std::optional<side_style> key_style(const wall& door) {
    switch (door.keys) {
    case KEY_BLUE:
        return side_style{BLUE_DOOR_COLOR, EF_NO_FADE};
    case KEY_GOLD:
        return side_style{GOLD_DOOR_COLOR, EF_NO_FADE};
    case KEY_RED:
        return side_style{RED_DOOR_COLOR, EF_NO_FADE};
    default:
        return std::nullopt;
    }
}

// A door shows its key on both faces, though only one may ask for it.
side_style door_style(const wall& door, const side_style& plain) {
    if (const auto keyed = key_style(door))
        return *keyed;
    // Tested after the near face's key, so a hidden door that needs a key shows the key's colour.
    // Any other hidden door looks like wall, and EF_SECRET keeps is_hidden from dropping it at the
    // frontier.
    if (door.clip_num >= 0 && (Wall_anims[door.clip_num].flags & WCF_HIDDEN))
        return {WALL_COLOR, EF_SECRET};
    const int behind = Segments[door.segnum].children[door.sidenum];
    if (behind < 0)
        return plain;
    // There may be no side leading back, or no wall on it; then the door takes the ordinary door
    // colour.
    const int far_side = segment_connecting_side(door.segnum, behind);
    const wall* far_face = far_side == -1 ? nullptr : wall_of(behind, far_side);
    return (far_face ? key_style(*far_face) : std::nullopt)
        .value_or(side_style{AUTOMAP_DOOR_COLOR});
}

side_style closed_wall_style(const wall& w) {
    // A closed wall that can be seen past is drawn as a grate, with both diagonals.
    const bool solid = !(side_passability(w.segnum, w.sidenum) & WID_RENDER_PAST);
    return {WALL_COLOR, solid && AUTOMAP_HIDES_SOLID_CLOSED_WALLS ? EF_SECRET : EF_GRATE};
}

// Later tests override earlier ones: the start segment's colour replaces that of a door, and the
// unvisited colour replaces both. Flags are kept through this, so a keyed door in an unvisited
// segment still does not fade. A secret exit returns before any of it.
side_style style_of(int segnum, int sidenum) {
    side_style style{plain_colour(segnum, sidenum)};
    if (const wall* w = wall_of(segnum, sidenum)) {
        if (automap_marks_secret_exit(*w))
            return {SECRET_EXIT_COLOR, EF_NO_FADE};
        if (w->type == WALL_BLASTABLE)
            style.colour = AUTOMAP_DOOR_COLOR;
        else if (w->type == WALL_DOOR)
            style = door_style(*w, style);
        else if (w->type == WALL_CLOSED)
            style = closed_wall_style(*w);
    }
    // Sets a colour even where there was none, so the open sides of the start segment are drawn
    // too.
    if (segnum == Player_starts[Player_num].segnum)
        style.colour = START_COLOR;
    if (style.colour && local_player().has(PLAYER_FLAGS_MAP_ALL) && !Automap_visited[segnum])
        style.colour = UNVISITED_COLOR;
    return style;
}

void automap_add_segment_edges(int segnum) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        if (const side_style style = style_of(segnum, sidenum); style.colour)
            add_side_edges(segnum, sidenum, style);
    }
}

// Where a known wall goes on into the unknown, the map leaves it open.
void mark_frontier(int unvisited_segnum) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        if (Segments[unvisited_segnum].children[sidenum] != CHILD_NONE)
            continue;
        const auto corners = side_vertex_list(unvisited_segnum, sidenum);
        for (int i = 0; i < CORNERS_PER_SIDE; ++i) {
            automap_edge* edge =
                automap_find_edge(ordered(corners[i], corners[(i + 1) % CORNERS_PER_SIDE]));
            // The search may also return an empty slot, which must not be flagged: only edges that
            // a known side has added are marked.
            if (edge && edge->num_faces > 0)
                edge->flags |= EF_FRONTIER;
        }
    }
}

// One pair is enough. The limit of 0.9 allows a bend of about 25 degrees: at 20 the dot product is
// 0.94 and the faces count as flat, at 30 it is 0.87 and they do not.
bool has_coplanar_faces(const automap_edge& edge) {
    for (int a = 0; a < edge.num_faces; ++a) {
        for (int b = a + 1; b < edge.num_faces; ++b) {
            if (AUTOMAP_KEEPS_EDGES_WITHIN_SEGMENT && edge.faces[a].segnum == edge.faces[b].segnum)
                continue;
            if (vm_vec_dot(edge.faces[a].normal(), edge.faces[b].normal()) > COPLANAR_DOT)
                return true;
        }
    }
    return false;
}

bool is_hidden(const automap_edge& edge) {
    if (!(edge.flags & EF_USED) || (edge.flags & EF_TOO_FAR))
        return true;
    // Hides a frontier edge only if it is plain wall and not secret. With both flags set the
    // masked value is 0x0C, not 0x04, and the edge stays.
    return (edge.flags & (EF_FRONTIER | EF_SECRET)) == EF_FRONTIER && edge.colour == Wall_colour;
}

void draw_edge(const automap_edge& edge, int fade_level) {
    gr_set_color(edge.flags & EF_NO_FADE ? edge.colour : gr_faded_color(fade_level, edge.colour));
    r3d_draw_line(Vertex_render_points[edge.verts[0]], Vertex_render_points[edge.verts[1]]);
}

// The mine's far walls face the viewer: they are drawn at once, and dim. Its outline and near walls
// wait to be drawn over them.
void draw_or_list(const automap_edge& edge) {
    // One vertex will do for the test, since it lies on all of the edge's faces. With two faces, a
    // count of 1 means outline, 2 a far wall and 0 a near one.
    const auto facing = std::ranges::count_if(edge.used_faces(), [&](const edge_face& face) {
        return r3d_normal_faces_viewer(Mine_vertices[edge.verts[0]], face.normal());
    });
    const bool outline = facing > 0 && facing < edge.num_faces;
    // A seam between flat faces that is not on the outline is left out, so that a wall of many
    // segments shows as one surface.
    if (!outline && !(edge.flags & (EF_DEFINING | EF_GRATE)))
        return;
    if (facing == edge.num_faces)
        draw_edge(edge, FRONT_FACING_FADE_LEVEL);
    else
        Draw_list.push_back(&edge);
}

// Edges of one depth cover each other in the order that this very sort leaves them in.
void sort_far_to_near(std::vector<const automap_edge*>& edges) {
    // A Shell sort: ten edges are sorted with gaps of 5, 2 and 1. The strict comparison never
    // swaps edges of equal depth with each other.
    for (size_t gap = edges.size() / 2; gap > 0; gap /= 2) {
        for (size_t i = gap; i < edges.size(); ++i) {
            for (size_t j = i; j >= gap && edges[j]->depth() > edges[j - gap]->depth(); j -= gap)
                std::swap(edges[j], edges[j - gap]);
        }
    }
}

}  // namespace

void automap_build_edges(bool whole_mine) {
    Wall_colour = WALL_COLOR.nearest();
    Unvisited_colour = UNVISITED_COLOR.nearest();
    // Four slots for each vertex, up to the cap: 1000 vertices give 4000 slots, 2000 give 6000.
    // Assigning also empties the slots of the last build.
    Automap_edges.assign(std::min(4 * (Highest_vertex_index + 1), MAX_AUTOMAP_EDGES), {});
    Automap_num_edges = 0;

    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        if (whole_mine || Automap_visited[segnum])
            automap_add_segment_edges(segnum);
    }
    // Needs a pass of its own after the first, since mark_frontier flags only edges already in the
    // table. With the whole mine shown there is no frontier.
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        if (!whole_mine && !Automap_visited[segnum])
            mark_frontier(segnum);
    }
    // Has to wait until all sides are in, as any of them may add the face that makes an edge flat.
    for (automap_edge& edge : Automap_edges) {
        if (has_coplanar_faces(edge))
            edge.flags &= ~EF_DEFINING;
    }
}

void automap_limit_depth(int limit) {
    const auto within = [limit](const edge_face& face) {
        return Automap_visited[face.segnum] <= limit;
    };
    for (automap_edge& edge : Automap_edges) {
        // One face within the limit keeps the edge. At a limit of 3, an edge between depths 3 and
        // 4 stays and one between 4 and 5 goes. Clearing the flag lets a raised limit bring edges
        // back.
        if (std::ranges::any_of(edge.used_faces(), within))
            edge.flags &= ~EF_TOO_FAR;
        else
            edge.flags |= EF_TOO_FAR;
    }
}

void automap_draw_edges() {
    Draw_list.clear();
    fix nearest = std::numeric_limits<fix>::max();
    for (const automap_edge& edge : Automap_edges) {
        if (is_hidden(edge))
            continue;
        // Rotating comes first, because the depths read below are those it has just worked out. An
        // edge is out of view when both its ends lie beyond the same border.
        const bool in_view = rotate_vertex_list(edge.verts).all == 0;
        // Edges out of view count here too, so the brightness does not depend on which of them are
        // on screen.
        nearest = std::min(nearest, edge.depth(AUTOMAP_FADE_VERTEX));
        if (in_view)
            draw_or_list(edge);
    }

    sort_far_to_near(Draw_list);
    for (const automap_edge* edge : Draw_list) {
        // A nearest edge behind the viewer counts as depth 0. The outer max is needed because
        // nearest may be taken from the other end of an edge, which can make the difference
        // negative.
        const fix beyond = std::max(edge->depth() - std::max(nearest, 0), 0);
        // Light falls evenly with depth: 31 at the nearest edge, about half at half of
        // AUTOMAP_FAR_DISTANCE, and from that distance on nothing is drawn.
        if (beyond < AUTOMAP_FAR_DISTANCE)
            draw_edge(*edge,
                      fix_to_int((F1_0 - fix_div(beyond, AUTOMAP_FAR_DISTANCE)) * FULL_LIGHT));
    }
}
