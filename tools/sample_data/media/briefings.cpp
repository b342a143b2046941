// The briefings, endings and credits.
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sample_data/catalog.h"
#include "sample_data/media/media.h"
#include "sample_data/media/robot_film.h"

namespace sample {
namespace {

// In characters. Neither game breaks a line between words.
constexpr size_t WIDE_COLUMN = 46;
constexpr size_t NARROW_COLUMN = 40;
// A robot's text is broken at 22 characters, against 46 for a plain page, which leaves room for
// the robot beside it.
constexpr size_t BESIDE_ROBOT = 22;

// Ties a robot to the heading and text of its page. `robot_page` looks entries up by `robot` and
// uses the result without testing for the end of the table, so their order is free, but a robot
// listed in a section needs an entry.
struct Dossier {
    Robot robot;
    const char* name;
    const char* text;
};

// clang-format off
constexpr Dossier DOSSIERS[] = {
    {BOT_DRONE, "Survey drone", "Light armour, light lasers. It is never alone for long."},
    {BOT_WASP, "Wasp", "Built to map narrow seams. Quick, fragile and hard to hit."},
    {BOT_CLAW, "Claw", "An ore lifter with no gun. It does not need one. Keep your distance."},
    {BOT_SPIDER, "Spider", "Carries a brood of mites, and lets them loose when it breaks up."},
    {BOT_SENTRY, "Sentry", "Hardly moves, and seldom misses. Slide while you shoot."},
    {BOT_SAPPER, "Sapper", "Runs from you and leaves bombs behind. Do not follow in its wake."},
    {BOT_DRILLER, "Driller", "Its rock gun hits the instant it fires. Shoot first."},
    {BOT_BRUTE, "Brute", "Thick plate and a rack of missiles. Never meet it in a tunnel."},
    {BOT_LANCER, "Lancer", "Cuts with plasma, in long bursts. Keep moving."},
    {BOT_PHANTOM, "Phantom", "Cloaked. Watch for the ripple against a lit wall."},
    {BOT_SIEGE, "Siege engine", "Its missiles follow you. Put a corner between you and them."},
    {BOT_GUIDE, "Guide", "One of ours. Find it, set it free, and it will show you the way."},
    {BOT_THIEF, "Thief", "Steals your weapons and runs. Destroy it to get them back."},
    {BOT_BOSS_WARDEN, "The Warden", "It has taken the reactor's place, and jumps from hall to hall. Bring missiles."},
    {BOT_BOSS_HIVE, "The Hive", "The source of the signal. It calls in robots for as long as it lives."},
};
// clang-format on

// A page of text, then a page for each robot.
struct Section {
    const char* heading;
    // A null text means that the section has no text page. `briefing_file` tests this pointer and
    // not `heading`, so a section with text must have a heading too.
    const char* text;
    std::vector<Robot> robots = {};
    // Each line of the text holds at most this many characters; robot pages ignore it and use
    // `BESIDE_ROBOT`.
    size_t column = WIDE_COLUMN;
};

Section robots_only(std::vector<Robot> robots) {
    return {nullptr, nullptr, std::move(robots)};
}

Section narrow(const char* heading, const char* text) {
    return {heading, text, {}, NARROW_COLUMN};
}

// The game's own table decides which section goes with which level and picture.
// clang-format off
std::vector<Section> first_game_sections() {
    // A section's number is its place in this list, counted from one. The robot sections count
    // too: "Mine 1" is the fifth entry and becomes $S5, "Mine 5" becomes $S9, and the driller's
    // page after it pushes "Mine 6" on to $S11. Adding, removing or moving an entry therefore
    // renumbers what follows, and the table that picks sections by number would no longer match.
    return {
        {"The mines have gone dark", "Nine days ago every automatic mine from here to the rim stopped answering. The crews are still down there."},
        {"Your orders", "The mining robots have turned on their crews. Something is giving them orders, and it is not us.\n\nYou will fly into each mine, bring out whoever is alive, and destroy the reactor that powers the machines.\n\nWe can spare one ship."},
        robots_only({BOT_DRONE, BOT_WASP, BOT_CLAW}),
        {"How it is done", "Coloured doors need the key of their colour. The map shows where you have been.\n\nGlowing halls refill your energy. Touch a hostage to take them aboard.\n\nFind the exit before you fire on the reactor. Afterwards you will have less than a minute."},
        {"Mine 1", "A shallow survey cut with a light guard. Learn your ship here."},
        {"Mine 2", "The smelters are still running. Molten rock eats through shields, so mind the floor."},
        {"Mine 3", "An ice well, with sentries posted in its halls. From here on there are three keys."},
        {"Mine 4", "Under the clouds the crews dug deep. Not every wall down there is what it seems."},
        {"Mine 5", "The robots have begun to build more of their kind. Do not linger near their makers."},
        robots_only({BOT_DRILLER}),
        {"Mine 6", "So near the sun, the rock never cools. The orders seem to come from the next shaft."},
        {"Mine 7", "There is no reactor on the scan, only something very large that moves. Destroy it, and the mine goes with it."},
        robots_only({BOT_BRUTE}),
        {"Mine 8", "The Warden was only a relay. The signal comes from further out, and you are going after it."},
        {"Mine 9", "The crews here sealed themselves in when the shooting began. Their air is running low."},
        robots_only({BOT_LANCER, BOT_PHANTOM}),
        {"Mine 10", "The old plans show a second way out of this mine. Nobody knows where it leads."},
        {"Mine 11", "The moons of the great planet hold our richest seams, and our heaviest machines."},
        {"Mine 12", "The tides crack this moon open twice a day. Be quick."},
        robots_only({BOT_SIEGE}),
        {"Mine 13", "A water works for the whole system. Head office asks you to break as little as you can."},
        {"Mine 14", "Head office has seen the bill for the last one, and asks nothing further."},
        {"Mine 15", "You have reached the rings of Keshra. The signal is twice as strong here."},
        robots_only({BOT_SPIDER}),
        {"Mine 16", "The vaults are overgrown and badly lit. A flare will show what waits in the dark."},
        robots_only({BOT_SAPPER, BOT_SENTRY}),
        {"Mine 17", "The last supply ship turns back here. Search every corner for missiles."},
        narrow("Mine 18", "The robots have dug tunnels of their own. Trust your map, not ours."),
        narrow("Mine 19", "A pump crew is still sending. They have held out for a month."),
        narrow("Mine 20", "This foundry builds nothing but weapons now. Close it."),
        narrow("Mine 21", "The echoes show a hollow beyond the mine. Look for a second exit."),
        {"Mine 22", "Our messages now take four hours to reach you. Use your own judgement."},
        {"Mine 23", "The machines are falling back and digging in. They are guarding something."},
        {"Mine 24", "The deepest shaft ever sunk, and one more hidden way out."},
        {"Mine 25", "The last station on the rim. The signal comes from under your feet."},
        {"Mine 26", "Everything they have left stands between you and the gate."},
        {"Mine 27", "It calls itself the Hive. It knows that you are coming.\n\nEnd this."},
        {"Uncharted", "A hollow asteroid, lined with crystal. The robots keep their stores here."},
        {"Uncharted", "Another cache. Take all that you can carry."},
        {"Uncharted", "No survey ever came this far. What you find is yours."},
    };
}

// These go into a file of their own, so their numbers start again at $S1.
std::vector<Section> first_game_ending() {
    return {
        {"The Hive is dead", "The blast lights the rim like a second sun. In thirty mines, every robot stops where it stands."},
        {"The long way back", "The crews you saved have told their story. At every station you pass, the lights are on."},
        {"Home", "You are told to rest. But a dish on the rim has caught a whisper from far outside.\n\nSomething has answered."},
    };
}

// One for each level of the campaign.
std::vector<Section> second_game_sections() {
    // Here a section carries its text and its robots together. The first gives three pages, the
    // text, the drone and the guide, with $P between them.
    return {
        {"Wellhead Station", "The outer mines were shut down years ago. Last week they began to transmit.\n\nFind the keys, bring out the survey team, destroy the reactor, and reach the exit before the mine goes up.", {BOT_DRONE, BOT_GUIDE}},
        {"Brimstone Foundry", "The furnaces are lit again. Force fields guard the stores; look for the switches.\n\nThere is a teleporter here that is on none of our plans.", {BOT_THIEF}},
        {"Glacier Deeps", "The signal is relayed from under the ice, by something that we have met before.", {BOT_BOSS_WARDEN}},
        {"The Hive Core", "This is where it comes from. There is nobody to rescue, and nothing to spare.", {BOT_BOSS_HIVE}},
    };
}
// clang-format on

constexpr std::string_view CREDITS = R"(

*The ship
Six degrees of freedom
and no brakes

*The mines
Dug by a seeded generator

*Pictures, sounds and music
Worked out from arithmetic
on this very machine

*Standing on
SDL	OpenAL
FluidSynth	stb_vorbis

*The robots
As themselves

*The pilot
You


$Thank you

)";

// Breaks lines by turning blanks into line ends, so the text keeps its length until the final line
// end is added. `line` is the index where the current line starts. With a column of 22, "Cloaked.
// Watch for the ripple against a lit wall." breaks at index 22, after "the", and again at 43,
// after "lit".
std::string wrapped(std::string text, size_t column) {
    size_t line = 0;
    for (size_t i = 0; i < text.size(); i++) {
        // A line end in the text resets the count, so paragraphs keep their breaks. Testing it
        // first also lets a line of exactly `column` characters end there without a second break.
        if (text[i] == '\n') {
            line = i + 1;
        } else if (i - line >= column) {
            // The search runs back from `i` and includes it, so a blank right at the limit is used
            // and the line is full. It does not stop at `line`, so a word has to fit in the
            // column.
            line = text.rfind(' ', i) + 1;
            text[line - 1] = '\n';
        }
    }
    return text + '\n';
}

// The heading stands under $C2 and the text under $C1, with an empty line between. Only the text
// is wrapped, so a heading has to fit the page as it is.
std::string page(const char* heading, const char* text, size_t column) {
    return std::string("$C2\n") + heading + "\n\n$C1\n" + wrapped(text, column);
}

// The first game turns the model itself; the second plays a movie of it.
std::string robot_page(Game game, Robot robot) {
    const Dossier& dossier = *std::ranges::find(DOSSIERS, robot, &Dossier::robot);
    // The first game gets the robot's number and a line end, the second a single letter with the
    // next command right behind it: "$R", the letter, "$C2". `add_movies` names the robot's film
    // with the same `film_letter`, so page and movie agree.
    const std::string show =
        game == Game::FIRST ? std::to_string(robot) + '\n' : std::string(1, film_letter(robot));
    return "$R" + show + page(dossier.name, dossier.text, BESIDE_ROBOT);
}

// Writes each section as its $S number, in the second game the console line, and then its pages.
// Pages are gathered in a string of their own, because whether that string is empty tells if a $P
// must come before the next robot.
Bytes briefing_file(Game game, std::span<const Section> sections) {
    // "$Z" swallows two line ends.
    constexpr std::string_view CONSOLE = "$D1 brief03.pcx 0 0 22 24 280 164\n$Zbrief03.pcx\n\n";
    std::string file;
    int number = 0;
    for (const Section& section : sections) {
        file += "$S" + std::to_string(++number) + '\n';
        if (game == Game::SECOND)
            file += CONSOLE;
        // The test keeps `page` from seeing the null pointers of `robots_only`, which it would
        // pass to std::string.
        std::string pages = section.text ? page(section.heading, section.text, section.column) : "";
        for (const Robot robot : section.robots)
            pages += (pages.empty() ? "" : "$P\n") + robot_page(game, robot);
        file += pages;
    }
    // A section waits for a key at the start of the next.
    return to_bytes(file + "$S" + std::to_string(number + 1) + '\n');
}

}  // namespace

// The credits title ends its line because `CREDITS` itself begins with a line end. The first game
// gets briefings and ending in two files, the second one file with a section for each level.
void add_briefings(DataSet& set) {
    const bool first = set.game == Game::FIRST;
    set.add("credits.tex",
            to_bytes(std::string(first ? "$Vorlune" : "$Vorlune 2").append(CREDITS)));
    if (first) {
        set.add("briefing.tex", briefing_file(set.game, first_game_sections()));
        set.add("endreg.tex", briefing_file(set.game, first_game_ending()));
    } else {
        set.add("robot.tex", briefing_file(set.game, second_game_sections()));
    }
}

}  // namespace sample
