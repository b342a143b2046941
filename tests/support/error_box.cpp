/*
 * Throws the text of an error box as test::FatalError, so the call does not return.
 */
#include "support/error_box.h"

#include "misc/error.h"

void plat_error_box(std::string_view text) {
    throw test::FatalError(std::string(text));
}
