// The second game's small-print menus, and the modes that callers set around a menu.
#pragma once

#include <span>

#include "main_shared/menus/newmenu.h"

inline bool Newmenu_reorder_mode;
inline bool Newmenu_netgame_list;
inline bool Newmenu_info_box_open;
inline bool Newmenu_pause_closes;
inline bool Newmenu_flush_left;

// These two menus show one more line before they scroll.
enum menu_context {
    MENU_CONTEXT_OTHER = 0,
    MENU_CONTEXT_ABORT_QUESTION = 4,
    MENU_CONTEXT_HOST_GAME = 7,
    MENU_CONTEXT_MORE_OPTIONS = 8
};
inline menu_context Menu_context;

int newmenu_run_tiny(const char* title, const char* subtitle, std::span<newmenu_item> items,
                     const newmenu_callback& callback = {});
int newmenu_run_tiny_fixed_width(const char* title, const char* subtitle,
                                 std::span<newmenu_item> items,
                                 const newmenu_callback& callback = {});
