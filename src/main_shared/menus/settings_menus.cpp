// The option menus that both games have: window, MIDI, detail, and the volume sliders.
#include <algorithm>
#include <vector>

#include "data/game_text.h"
#include "flow/config.h"
#include "flow/detail.h"
#include "menus/newmenu.h"
#include "menus/options_menu.h"
#include "platform/music/music.h"
#include "platform/port_config.h"
#include "platform/video.h"
#include "sound/digi.h"
#include "sound/song_list.h"
#include "sound/songs.h"

namespace {

// Both limits count characters of typed text and are handed to menu_input as its limit.
constexpr int WINDOW_SIZE_INPUT_LIMIT = 63;
constexpr int SOUNDFONT_INPUT_LIMIT = 255;

// Splits the text at the first 'x'. 'X' is looked for when there is no 'x', and '*' when there is
// neither, so "800X600" and "800*600" are split at index 3 as well. Both numbers are checked
// before either is stored, so a refused size leaves the configured width and height as they were.
void take_window_size(std::string_view text) {
    size_t separator = text.npos;
    for (const char c : {'x', 'X', '*'}) {
        if (separator == text.npos)
            separator = text.find(c);
    }
    if (separator == text.npos) {
        menu_notice(nullptr, "Can't read window size");
        return;
    }
    // The whole text goes in, separator and height included, so this relies on text_to_int
    // stopping at the first character that is no digit: "800x600" has to give 800.
    const int w = text_to_int(text);
    const int h = text_to_int(text.substr(separator + 1));
    if (w < MIN_WINDOW_WIDTH || h < MIN_WINDOW_HEIGHT) {
        menu_notice(nullptr, "Window size is invalid");
        return;
    }
    plat_config.WindowWidth = w;
    plat_config.WindowHeight = h;
}

// The same call is made twice, first to close the sound and then to open it again with the
// settings now in plat_config. The title song is started afterwards because the music does not
// outlive the closing.
void restart_sound() {
    digi_close_or_reopen();
    digi_close_or_reopen();
    songs_play(SONG_TITLE, true);
}

// Row 0 of the list stands for DEFAULT_MIDI_OUTPUT_DEVICE itself and row n for that value plus n,
// so the constant is subtracted to place the cursor and added again to store the choice. Leaving
// the list gives -1, which changes nothing, and picking the row in use does not restart the sound.
void choose_midi_output(std::span<const std::string> outputs) {
    const int in_use = plat_config.MidiOutputDevice - DEFAULT_MIDI_OUTPUT_DEVICE;
    const int choice = newmenu_pick_from_list("Available MME devices", outputs, true, in_use);
    if (choice >= 0 && choice != in_use) {
        plat_config.MidiOutputDevice = choice + DEFAULT_MIDI_OUTPUT_DEVICE;
        restart_sound();
    }
}

// Runs on every pass of the menu, so the levels follow the sliders and need no copying once the
// menu closes. It counts by Custom_detail_levels, not by items, which keeps it off the label that
// stands last; the sliders must therefore come first and in the order of that array.
void menu_detail_custom_idle(std::span<newmenu_item> items, int&, int) {
    for (size_t aspect = 0; aspect < Custom_detail_levels.size(); ++aspect)
        Custom_detail_levels[aspect] = items[aspect].value;
}

void menu_detail_custom() {
    std::vector<newmenu_item> items;
    items.reserve(Custom_detail_levels.size() + 1);
    int text = TXT_DETAIL_ASPECTS;
    for (const int level : Custom_detail_levels)
        items.push_back(menu_slider(game_text(text++), level, 0, DETAIL_CUSTOM - 1));
    items.push_back(menu_label(game_text(TXT_DETAIL_LOW_HIGH)));

    // Enter on a slider returns its index and would close the menu. The loop opens it again at
    // that item until a negative result ends it, and the levels are applied once after that.
    for (int choice = 0; choice >= 0;) {
        choice = newmenu_run_submenu(game_text(TXT_DETAIL_CUSTOM_TITLE), items,
                                     menu_detail_custom_idle, choice);
    }
    detail_level_apply_custom();
}

}  // namespace

void menu_port_options() {
    // These are positions in the items array below, starting at 1 because a label holds position
    // 0. Adding or moving an item means changing both.
    enum { SIZE = 1, FULLSCREEN, INTEGER_SCALING, NO_VSYNC, VSYNC, SMART_VSYNC, MIDI };
    port_config& config = plat_config;
    std::array items = {
        menu_label("Window size"),
        menu_input(text_format("%dx%d", config.WindowWidth, config.WindowHeight),
                   WINDOW_SIZE_INPUT_LIMIT),
        menu_check("Fullscreen", config.Fullscreen != 0),
        menu_check("Integer scaling", config.FitMode != FIT_LARGEST),
        menu_radio("Disable VSync", config.SwapInterval == VSYNC_OFF),
        menu_radio("Enable VSync", config.SwapInterval == VSYNC_ON),
        menu_radio("Enable smart VSync", config.SwapInterval == VSYNC_SMART),
        menu_choice("MIDI settings"),
    };
    // With none of them matching, the menu shows the first one ticked.
    const auto ticked_vsync = [&] {
        return items[SMART_VSYNC].value ? VSYNC_SMART : items[VSYNC].value ? VSYNC_ON : VSYNC_OFF;
    };
    // Noted before the menu runs, to tell a real change from a value that no button stands for.
    // With a SwapInterval of -1 no button matches and this is VSYNC_OFF; if the player touches
    // nothing it is VSYNC_OFF again afterwards, and the -1 stays.
    const int vsync_shown = ticked_vsync();
    for (int choice = 0; choice >= 0;) {
        choice = newmenu_run_submenu("Quillterm Options", items, {}, choice);
        if (choice == MIDI)
            menu_midi_options();
    }

    // A value that the boxes cannot show exactly (a FitMode of 2, a SwapInterval of -1) stays
    // until it is changed.
    if (items[FULLSCREEN].value != (config.Fullscreen != 0))
        config.Fullscreen = items[FULLSCREEN].value;
    // Compares what the box says with what it said for the stored value. A FitMode of 2 ticks the
    // box, so a box still ticked writes nothing, while unticking it stores FIT_LARGEST.
    if (items[INTEGER_SCALING].value != (config.FitMode != FIT_LARGEST))
        config.FitMode = items[INTEGER_SCALING].value ? FIT_INTEGER : FIT_LARGEST;
    if (ticked_vsync() != vsync_shown)
        config.SwapInterval = ticked_vsync();
    // Reached however the menu was left, Esc included, since the loop ends on any negative result.
    // The window is reset last, when all the new values are in plat_config, and also when the size
    // was refused.
    take_window_size(items[SIZE].text);
    plat_reset_window();
}

void menu_midi_options() {
    // Positions in the items array below, with gaps where labels and the "None" button stand.
    enum { FLUIDSYNTH = 2, SOUNDFONT = 4, NATIVE, OUTPUT };
    std::vector<std::string> outputs = plat_list_midi_devices();
    // Puts the default at row 0 and moves the listed devices up by one, which is the numbering
    // choose_midi_output expects.
    outputs.insert(outputs.begin(), "Default MIDI device");

    const int before = plat_config.PreferredGenMidiDevice;
    std::array items = {
        menu_label("Preferred general MIDI device"),
        menu_radio("None", before == GEN_MIDI_NONE),
        menu_radio("FluidSynth (if available)", before == GEN_MIDI_FLUIDSYNTH),
        menu_label("Soundfont path"),
        menu_input(plat_config.SoundFontPath, SOUNDFONT_INPUT_LIMIT),
        menu_radio("MS/Native MIDI (if available)", before == GEN_MIDI_NATIVE),
        menu_choice("Select MME device"),
    };
    const auto ticked_device = [&] {
        return items[FLUIDSYNTH].value ? GEN_MIDI_FLUIDSYNTH
               : items[NATIVE].value   ? GEN_MIDI_NATIVE
                                       : GEN_MIDI_NONE;
    };
    const int device_shown = ticked_device();
    for (int choice = 0; choice >= 0;) {
        choice = newmenu_run_at(nullptr, "MIDI Options", items, {}, choice);
        // Stored on each return from the menu and before a device is chosen, because choosing one
        // can restart the sound, which should then find the new path.
        plat_config.SoundFontPath = items[SOUNDFONT].text;
        if (choice == OUTPUT)
            choose_midi_output(outputs);
    }

    // Another number in the file also means no device, and stays until a button is changed.
    if (ticked_device() != device_shown) {
        plat_config.PreferredGenMidiDevice = ticked_device();
        restart_sound();
    }
}

void menu_detail_levels() {
    std::vector<newmenu_item> items;
    items.reserve(DETAIL_CUSTOM + 2);
    for (int level = 0; level < DETAIL_CUSTOM; ++level)
        items.push_back(menu_choice(game_text(TXT_DETAIL_NAMES + level)));
    items.push_back(menu_label(""));
    items.push_back(menu_choice(game_text(TXT_DETAIL_CUSTOM)));

    // The blank label takes index DETAIL_CUSTOM, so the custom entry below it has DETAIL_CUSTOM +
    // 1. The std::min further down brings that back to DETAIL_CUSTOM; the fixed levels before the
    // label pass through unchanged.
    const int choice =
        newmenu_run_at(nullptr, game_text(TXT_DETAIL_TITLE), items, {}, Detail_level);
    if (choice < 0)
        return;
    Detail_level = std::min(choice, DETAIL_CUSTOM);
    if (Detail_level == DETAIL_CUSTOM)
        menu_detail_custom();
    else
        detail_level_set(Detail_level);
}

// Meant to be called on each pass with the slider's present value. Without the early return the
// test sound would start again on every pass, not just when the slider has moved.
void menu_follow_effects_volume(int slider) {
    if (slider == Digi_volume)
        return;
    Digi_volume = slider;
    digi_effects_volume_set(Digi_volume * EFFECTS_VOLUME_STEP);
    digi_play_sound_2d_single(SOUND_VOLUME_TEST, F1_0);
}

void menu_follow_music_volume(int slider) {
    if (slider == Midi_volume)
        return;
    Midi_volume = slider;
    digi_music_volume_set(Midi_volume * MUSIC_VOLUME_STEP);
}

void menu_stop_silent_music() {
    if (Midi_volume == 0) {
        // Song_playing is kept across the call, so that whatever stopping the music does to it,
        // the game still knows which song belongs here.
        const int occasion = Song_playing;  // it comes back with the volume
        digi_music_play(nullptr, nullptr, nullptr, false);
        Song_playing = occasion;
    }
}
