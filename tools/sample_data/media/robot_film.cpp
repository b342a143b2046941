#include "sample_data/media/robot_film.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 96;
constexpr int FRAMES = 40;

}  // namespace

Film robot_film(Robot) {
    Film film;
    for (int frame = 0; frame < FRAMES; frame++) {
        const float angle = 2 * std::numbers::pi_v<float> * frame / FRAMES;
        Image picture(WIDTH, HEIGHT, BLACK);
        for (const float radius : {15.0f, 30.0f, 45.0f})
            picture.ring({80, 50}, radius, GREEN * 0.4f);
        picture.line({80, 50}, {80 + 45 * std::cos(angle), 50 + 45 * std::sin(angle)}, GREEN);
        film.frames.push_back(picture.indexed());
    }
    return film;
}

}  // namespace sample
