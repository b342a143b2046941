// The pilot's order of preference among the weapons, and the menus that change it.
#include <algorithm>
#include <string>

#include "menus/newmenu.h"
#include "misc/error.h"
#include "misc/scoped_value.h"
#include "weapons/selection.h"

namespace {

int place_in(const autoselect_order& order, int value, const char* missing) {
    const auto found = std::ranges::find(order, value);
    if (found == order.end())
        fatal_error("%s", missing);
    return static_cast<int>(found - order.begin());
}

std::string cutoff_line() {
    constexpr char RULE_CHARACTER = '\x88';
    const std::string rule(7, RULE_CHARACTER);
    return rule + " Never autoselect " + rule;
}

// Each menu line carries its entry in item.value, so the new order is read back from the values
// and not from the texts. AUTOSELECT_CUTOFF is an entry like the weapons, so the pilot moves the
// cutoff line in the same way.
void reorder(const char* title, autoselect_order& order, weapon_class kind) {
    std::array<newmenu_item, std::tuple_size_v<autoselect_order>> items;
    std::ranges::transform(order, items.begin(), [kind](int entry) {
        newmenu_item item =
            menu_choice(entry == AUTOSELECT_CUTOFF ? cutoff_line() : weapon_name(entry, kind));
        item.value = entry;
        return item;
    });

    {
        // The block ends the mode as soon as the menu closes, so that later menus do not let their
        // lines be moved. The result of newmenu_run is not used: the order is written back however
        // the menu was left.
        const ScopedValue lines_can_move(Newmenu_reorder_mode, true);
        newmenu_run(title, "Shift+Up/Down arrow to move item", items);
    }
    std::ranges::transform(items, order.begin(), [](const newmenu_item& item) {
        return static_cast<uint8_t>(item.value);
    });
}

}  // namespace

int primary_order_index(int value) {
    return place_in(Primary_autoselect_order, value, "Primary Weapon is not in order list!!!");
}

int secondary_order_index(int value) {
    return place_in(Secondary_autoselect_order, value, "Secondary Weapon is not in order list!!!");
}

// Passes when the entries are those of the default primary order in some arrangement. A duplicate,
// a missing entry or an unknown value fails; an order without some weapon would send place_in to
// its fatal error.
bool autoselect_order_is_sound(const autoselect_order& order) {
    return std::ranges::is_permutation(order, Default_primary_order);
}

void weapon_orders_set_default() {
    Primary_autoselect_order = Default_primary_order;
    Secondary_autoselect_order = Default_secondary_order;
}

void weapon_reorder_primary() {
    reorder("Reorder Primary", Primary_autoselect_order, CLASS_PRIMARY);
}

void weapon_reorder_secondary() {
    reorder("Reorder Secondary", Secondary_autoselect_order, CLASS_SECONDARY);
}
