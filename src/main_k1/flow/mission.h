// The first game's missions name their briefing and ending texts.
#pragma once

#include "main_shared/flow/mission.h"

// Empty for none.
inline FixedText<12> Briefing_file_name;
inline FixedText<12> Ending_file_name;
