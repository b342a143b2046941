// Saving the screen as a picture.
#pragma once

void screenshot_save(bool keep_screen);
