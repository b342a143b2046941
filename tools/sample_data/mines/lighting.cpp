#include "sample_data/mines/lighting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sample {
namespace {

using Place = Mine::Place;

constexpr double REACH = 80;
constexpr double HALF_LIGHT_DISTANCE = 20;
constexpr double STANDOFF = 6;  // a lamp shines from a little in front of its side
constexpr int GLOW_STEPS = 32;  // to full light
constexpr size_t MAX_GLOWS_PER_LAMP = 255;

// Sides that glow all over come in groups, so each counts for less than a lamp.
constexpr double LAMP_POWER = 1.1;
constexpr double SURFACE_POWER = 0.5;

struct Source {
    Point3 position;
    double power;

    double light_at(Point3 point) const {
        const double distance = length(point - position);
        const double spread = distance / HALF_LIGHT_DISTANCE;
        const double faded = distance / REACH;
        return power / (1 + spread * spread) * std::max(0.0, 1 - faded * faded);
    }

    // Some light reaches even what faces away, as if scattered by the other walls.
    double light_on(Point3 point, Point3 normal) const {
        return light_at(point) * (0.6 + 0.4 * dot(normal, unit(position - point)));
    }
};

bool lets_light_through(const Mine& mine, const Mine::Side& side) {
    if (side.neighbour < 0)
        return false;
    if (side.wall == Mine::NONE)
        return true;
    const Mine::WallKind kind = mine.walls[side.wall].kind;
    return kind == Mine::WallKind::open || kind == Mine::WallKind::cloaked ||
           side.texture == TEX_GRATE || side.texture == TEX_BARS ||
           side.texture == TEX_FORCE_FIELD || side.texture == TEX_ENERGY;
}

// Nearest first. It goes a segment beyond the reach, so that light fades out and is not cut off.
std::vector<int> segments_in_reach(const Mine& mine, int start, Point3 origin) {
    std::vector<bool> seen(mine.segments.size());
    std::vector<int> found{start};
    seen[start] = true;
    for (size_t i = 0; i < found.size(); ++i) {
        if (length(mine.centre(found[i]) - origin) > REACH)
            continue;
        for (const Mine::Side& side : mine.segments[found[i]].sides) {
            if (lets_light_through(mine, side) && !seen[side.neighbour]) {
                seen[side.neighbour] = true;
                found.push_back(side.neighbour);
            }
        }
    }
    return found;
}

// A corner takes no more than brings it to full light, so that putting a lamp out never takes away
// more than it gave.
Mine::Glow light_side(Mine& mine, Place at, const Source& source) {
    Mine::Glow glow{at};
    const Point3 normal = mine.normal(at);
    for (int i = 0; i < 4; ++i) {
        double& light = mine.side(at).corners[i].light;
        const double offered = std::round(source.light_on(mine.corner(at, i), normal) * GLOW_STEPS);
        glow.amounts[i] = static_cast<uint8_t>(std::min(offered, (1 - light) * GLOW_STEPS));
        light += static_cast<double>(glow.amounts[i]) / GLOW_STEPS;
    }
    return glow;
}

void set_side_light(Mine::Side& side, double light) {
    for (Mine::Corner& corner : side.corners)
        corner.light = light;
}

Mine::Lamp shine(Mine& mine, Place from, double power) {
    const Source source{mine.centre(from) + mine.normal(from) * STANDOFF, power};
    Mine::Lamp lamp{from};
    for (const int segment : segments_in_reach(mine, from.segment, source.position)) {
        double& light = mine.segments[segment].light;
        light = std::min(1.0, light + source.light_at(mine.centre(segment)));
        for (int s = 0; s < Mine::SIDES && lamp.glows.size() < MAX_GLOWS_PER_LAMP; ++s) {
            if (!mine.is_drawn({segment, s}))
                continue;
            const Mine::Glow glow = light_side(mine, {segment, s}, source);
            if (std::ranges::max(glow.amounts) > 0)
                lamp.glows.push_back(glow);
        }
    }
    return lamp;
}

double brightness(int texture) {
    return static_cast<double>(texture_light(texture)) / F1_0;
}

}  // namespace

void bake_light(Mine& mine, double ambient) {
    const double base = std::round(ambient * GLOW_STEPS) / GLOW_STEPS;
    std::vector<Place> drawn;
    for (int segment = 0; segment < mine.segment_count(); ++segment) {
        mine.segments[segment].light = base;
        for (int s = 0; s < Mine::SIDES; ++s) {
            Mine::Side& side = mine.side({segment, s});
            set_side_light(side, std::max(base, brightness(side.texture)));
            if (mine.is_drawn({segment, s}))
                drawn.push_back({segment, s});
        }
    }

    for (const Place at : drawn) {
        if (const double power = brightness(mine.side(at).texture); power > 0)
            shine(mine, at, power * SURFACE_POWER);
    }
    mine.lamps.clear();
    for (const Place at : drawn) {
        if (const double power = brightness(mine.side(at).overlay); power > 0)
            mine.lamps.push_back(shine(mine, at, power * LAMP_POWER));
    }
}

}  // namespace sample
