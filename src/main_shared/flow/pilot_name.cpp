// Naming a new pilot.

#include "data/game_text.h"
#include "flow/pilot.h"
#include "menus/message_box.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "platform/os/files.h"

namespace {

constexpr int NAME_LENGTH = 8;

// False for Esc.
bool edit_name(newmenu_item& field) {
    // Read as pairs, each a range from its first character to its last, which is why the
    // underscore and the hyphen are doubled. The filter is a global, so it is cleared after the
    // menu or it would apply to later input fields too.
    Newmenu_allowed_chars = "azAZ09__--";
    const int result = newmenu_run(nullptr, game_text(TXT_ENTER_PILOT_NAME), {&field, 1});
    Newmenu_allowed_chars = nullptr;
    return result >= 0;
}

}  // namespace

std::optional<callsign_text> pilot_ask_new_name(bool may_escape) {
    // Made once, outside the loop, so a name that is refused is still there to be edited.
    newmenu_item field = menu_input(local_player().name, NAME_LENGTH);
    for (;;) {
        if (!edit_name(field)) {
            if (may_escape)
                return std::nullopt;
            // Where a pilot must be named, Esc only opens the same field again.
            continue;
        }
        const char* name = field.text.c_str();
        if (field.text.empty())
            continue;
        if (!os_file_exists(text_format("%s.plr", name)))
            return name;
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s '%s' %s", game_text(TXT_PILOT), name,
                            game_text(TXT_ALREADY_EXISTS));
    }
}
