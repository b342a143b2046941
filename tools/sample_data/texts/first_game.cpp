// What only the first game says.
#include "main_k1/data/text_numbers.h"

// Needs the numbers above.
#include "sample_data/texts/common_wording.h"

namespace sample {
namespace {

// Each entry carries its own row number, so the order of entries is free, but the order inside a
// text is not, because each bar moves on by one row. The literals of TXT_USAGE_LINES join into one
// text with 17 bars and fill 18 rows, up to TXT_USAGE_LINES + 17. One more option takes one more
// row, and composing throws if another entry has words there. The last piece has no bar after it,
// as that would step into a further row. In TXT_CONNECT_STATES, "died in the mine" is the fourth
// piece and lands at + 3.
constexpr Wording OWN_WORDING[] = {
    {TXT_HELP_HINT, "Start with -help for a list of options."},
    {TXT_DONT_HAVE_AMMO, "No ammunition for the"},
    {TXT_USAGE_HEADING, "Options (letter case does not matter; a value is the next argument):"},
    {TXT_USAGE_LINES,
     "  -help           Show this text|"
     "  -verbose        Report each step of the start-up|"
     "  -autodemo       Play demos in place of the main menu|"
     "  -fpslimit <n>   Draw at most n frames a second (4 to 150, usually 30)|"
     "  -320x240        Fly in this resolution; also -320x100, -320x400,|"
     "                  -640x400 and -640x480|"
     "  -nomouse        Do not use the mouse|"
     "  -nojoystick     Do not use a joystick|"
     "  -volume <n>     Set the volumes to n percent|"
     "  -nomusic        Play no music|"
     "  -nosound        Play neither sound nor music|"
     "  -nonetwork      Do not use the network|"
     "  -port <n>       Play network games on UDP port n (usually 20736)|"
     "  -showaddress    Print the address of this machine|"
     "  -piggy <file>   Read the tables, pictures and sounds from this file|"
     "  -text <file>    Read the game texts from this file|"
     "  -norun          Load the data, then stop|"
     "  -lowmem         Use less memory"},
    {TXT_VIDEO_MEMORY_SHORT, "There is not enough video memory."},
    {TXT_CHEATS_UNLOCKED, "Cheats are on. Your score is forfeit."},
    {TXT_LEVEL_COMPLETE_TITLE, "Level complete"},
    {TXT_CONFIRM_LEAVE_NETGAME, "Leave the netgame?"},
    {TXT_MODE_LABEL, "Mode:"},
    {TXT_NETGAME_SETUP_TITLE, "Netgame set-up"},
    {TXT_GAME_FORMING, "Forming, level "},
    {TXT_GAME_PLAYERS, "Players: "},
    {TXT_GAME_JOINABLE, "Open, level "},
    {TXT_GAME_CLOSED, "Running, closed"},
    {TXT_GAME_BETWEEN_LEVELS, "Between levels"},
    {TXT_NETGAMES_TITLE, "Netgames"},
    {TXT_ESCAPE_TO_ABORT, "Esc leaves the game"},
    {TXT_ENTER_VALID_LEVEL, "Type a level you have reached"},
    {TXT_MUSIC_VOLUME, "Music volume"},
    {TXT_START_NETGAME, "Start a network game..."},
    {TXT_JOIN_NETGAME, "Join a network game..."},
    {TXT_DEMO_OTHER_GAME_1, "by another game"},
    {TXT_DEMO_OTHER_GAME_2, "of the series."},
    {TXT_PITCH_FORWARD, "Pitch down"},
    {TXT_PITCH_BACKWARD, "Pitch up"},
    {TXT_TURN_LEFT, "Turn left"},
    {TXT_TURN_RIGHT, "Turn right"},
    {TXT_SLIDE_ON, "Slide on"},
    {TXT_SLIDE_LEFT, "Slide left"},
    {TXT_SLIDE_RIGHT, "Slide right"},
    {TXT_SLIDE_UP, "Slide up"},
    {TXT_SLIDE_DOWN, "Slide down"},
    {TXT_BANK_ON, "Bank on"},
    {TXT_BANK_LEFT, "Bank left"},
    {TXT_BANK_RIGHT, "Bank right"},
    {TXT_FIRE_PRIMARY, "Primary"},
    {TXT_FIRE_SECONDARY, "Secondary"},
    {TXT_FIRE_FLARE, "Flare"},
    {TXT_ACCELERATE, "Accelerate"},
    {TXT_REVERSE, "Reverse"},
    {TXT_DROP_BOMB, "Drop bomb"},
    {TXT_CRUISE_FASTER, "Cruise up"},
    {TXT_CRUISE_SLOWER, "Cruise down"},
    {TXT_CRUISE_OFF, "Cruise off"},
    {TXT_PITCH_AXIS, "Pitch"},
    {TXT_TURN_AXIS, "Turn"},
    {TXT_SLIDE_SIDEWAYS_AXIS, "Sideways"},
    {TXT_SLIDE_VERTICAL_AXIS, "Up/down"},
    {TXT_BANK_AXIS, "Bank"},
    {TXT_THROTTLE_AXIS, "Throttle"},
    {TXT_NEED_THREE_PLAYERS, "A team game needs\nat least three players."},
    {TXT_CONNECT_STATES,
     "is gone|is still in the mine|has escaped|died in the mine|found the secret exit|"
     "is in the exit tunnel|is reading the scores"},
    {TXT_CHEAT_CLOAK, "Cloak"},
    {TXT_CHEAT_FULL_SHIELDS, "Shields restored!"},
    {TXT_DEMO_WRITE_FAILED, "Recording had to stop.\nSave the demo as:"},
    {TXT_SHIP_DESTROYED_ONE, "Your last ship is destroyed!"},
    {TXT_SHIP_DESTROYED_MANY, "One of your %d ships is destroyed!"},
    {TXT_DEFAULT_MACROS, "Nice shot!|Right behind you.|Cover me!|Head for the exit!"},
    {TXT_GAME_MISSION, "Mission: "},
    {TXT_USAGE_IGLASSES, "Head-mounted display (no effect)"},
    {TXT_USAGE_VIOTRACK, "Head tracker (no effect) on serial port"},
    {TXT_USAGE_3DMAX_LOW, "Stereo glasses, low resolution"},
    {TXT_USAGE_3DMAX_NOTE, "(neither this nor the next has an effect)"},
    {TXT_USAGE_3DMAX_HIGH, "Stereo glasses, high resolution"},
    {TXT_USAGE_DYNAMIC_SOCKETS, "PgUp and PgDn change the port in the list of games"},
    {TXT_USAGE_NO_FILE_CHECK, "Has no effect"},
    {TXT_VERBOSE_NO_TRANSPORT, "There is no network transport."},
    {TXT_VERBOSE_PORT_FAILED, "Cannot open port"},
    {TXT_VERBOSE_NETWORK_NO_MEMORY, "There is no memory for the network."},
    {TXT_CHEAT_HARDEST_OFF, "The robots calm down"},
    {TXT_CHEAT_HARDEST_ON, "The robots are furious!"},
    {TXT_CHEAT_ROBOT_TEXTURE_OFF, "Robots wear their own paint"},
    {TXT_CHEAT_ROBOT_TEXTURE, "Robots wear texture %d"},
};

}  // namespace

// Builds the whole table anew on each call and returns it as one string, which add_texts stores as
// bytes. It stands outside the unnamed namespace because texts.cpp calls it, while OWN_WORDING
// stays private to this file and so can share its name with the second game's table. A clash
// between entries shows up only when this runs, as a std::logic_error, and not when the tables are
// compiled.
std::string first_game_text_file() {
    // The two tables must not word the same row: an entry here cannot override one in
    // COMMON_WORDING, it makes the call throw. To give this game its own words for a shared text,
    // the shared entry has to go first. GAME_TEXT_COUNT sets the number of rows, and a row number
    // at or above it throws std::out_of_range.
    return compose_text_file(GAME_TEXT_COUNT, COMMON_WORDING, OWN_WORDING);
}

}  // namespace sample
