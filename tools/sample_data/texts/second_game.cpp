// What only the second game says.
#include "main_k2/data/text_numbers.h"

// Needs the numbers above.
#include "sample_data/texts/common_wording.h"

namespace sample {
namespace {

// With + 5 a run starts at the sixth row of its block and leaves + 0 to + 4 alone, so "Omega
// cannon" lands at + 9. In the box names a bar starts a new row, while \n breaks the line within
// one.
constexpr Wording OWN_WORDING[] = {
    {TXT_HELP_HINT, "Built-in mission: %s. Start with -help for a list of options."},
    {TXT_PRIMARY_NAMES + 5, "Super laser|Gauss cannon|Helix cannon|Phoenix cannon|Omega cannon"},
    {TXT_SECONDARY_NAMES + 5,
     "Flash missile|Guided missile|Smart mine|Mercury missile|Earthshaker missile"},
    {TXT_PRIMARY_BOX_NAMES + 5, "Super|Gauss|Helix|Phoenix|Omega"},
    {TXT_SECONDARY_BOX_NAMES + 5, "Flash\nmsl|Guide\nmsl|Smart\nmine|Merc.\nmsl|Earth\nshake"},
    {TXT_SHIP_DESTROYED_ONE, "Ship destroyed, one hostage lost!"},
    {TXT_SHIP_DESTROYED_MANY, "Ship destroyed, %d hostages lost!"},
    {TXT_VERBOSE_NETWORK_READY, "started with result"},
};

}  // namespace

// Takes its row numbers and row count from this game's own header, so it shares no row layout with
// first_game_text_file.
std::string second_game_text_file() {
    return compose_text_file(GAME_TEXT_COUNT, COMMON_WORDING, OWN_WORDING);
}

}  // namespace sample
