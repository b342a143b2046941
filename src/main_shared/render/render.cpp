/*
 * Draws the mine as seen from one eye, from the farthest entry to the nearest, so that near things
 * cover far ones. render_view_from sets up the view and finds the eye's segment;
 * render_mine_segments then collects segments and objects, applies the lights and draws the walls
 * and then the objects of each entry. Walls take their corner points from Vertex_render_points,
 * which rotate_vertex_list has to fill first. render_update_flash moves the pulse of the lights
 * on, apart from the drawing.
 */
#include "render/render.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "2d/draw.h"
#include "3d/draw.h"
#include "3d/view.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "hud/automap.h"
#include "misc/error.h"
#include "misc/scoped_value.h"
#include "render/game_screen.h"
#include "render/lighting.h"
#include "render/object_draw.h"
#include "render/object_lists.h"
#include "render/palette_flash.h"
#include "render/portals.h"
#include "render/render_rules.h"
#include "render/texmerge.h"
#include "texmap/texmap.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

// A full turn is 0x10000, so this heading is one unit short of half a turn.
constexpr vm_angles LOOKING_BACK{.pitch = 0, .bank = 0, .heading = 0x7FFF};

fix_angle Light_flash_angle;
fix Wall_light_scale = F1_0;  // of the current view

// A side that is being drawn.
struct drawn_side {
    int segnum, sidenum;
    // A reference to the mine's own side, so a texture number corrected by side_texture stays
    // corrected.
    side& data;
    int passability;

    int vertex(int corner) const {
        return Segments[segnum].verts[Side_corner_vertices[sidenum][corner]];
    }
};

const gr_bitmap& side_texture(side& s) {
    if (s.tmap_num < 0 || s.tmap_num >= NumTextures)
        s.tmap_num = 0;
    // An overlay of 0 means none. One outside the table is ignored, and the base texture is drawn
    // alone.
    if (s.tmap_num2 != 0 && s.overlay_texture() < NumTextures)
        return texmerge_get(s.tmap_num, s.tmap_num2);
    return resident_bitmap(Textures[s.tmap_num]);
}

void draw_cloaked_face(PointList points, const wall& cloaked) {
    const ScopedValue fading(gr_fill_fade_level, cloaked.cloak_value);
    gr_set_color(gr_closest_color(0, 0, 0));
    r3d_draw_poly(points);
}

// The corners go round the outline, three or four of them; triangle picks the normal that belongs
// to them.
void render_draw_face(const drawn_side& s, std::initializer_list<int> corners, int triangle) {
    std::array<render_point*, CORNERS_PER_SIDE> points;
    std::array<uvl, CORNERS_PER_SIDE> uvls;
    size_t count = 0;
    for (const int corner : corners) {
        const int vertex = s.vertex(corner);
        render_point& point = Vertex_render_points[vertex];
        const auto [u, v, baked_light] = s.data.uvls[corner];
        const fix light = fix_mul(Wall_light_scale, baked_light) + Dynamic_light[vertex] +
                          viewer_light_on_wall(point, s.data.normals[triangle]);
        points[count] = &point;
        // The three lights are added up before the cap: 0.8 baked and 0.3 dynamic make 1.1, drawn
        // as 1.0.
        uvls[count++] = {u, v, std::min(light, F1_0)};
    }

    const PointList polygon = std::span(points).first(count);
    if (s.passability & WID_CLOAKED)
        draw_cloaked_face(polygon, Walls[s.data.wall_num]);
    else
        r3d_draw_tmap(polygon, std::span(uvls).first(count), side_texture(s.data));
}

vm_vector way_to_eye(const drawn_side& s) {
    const vm_vector& corner = Mine_vertices[s.vertex(s.data.type == SIDE_IS_TRI_13 ? 1 : 0)];
    if constexpr (SIDE_FACING_IS_EXACT)
        return vm_vec_direction(View_eye_position, corner).unit;
    // For a flat side only the sign of the dot product counts, so the length need not be taken
    // out. Split sides need a unit vector, because looks_flat compares the products with fixed
    // limits.
    if (s.data.type == SIDE_IS_QUAD)
        return View_eye_position - corner;
    return vm_vec_direction_quick(View_eye_position, corner).unit;
}

// Two triangles pass for one face when they lie nearly in a plane and the eye cannot tell.
bool looks_flat(const drawn_side& s, fix facing0, fix facing1) {
    // The cosine of about 20 degrees, the widest angle between the two normals.
    constexpr fix NEARLY_PARALLEL = 0.9375_fix;
    constexpr fix SAME_FACING = 0x100;
    const auto [least, most] = std::minmax(facing0, facing1);
    // Facings of 0.3 and 0.5 pass, as 0.5 is below 0.6; 0.3 and 0.7 do not. From within the
    // segment itself this way is closed, and only nearly equal facings will do.
    const bool seen_from_afar =
        Viewer_object->segnum != s.segnum && least > 0.25_fix && most < 2 * least;
    return (most - least < SAME_FACING || seen_from_afar) &&
           vm_vec_dot(s.data.normals[0], s.data.normals[1]) >= NEARLY_PARALLEL;
}

void draw_split_side(const drawn_side& s) {
    const vm_vector to_eye = way_to_eye(s);
    const fix facing0 = vm_vec_dot(to_eye, s.data.normals[0]);
    const fix facing1 = vm_vec_dot(to_eye, s.data.normals[1]);
    if (looks_flat(s, facing0, facing1)) {
        render_draw_face(s, {0, 1, 2, 3}, 0);
    } else if (s.data.type == SIDE_IS_TRI_02) {
        // The numbering follows the split: triangle 0 is corners 0, 1, 2 here but 0, 1, 3 in the
        // other type. Each triangle has to be tested and lit with the normal of the same number.
        if (facing0 >= 0)
            render_draw_face(s, {0, 1, 2}, 0);
        if (facing1 >= 0)
            render_draw_face(s, {0, 2, 3}, 1);
    } else {
        if (facing1 >= 0)
            render_draw_face(s, {1, 2, 3}, 1);
        if (facing0 >= 0)
            render_draw_face(s, {0, 1, 3}, 0);
    }
}

void render_side(int segnum, int sidenum) {
    const drawn_side s{segnum, sidenum, side_of(segnum, sidenum),
                       side_passability(segnum, sidenum)};
    if (!(s.passability & WID_RENDER))
        return;
    switch (s.data.type) {
    case SIDE_IS_QUAD:
        if (vm_vec_dot(way_to_eye(s), s.data.normals[0]) >= 0)
            render_draw_face(s, {0, 1, 2, 3}, 0);
        break;
    case SIDE_IS_TRI_02:
    case SIDE_IS_TRI_13:
        draw_split_side(s);
        break;
    default:
        fatal_error("Illegal side type in render_side, type = %i, segment # = %i, side # = %i\n",
                    s.data.type, segnum, sidenum);
    }
}

void draw_walls(int segnum) {
    // Also readies the corner points for render_draw_face. If all corners lie beyond one edge of
    // the view, nothing is drawn and the automap is not marked.
    if (rotate_vertex_list(Segments[segnum].verts).all != 0)
        return;
    if (ROBOT_VIEWS_FILL_AUTOMAP || Viewer_object->type != OBJ_ROBOT)
        Automap_visited[segnum] = 1;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++)
        render_side(segnum, sidenum);
}

// When the record is full its later half gives way: the nearest objects come last.
void record_as_seen(rendered_window_info& record, int16_t objnum) {
    if (record.num_objects == MAX_RENDERED_OBJECTS)
        record.num_objects /= 2;
    record.rendered_objects[record.num_objects++] = objnum;
}

void draw_with_attachments(object& obj) {
    object_draw(obj);
    int attached = obj.attached_obj;
    // The limit on hops ends the loop even if the chain of attachments runs in a circle.
    for (int hops = 0; object_exists(attached) && hops < MAX_OBJECTS; hops++) {
        object_draw(Objects[attached]);
        attached = Objects[attached].ctype.expl_info.next_attach;
    }
}

void draw_objects(int entry, int window) {
    for (const int16_t objnum : objects_drawn_with(entry)) {
        object& obj = Objects[objnum];
        if (render_hides_object(obj, window))
            continue;
        if (obj.type == OBJ_ROBOT || obj.type == OBJ_PLAYER)
            record_as_seen(Rendered_windows[window], objnum);
        // An object that follows itself would make a walk along its segment's list endless. The
        // link is cut, and the object is not drawn this time.
        if (obj.next == objnum)
            obj.next = -1;
        else
            draw_with_attachments(obj);
    }
}

void clip_textures_to(seg_window window) {
    Tmap_clip_left = window.left;
    Tmap_clip_top = window.top;
    Tmap_clip_right = window.right;
    Tmap_clip_bottom = window.bottom;
}

// What lies beyond the last segments drawn is black.
void clear_terminal_windows() {
    // The windows were found by the segment search, so this has to follow it, and it has to
    // precede the walls, which it would otherwise paint over.
    for (int entry = First_terminal_entry; entry < Visible_segment_count; entry++) {
        const seg_window& window = Visible_segment_windows[entry];
        gr_set_color(gr_closest_color(0, 0, 0));
        gr_fill_rect(window.left, window.top, window.right, window.bottom);
    }
}

}  // namespace

void render_mine_segments(int start_segnum, int window) {
    // Must come before the first rotation for this view, or points left from the previous view
    // would pass as current.
    render_advance_frame_count();
    Rendered_windows[window].num_objects = 0;
    Wall_light_scale = lights_are_pulsing() ? Light_flash_scale : F1_0;

    render_collect_segments(start_segnum);
    // Needs the finished segment list, since objects are shared out by entry.
    render_collect_objects();
    dynamic_lights_apply();
    clear_terminal_windows();

    for (int entry = Visible_segment_count - 1; entry >= 0; entry--) {
        Current_segment_depth = Visible_segment_depth[entry];
        clip_textures_to(Visible_segment_windows[entry]);
        draw_walls(Visible_segment_list[entry]);
        // An object can stick out of its segment's window, so it is clipped to the canvas only.
        clip_textures_to(whole_canvas_window());
        draw_objects(entry, window);
    }
}

void render_view_from(const vm_vector& eye, int window) {
    const object& viewer = *Viewer_object;
    r3d_start_frame();
    View_eye_position = eye;
    const int eye_segnum = find_point_segment(eye, viewer.segnum);

    // Only the console player's own view is turned round; any other viewer keeps looking ahead.
    const bool looks_back = Rear_view && &viewer == ConsoleObject;
    r3d_set_view(eye,
                 looks_back ? vm_matrix_multiply(viewer.orient, vm_angles_to_matrix(LOOKING_BACK))
                            : viewer.orient,
                 View_zoom);
    // The eye may lie in no segment at all, for which the search gives a negative number. The
    // viewer's own segment is the start then.
    render_mine_segments(eye_segnum >= 0 ? eye_segnum : viewer.segnum, window);
    r3d_end_frame();
}

void render_update_flash() {
    constexpr int WHITE_OUT_BEGUN = 10;  // of the blue flash
    // While the pulse is held, Light_flash_scale keeps its last value, so the lights stay as they
    // were.
    if (!lights_are_pulsing() || Palette_flash.blue > WHITE_OUT_BEGUN)
        return;
    // The cast drops whole turns, so the angle runs round and round without growing.
    Light_flash_angle =
        static_cast<fix_angle>(Light_flash_angle + fix_mul(light_pulse_rate(), FrameTime));
    Light_flash_scale = light_pulse_scale(fix_sincos_fast(Light_flash_angle).sin);
}
