// The second game's robot record, as far as level files hold it too.
#pragma once

#include "main_shared/world/object_record.h"

// From the behaviour to the length of the path.
void ai_info_head_fields(ByteStream& io, ai_info& ai);
