// The second game's movies: the intro, the ending, and the robots that turn in the briefings.
#include <array>
#include <cmath>
#include <string>

#include "sample_data/media/media.h"
#include "sample_data/media/mve.h"
#include "sample_data/media/robot_film.h"
#include "sample_data/media/worlds.h"
#include "sample_data/sounds.h"

namespace sample {
namespace {

constexpr int APPROACH_FRAMES = 42;
constexpr int SHAFT_FRAMES = 48;
constexpr int LOGO_FRAMES = 36;
constexpr int ENDING_FRAMES = 75;
constexpr int BLAST_FRAME = 15;

// Frames count from the start of the film, across shots. The second text falls in the shaft shot,
// which covers frames 42 to 89, so new shot lengths need new numbers here.
constexpr std::string_view INTRO_SUBTITLES = R"(; first frame, last frame, text
3 40 The outer mines have started to transmit.
44 86 Nobody is down there. Go and see who is calling.
)";

constexpr std::string_view ENDING_SUBTITLES = R"(; first frame, last frame, text
2 34 The signal has stopped.
38 73 Well flown, pilot. Come home.
)";

// A wide picture, which leaves the foot of the screen to the subtitles.
Scene empty_frame() {
    return {320, 144, 160};
}

// Films a shot that fades in and out; `paint(scene, frame)` draws over a copy of the backdrop.
void shoot(Film& film, int frames, const Scene& backdrop, auto&& paint) {
    // The first frame is shaded by 0.2, the fifth is shown in full, and the last is shaded by 0,
    // so that one shot ends dark before the next begins.
    constexpr float FADE_FRAMES = 5;
    for (int frame = 0; frame < frames; frame++) {
        Scene scene = backdrop;
        paint(scene, static_cast<float>(frame));
        const float fade = std::min(frame + 1, frames - 1 - frame) / FADE_FRAMES;
        if (fade < 1)
            scene.image.shade(scene.image.bounds(), fade);
        film.frames.push_back(scene.image.indexed());
    }
}

// `frame` counts from the start of the film, so a cue in a later shot adds the lengths of those
// before it.
struct Cue {
    int sound;
    int frame;
    float gain;
};

// The effects, over one low chord.
void dub(Film& film, std::string_view chord, std::initializer_list<Cue> cues) {
    // The length of the sound comes from the frames filmed so far, so a film is dubbed after its
    // last shot.
    const float seconds = static_cast<float>(film.frames.size()) / FRAMES_PER_SECOND;
    std::vector<Layer> layers;
    for (size_t i = 0; i < chord.size(); i++)
        layers.push_back(
            {Wave::saw, Envelope::swell, seconds, 73.4f, 73.4f, 0.08f, 0, chord.substr(i, 1)});
    film.sound = synthesise(layers, 0);
    for (const Cue& cue : cues) {
        // Multiplying before dividing keeps the start exact to the sample.
        size_t position = cue.frame * HIGH_SAMPLE_RATE / FRAMES_PER_SECOND;
        for (const uint8_t value : synthesise_sound(cue.sound, HIGH_SAMPLE_RATE)) {
            // Samples are unsigned with silence at 128: a value of 192 adds 0.5 times the gain.
            // What runs past the end of the film is dropped.
            if (position < film.sound.size())
                film.sound[position++] += (value - 128) / 128.0f * cue.gain;
        }
    }
    compress(film.sound, 0.8f);
}

Scene starry_frame() {
    Scene scene = empty_frame();
    scene.space(VIOLET * 0.45f, 61);
    return scene;
}

// The logo is drawn into the backdrop of its shot, so only the flare is painted anew for each
// frame. The explosion is cued at 42 + 48 = 90, the logo's first frame.
Film intro() {
    Film film;
    const Scene stars = starry_frame();
    shoot(film, APPROACH_FRAMES, stars, [](Scene& scene, float frame) {
        // Grows from 30 to about 75 over the 42 frames.
        const float radius = 30 * std::exp(frame / 45);
        scene.planet({200, 82}, radius, MINING_WORLD, frame / 50);
        scene.flare({200 - radius * 0.3f, 82}, 7 + 5 * std::sin(frame * 0.9f), CYAN);
        scene.flare({20 + frame * 3.7f, 150 - frame * 1.6f}, 13 - frame / 4, ORANGE);
    });
    shoot(film, SHAFT_FRAMES, empty_frame(),
          [](Scene& scene, float frame) { scene.shaft(frame * (0.1f + frame / 450), RUST, CYAN); });
    Scene title = stars;
    title.logo("VORLUNE 2", {160, 80}, 38, CYAN);
    shoot(film, LOGO_FRAMES, title, [](Scene& scene, float frame) {
        scene.flare({30 + frame * 7.5f, 64}, 13, CYAN);
    });
    dub(film, "07cf",
        {{SOUND_MARKER_TOUCHED, 4, 0.5f},
         {SOUND_MARKER_TOUCHED, 18, 0.6f},
         {SFX_HEAVY_MISSILE, 2, 0.4f},
         {SFX_HEAVY_DOOR_OPENS, 32, 0.8f},
         {SOUND_AFTERBURNER_ON, APPROACH_FRAMES + 6, 0.9f},
         {SOUND_AFTERBURNER_OFF, APPROACH_FRAMES + 39, 0.9f},
         {SOUND_BIG_EXPLOSION, APPROACH_FRAMES + SHAFT_FRAMES, 1}});
    return film;
}

Film ending() {
    Film film;
    shoot(film, ENDING_FRAMES, starry_frame(), [](Scene& scene, float frame) {
        const float radius = 56 * std::exp(-frame / 70);
        scene.planet({130, 80}, radius, MINING_WORLD);
        // Nothing burns until the frame after `BLAST_FRAME`. The flare then swells to about 82 at
        // an age of 14 frames and dies down.
        if (const float age = frame - BLAST_FRAME; age > 0)
            scene.flare({130 + radius * 0.3f, 80}, 16 * age * std::exp(-age / 14), ORANGE);
        scene.flare({145 + frame * frame / 26, 80 + frame * frame / 120}, 3 + frame / 5, CYAN);
    });
    dub(film, "07cg", {{SOUND_MINE_BLOWS_UP, BLAST_FRAME, 1}, {SFX_HEAVY_MISSILE, 50, 0.6f}});
    return film;
}

struct NamedFilm {
    std::string name;
    Film film;
};

// Encodes the same films twice, so "robots" becomes robots-l.mvl and robots-h.mvl with the same
// movie names inside.
void add_libraries(DataSet& set, const std::string& stem, std::span<const NamedFilm> films) {
    for (const bool high : {false, true}) {
        std::vector<File> movies;
        for (const NamedFilm& each : films)
            movies.push_back({each.name, mve_file(each.film, high)});
        set.add_loose(stem + (high ? "-h.mvl" : "-l.mvl"), movie_library(movies));
    }
}

}  // namespace

void add_movies(DataSet& set) {
    add_libraries(set, "intro", std::array{NamedFilm{"intro.mve", intro()}});
    add_libraries(set, "other", std::array{NamedFilm{"end.mve", ending()}});
    set.add("intro.tex", to_bytes(INTRO_SUBTITLES));
    set.add("end.tex", to_bytes(ENDING_SUBTITLES));

    std::vector<NamedFilm> robots;
    // The letter has to be the one that `robot_page` puts after $R, or the briefing would name
    // another film.
    for (const Robot robot : FILMED_ROBOTS)
        robots.push_back({std::string("rb") + film_letter(robot) + ".mve", robot_film(robot)});
    add_libraries(set, "robots", robots);
}

}  // namespace sample
