// Everything that stands in for the machine in a test.
#pragma once

#include "support/audio.h"
#include "support/clock.h"
#include "support/driver.h"
#include "support/error_box.h"
#include "support/frames.h"
#include "support/input.h"
#include "support/music.h"
#include "support/network.h"
#include "support/temp_dir.h"
