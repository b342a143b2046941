#include "support/error_box.h"

#include "platform/platform.h"

void plat_error_box(std::string_view text) {
    throw test::FatalError(std::string(text));
}
