// Robots notice being looked at.
#pragma once

#include "main_shared/render/object_draw.h"

void robots_notice_viewer(object& viewer, int window);
