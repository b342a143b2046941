/*
 * Formats a robot's words and posts them on the HUD behind its coloured name.
 */
#include "robots/robot_speech.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "2d/font.h"
#include "2d/palette.h"
#include "hud/messages.h"
#include "misc/fixed_text.h"

namespace {

// Colour 0 would end the text.
int text_color(int red, int green, int blue) {
    return std::max<int>(gr_closest_color(red, green, blue), 1);
}

}  // namespace

void robot_speak(const char* name, const char* format, va_list arguments) {
    // Longer text is cut to 119 characters and the terminator.
    std::array<char, 120> text;
    std::vsnprintf(text.data(), text.size(), format, arguments);
    FixedText<16> prefix;
    prefix.format("%c%c%s:%c%c", CC_COLOR, text_color(56, 0, 0), name, CC_COLOR,
                  text_color(0, 62, 0));
    // The text goes in as an argument, so a percent sign in it is not read as a format again.
    hud_post_message("%s %s", prefix.c_str(), text.data());
}
