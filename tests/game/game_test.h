// The real program on the sample data, driven from a script:
//
//     TEST_F(GameTest, ADoorOpensWhenTheShipBumpsIt) {
//         sample::Mine mine = sample::corridor(3);
//         mine.door({1, sample::Mine::FRONT});
//         play(mine, [] {
//             test::hold_key(KEY_A, 3);
//             EXPECT_EQ(ConsoleObject->segnum, 2);
//         });
//     }
//
// A script runs between two frames. It may read and change the game's state and call any routine
// that does not pump events. A test can run the program once: CTest gives each its own process.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sample_data/mines/mine.h"
#include "support/platform.h"
#include "world/object.h"

class GameTest : public test::InTempDir {
protected:
    using Script = std::function<void()>;

    // The working directory gets links to the sample data. Use replace_file to change one.
    GameTest();

    // From the first line of main. The exit status, unless the script ends first.
    std::optional<int> run_program(const Script& script);

    // These start with a new pilot and without movies or briefings: in the main menu, in the first
    // frames of the campaign, or in those of a mine that takes its first level's place.
    void in_main_menu(const Script& script);
    void play(const Script& script);
    void play(const sample::Mine& mine, const Script& script);

    std::vector<std::string> options;  // of the command line
};

namespace test {

// For a test that runs against both games, where they differ.
template <typename T>
constexpr T by_game(T first, T second) {
    return GAME_NUMBER == 1 ? first : second;
}

// Where the generated files are.
std::string sample_folder();

// Writes a loose file, which hides a member of the archive, without touching what it was linked to.
void replace_file(const std::string& name, std::span<const uint8_t> contents);

// Each game's own.
void remove_movies_and_briefings();
std::vector<uint8_t> level_file(const sample::Mine& mine);
// As the secret exit's trigger does it.
void take_secret_exit();

// For scripts.
void create_pilot(std::string_view name = "test");  // from the start of main to the main menu
void start_new_game();                              // from the main menu to the first frames
void wait_game_frames(int count);

// Answers whatever screens come up with this key until the condition holds, or the ship flies.
void answer_until(int key, const std::function<bool()>& done, Place place = Place::current());
void answer_until_flying(int key = KEY_ENTER, Place place = Place::current());

// Answers the screens until the box that tells of a level file that cannot be read, and closes it.
// Gives the box's text, once the main menu is back with its song: `menu_key` leads there from where
// the game ends.
std::string answer_until_level_refused(int menu_key = KEY_ENTER, Place place = Place::current());

// Whether the song that is heard now is the main menu's, the first of the run. Takes a second.
bool title_song_plays();

// Has the program itself call a routine that pumps events or leaves the game, after its next
// picture. Returns once the routine has begun.
void start_in_program(const std::function<void()>& routine);

// Flies the ship out of a segment by one of its sides, until the condition holds.
void fly_through(int segnum, int sidenum, const std::function<bool()>& done,
                 Place place = Place::current());

// At rest in the segment's centre.
void place_ship(int segnum, const vm_vector& facing = {0, 0, F1_0});

int count_objects(object_type type, int id = -1);

// The shields that the reactor's shots take from the ship in that time, once those already on their
// way have landed.
fix shields_lost_to_reactor(double seconds);

}  // namespace test
