// What keys, buttons and axes are called on the binding screens.
#pragma once

#include <string_view>

#include "flow/bindings.h"

// Empty for a code that cannot be bound to.
std::string_view key_name(int code);

// Of the item's value; empty when it is unbound.
std::string_view binding_value_name(const kc_item& item);
