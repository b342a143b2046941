/*
 * Turns designs, which are limbs made of solids, into the model code that the games run. The
 * Design methods collect limbs and guns, and set_model scales them to the wanted radius and hands
 * the limbs to a Compiler. That splits the pieces by planes again and again, so that the code can
 * draw them in the right order from any side, and notes each skin it meets. Then set_model gives
 * those skins their textures through object_bitmap, which makes each picture only once, and stores
 * the finished record.
 */
#include "sample_data/tables/design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sample {
namespace {

// The first game's limits, which are the tighter.
constexpr int MAX_POINTS = 200;
constexpr size_t MAX_SKINS = 10;
// Operations refer to each other by 16-bit distances, so the code must not outgrow a signed one.
constexpr size_t MAX_CODE_SIZE = 0x7fff;

enum Operation {
    END = 0,
    FLAT_POLYGON = 2,
    TEXTURED_POLYGON = 3,
    SORT = 4,
    SUBMODEL = 6,
    POINTS_AT = 7
};

// Something that is drawn as a whole: a solid, or a limb.
struct Piece {
    // The number is what the drawing callback gets, and it survives the sorting. The span only
    // refers to the solids, which must outlive the piece.
    int number = 0;
    std::span<const Solid> solids;
};

// Starts inside out, so that the first point sets both ends.
struct Extent {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

// A plane between two groups, with `before` on the side that the normal points to. A negative
// overlap is a gap.
struct Parting {
    Vec normal;
    float distance = 0;
    float overlap = std::numeric_limits<float>::max();
    std::vector<Piece> behind;
    std::vector<Piece> before;
};

Extent extent_along(Vec direction, std::span<const Piece> pieces) {
    Extent extent;
    for (const Piece& piece : pieces) {
        for (const Solid& solid : piece.solids) {
            for (const Vec point : solid.points) {
                extent.low = std::min(extent.low, dot(point, direction));
                extent.high = std::max(extent.high, dot(point, direction));
            }
        }
    }
    return extent;
}

// Sorts the pieces by the middle of their extent along the normal and tries each cut between
// neighbours. If the lower group ends at 1 and the upper starts at 3, the overlap is -2 and the
// plane lies at 2. Only a smaller overlap replaces the best, so on a tie the earlier plane stays.
// There must be at least one piece.
void try_partings(Vec normal, std::vector<Piece> pieces, Parting& best) {
    std::ranges::stable_sort(pieces, {}, [&](const Piece& piece) {
        const Extent extent = extent_along(normal, {&piece, 1});
        return extent.low + extent.high;
    });
    for (auto cut = pieces.begin() + 1; cut != pieces.end(); ++cut) {
        const float high = extent_along(normal, {pieces.begin(), cut}).high;
        const float low = extent_along(normal, {cut, pieces.end()}).low;
        if (high - low < best.overlap)
            best = {
                normal, (high + low) / 2, high - low, {pieces.begin(), cut}, {cut, pieces.end()}};
    }
}

// Of the planes that lie like an axis or a face, the one with the widest gap or the least overlap.
Parting best_parting(const std::vector<Piece>& pieces) {
    Parting best;
    for (const Vec axis : {Vec{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
        try_partings(axis, pieces, best);
    for (const Piece& piece : pieces) {
        for (const Solid& solid : piece.solids) {
            for (const Face& face : solid.faces)
                try_partings(solid.normal(face), pieces, best);
        }
    }
    return best;
}

Bounds bounds_of(const Solids& solids) {
    const Piece all[] = {{0, solids}};
    const Extent x = extent_along({1, 0, 0}, all);
    const Extent y = extent_along({0, 1, 0}, all);
    const Extent z = extent_along({0, 0, 1}, all);
    Bounds bounds{{x.low, y.low, z.low}, {x.high, y.high, z.high}};
    for (const Solid& solid : solids) {
        // The radius is measured from the origin, not from the middle of the box, so it depends on
        // where the solids have been moved.
        for (const Vec point : solid.points)
            bounds.radius = std::max(bounds.radius, length(point));
    }
    return bounds;
}

// Components must be within 0 to 1, or they spill into their neighbours' bits. ORANGE gives 31, 15
// and 1, which makes 31 << 10 | 15 << 5 | 1 = 32225.
int fifteen_bits(Colour colour) {
    const auto five_bits = [](float value) { return static_cast<int>(std::lround(value * 31)); };
    return five_bits(colour.r) << 10 | five_bits(colour.g) << 5 | five_bits(colour.b);
}

class Compiler {
public:
    // Skins given here keep their places as the first texture numbers; others follow in the order
    // in which faces use them.
    Compiler(Game game, std::vector<Skin> skin_order)
        : game_(game), skins_(std::move(skin_order)) {}

    // The code opens with the sorting of the limbs. The body is called like a limb that never
    // turns, so that its own block draws nothing else when it is a wreck or is materialising.
    ModelRecord compile(const std::vector<Limb>& limbs) {
        ModelRecord model;
        std::vector<Piece> pieces;
        pieces.reserve(limbs.size());
        for (const Limb& limb : limbs)
            pieces.push_back({static_cast<int>(pieces.size()), limb.solids});
        // Where each limb's call stands in the code, so that it can be linked once the limb's
        // block is written. A lone limb has no call, and its block opens the code.
        std::vector<size_t> calls(limbs.size());
        if (limbs.size() > 1) {
            sorted(pieces, [&](int number) {
                calls[number] = out_.size();
                out_.i16(SUBMODEL).i16(number);
                vector(limbs[number].pivot);
                out_.i32(0);
            });
        }
        for (size_t i = 0; i < limbs.size(); i++) {
            // Byte 16 follows the operation, the number and the pivot, 2 + 2 + 12 bytes.
            if (limbs.size() > 1)
                link(calls[i], 16);
            // The call already carries the pivot, so the points are stored relative to it. The
            // sorting above used them in place.
            const Solids solids = moved(limbs[i].solids, limbs[i].pivot * -1);
            model.submodels.push_back(
                {static_cast<int>(out_.size()), limbs[i].pivot, bounds_of(solids)});
            submodel(solids);
        }
        if (points_ > MAX_POINTS || skins_.size() > MAX_SKINS || out_.size() > MAX_CODE_SIZE)
            throw std::length_error("a model of " + std::to_string(points_) +
                                    " points is too rich");
        model.code = out_.data();
        return model;
    }

    const std::vector<Skin>& skins() const { return skins_; }

private:
    void vector(Vec v) { out_.i32(to_fix(v.x)).i32(to_fix(v.y)).i32(to_fix(v.z)); }

    // Points a field of an earlier operation at what comes next.
    void link(size_t operation, size_t field) {
        // The distance counts from the start of the operation and ends at the current end of the
        // code, so the target has to be written directly after this call.
        out_.patch_i16(operation + field, out_.size() - operation);
    }

    // Blocks are padded, so that every operation stays on a multiple of four bytes.
    void end_block() { out_.i16(END).i16(0); }

    // Both sides of a parting hold at least one piece, so the recursion always reaches single
    // pieces. An empty list must not come in.
    void sorted(const std::vector<Piece>& pieces, const auto& draw) {
        if (pieces.size() == 1) {
            draw(pieces[0].number);
            end_block();
            return;
        }
        const Parting parting = best_parting(pieces);
        const size_t operation = out_.size();
        out_.i16(SORT).i16(0);
        vector(parting.normal);
        vector(parting.normal * parting.distance);
        // These four bytes are the two links at 28 and 30, after 4 + 12 + 12 bytes. The block ends
        // right behind them, so the two halves are reached through the links alone.
        out_.i32(0);
        end_block();
        link(operation, 28);
        sorted(parting.before, draw);
        link(operation, 30);
        sorted(parting.behind, draw);
    }

    void submodel(const Solids& solids) {
        // Point numbers run on through the whole model: if the first limb has 8 points, the second
        // starts at 8.
        const int first_point = points_;
        std::vector<Piece> pieces;
        std::vector<int> first_points;
        for (const Solid& solid : solids) {
            pieces.push_back({static_cast<int>(pieces.size()), {&solid, 1}});
            first_points.push_back(points_);
            points_ += static_cast<int>(solid.points.size());
        }
        out_.i16(POINTS_AT).i16(points_ - first_point).i16(first_point).i16(0);
        for (const Solid& solid : solids) {
            for (const Vec point : solid.points)
                vector(point);
        }
        sorted(pieces, [&](int number) {
            for (const Face& face : solids[number].faces)
                polygon(solids[number], face, first_points[number]);
        });
    }

    void polygon(const Solid& solid, const Face& face, int first_point) {
        const bool flat = face.skin.pattern == Pattern::LIGHT;
        out_.i16(flat ? FLAT_POLYGON : TEXTURED_POLYGON).i16(face.corners.size());
        vector(solid.points[face.corners[0].point]);
        vector(solid.normal(face));
        out_.i16(flat ? colour_word(face.skin.colour) : skin_number(face.skin));
        for (const Corner& corner : face.corners)
            out_.i16(first_point + corner.point);
        // The colour or texture and the corners take 2 bytes each, so an even number of corners
        // leaves an odd count: 4 corners make 10 bytes, and the filler makes 12.
        if (face.corners.size() % 2 == 0)
            out_.i16(0);
        if (flat)
            return;
        for (const Corner& corner : face.corners)
            vector({corner.u, corner.v, 1});
    }

    int colour_word(Colour colour) const {
        return game_ == Game::FIRST ? nearest_index(colour) : fifteen_bits(colour);
    }

    // The number counts within this model's own list; `first_texture` in the record says where
    // that list starts among all the pointers.
    int skin_number(Skin skin) {
        if (std::ranges::count(skins_, skin) == 0)
            skins_.push_back(skin);
        return static_cast<int>(std::ranges::find(skins_, skin) - skins_.begin());
    }

    Game game_;
    std::vector<Skin> skins_;
    Writer out_;
    int points_ = 0;
};

}  // namespace

// Adds to the body, which is limb 0 and must exist already.
Design& Design::both(const Solid& right) {
    limbs[0].solids.push_back(right);
    limbs[0].solids.push_back(right.mirrored());
    return *this;
}

Design& Design::gun(Vec muzzle) {
    guns.push_back({muzzle, 0});
    return *this;
}

Design& Design::limb(Limb added) {
    // The muzzle is given in the design's coordinates but stored relative to the pivot, like the
    // limb's points. The size before the push is the number that the limb is about to get.
    if (added.muzzle)
        guns.push_back({*added.muzzle - added.pivot, static_cast<int>(limbs.size())});
    limbs.push_back(std::move(added));
    return *this;
}

Design& Design::limbs_both(Limb right) {
    // Mirroring turns heading and bank round and leaves pitch alone. The left limb has to be
    // complete before the return, which moves `right` away.
    Limb left{mirrored(right.pivot), {right.swing.pitch, -right.swing.heading, -right.swing.bank}};
    for (const Solid& solid : right.solids)
        left.solids.push_back(solid.mirrored());
    if (right.muzzle)
        left.muzzle = mirrored(*right.muzzle);
    return limb(std::move(right)).limb(std::move(left));
}

Solids Design::solids() const {
    Solids all;
    for (const Limb& each : limbs)
        all.insert(all.end(), each.solids.begin(), each.solids.end());
    return all;
}

// `skins` and `object_bitmaps` grow together, so a skin's place in one is its number in the other.
// A known skin returns early and adds nothing.
int object_bitmap(Tables& tables, Skin skin) {
    constexpr int FRAMES = 8;
    const int number =
        static_cast<int>(std::ranges::find(tables.skins, skin) - tables.skins.begin());
    if (number < std::ssize(tables.skins))
        return number;
    // Relies on the order of Pattern: everything from CORE on moves. GATE is among the effects but
    // has a fixed slot instead of the next one.
    const bool animated = skin.pattern >= Pattern::CORE;
    const std::vector<int> frames = tables.add_frames(
        "skin" + std::to_string(number), animated ? FRAMES : 1, skin.shines() ? UNLIT : PLAIN,
        [&](float phase) { return skin_image(skin, phase); });
    tables.skins.push_back(skin);
    tables.object_bitmaps.push_back(frames[0]);
    const EffectRecord effect{.clip = {frames, 0.08f}, .object_texture = number};
    if (skin.pattern == Pattern::GATE)
        tables.effects[EFFECT_BOSS_GATE] = effect;
    else if (animated)
        tables.add_effect(effect);
    return number;
}

void set_model(Tables& tables, int number, const Design& design, float radius) {
    // Limbs and guns share one factor, so they stay in proportion: a design of radius 2 wanted at
    // 5 is scaled by 2.5. It needs a point away from the origin.
    const float scale = radius / bounds_of(design.solids()).radius;
    std::vector<Limb> limbs = design.limbs;
    for (Limb& limb : limbs) {
        limb.pivot = limb.pivot * scale;
        limb.solids = scaled(limb.solids, scale);
    }

    Compiler compiler(tables.game, design.skin_order);
    ModelRecord model = compiler.compile(limbs);
    model.bounds = bounds_of(scaled(design.solids(), scale));
    // Sets the exact radius asked for, free of the rounding in the scaled points.
    model.bounds.radius = radius;
    for (const Gun& gun : design.guns)
        model.guns.push_back({gun.point * scale, gun.submodel});
    // Has to be read before the loop below appends this model's pointers.
    model.first_texture = static_cast<int>(tables.object_bitmap_pointers.size());
    model.texture_count = static_cast<int>(compiler.skins().size());
    for (const Skin skin : compiler.skins())
        tables.object_bitmap_pointers.push_back(object_bitmap(tables, skin));

    // Only ever grows the table, so models can be set in any order; numbers passed over hold empty
    // records until their turn.
    tables.models.resize(std::max<size_t>(tables.models.size(), number + 1));
    tables.models[number] = std::move(model);
}

}  // namespace sample
