// Saving the screen as a picture.
#pragma once

// `keep_screen` is for the automap, whose screen is not the game's.
void screenshot_save(bool keep_screen);
