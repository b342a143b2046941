/*
 * Builds the text files of a data set and adds them to it. add_texts picks the game and calls its
 * text function, which hands two wording tables back to compose_text_file here. That function lets
 * put_wording fill one shared vector of rows, entry by entry, and then joins the rows into a
 * single string. The second game's help skips this path and is stored as it stands.
 */
#include <stdexcept>
#include <vector>

#include "sample_data/data_set.h"
#include "sample_data/texts/wording.h"

namespace sample {
namespace {

// The first game keeps its help in the text table.
constexpr std::string_view SECOND_GAME_HELP =
    R"(; Lines that begin with a semicolon are not printed.

Options (letter case does not matter; a value is the next argument):

General
  -help             Show this text
  -verbose          Report each step of the start-up
  -autodemo         Play demos in place of the main menu
  -text <file>      Read the game texts from this file
  -bigpig           Leave pictures made at run time uncompressed
  -lowmem           Use less memory, and the 11 kHz sounds
  -nolowmem         Load every picture even with -lowmem
  -norun            Load the data, then stop

Picture
  -fpslimit <n>     Draw at most n frames a second (4 to 150)
  -nohires          Use low resolution only
  -superhires       Offer the largest screen modes too
  -nofade           Skip the fades between screens
  -nomovies         Show no robot movies in briefings
  -subtitles        Show subtitles in movies
  -noredundancy     In netgames, drop the "You already..." messages
  -playermessages   In netgames, drop the messages about pickups

Sound
  -volume <n>       Set the volumes to n percent
  -sound11k         Use the 11 kHz sounds
  -nomusic          Play no music
  -noredbook        Do not play the tracks in the folder cdmusic
  -nosound          Play neither sound nor music
  -disablesound     Do not even start the sound system

Input
  -nomouse          Do not use the mouse
  -nojoystick       Do not use a joystick

Network
  -nonetwork        Do not use the network
  -port <n>         Play on UDP port n (usually 20784)
  -packets <n>      Send n packets a second (2 to 20)
  -shortpackets     Send positions in their short form
  -norankings       Do not show the players' ranks
)";

// Writes one entry into the rows, starting at its number: number 40 with "A|B" puts "A" in row 40
// and "B" in row 41.
void put_wording(std::vector<std::string>& lines, const Wording& wording) {
    size_t number = wording.number;
    // A row counts as taken once it holds characters, so an empty piece reserves nothing. The at()
    // also stops a number outside the table, which the unchecked lines[number] below relies on.
    const auto claim_line = [&] {
        if (!lines.at(number).empty())
            throw std::logic_error("game text " + std::to_string(number) + " is worded twice");
    };
    claim_line();
    for (const char c : wording.text) {
        // A row must stay on one line of the file, so a line break goes in as a backslash and an
        // n. Real backslashes are doubled to keep the two apart.
        switch (c) {
        case '|':
            number++;
            claim_line();
            break;
        case '\n':
            lines[number] += "\\n";
            break;
        case '\t':
            lines[number] += "\\t";
            break;
        case '\\':
            lines[number] += "\\\\";
            break;
        default:
            lines[number] += c;
        }
    }
}

}  // namespace

std::string compose_text_file(int count, std::span<const Wording> common,
                              std::span<const Wording> own) {
    std::vector<std::string> lines(count);
    for (const auto wordings : {common, own})
        for (const Wording& wording : wordings)
            put_wording(lines, wording);

    std::string file;
    // Empty rows still get their line end, since a text is found by its position: three rows with
    // only the middle one worded as "x" give "\nx\n\n".
    for (const std::string& line : lines)
        file += line + '\n';
    return file;
}

void add_texts(DataSet& set) {
    if (set.game == Game::FIRST) {
        set.add("vorlune.tex", to_bytes(first_game_text_file()));
    } else {
        set.add("vorlune.tex", to_bytes(second_game_text_file()));
        set.add("help.tex", to_bytes(SECOND_GAME_HELP));
    }
}

}  // namespace sample
