/*
 * Defines the window title; the header's extern declaration gives this const external linkage.
 */
#include "platform/video.h"

const char* const WINDOW_TITLE = "Quillterm Vorlune (Oct  6 2022)";
