/*
 * Takes the program from its command line to play and back out. game_main opens the archive and
 * loads the texts before it prints anything, then starts the devices, and start_graphics settles
 * the resolution flags that the intro and the title picture read. The title's palette is handed on
 * from show_title, because the pilot list is drawn in its colours and the fade out starts from it.
 */
#include "flow/startup.h"

#include <cstdio>
#include <span>
#include <string>

#include "2d/screen.h"
#include "cfile/cfile.h"
#include "data/game_text.h"
#include "data/level_palette.h"
#include "data/tables.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/fonts.h"
#include "menus/main_menu.h"
#include "menus/movie.h"
#include "misc/args.h"
#include "misc/error.h"
#include "misc/scramble.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/udp.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

constexpr char MAIN_ARCHIVE[] = "vorlune2.hog";

void print_banner() {
    std::printf("\nVORLUNE 2 %s v%d.%d", "Full Version", VERSION_MAJOR, VERSION_MINOR);
    std::printf("  Tarvosk Enhanced");
    std::printf("  %s %s\n", __DATE__, __TIME__);
    std::printf("%s\n%s\n", game_text(TXT_COPYRIGHT), game_text(TXT_BANNER_NOTICE));
}

// Prefers the plain help file and falls back to the scrambled one. Which of the two was opened
// decides whether lines are descrambled.
void print_help() {
    constexpr int LINE_BUFFER = 100;
    CFileHandle file = cfile_open("help.tex");
    const bool scrambled = !file;
    if (scrambled)
        file = cfile_open("help.txb");
    if (!file)
        fatal_error("Cannot load help text file.");

    for (std::string line; cfile_gets(line, LINE_BUFFER, *file);) {
        // The newline is left out of the descrambling: of the four characters "abc" and newline,
        // only three are passed.
        if (scrambled)
            text_descramble_line(std::span(line).first(line.size() - line.ends_with('\n')));
        // Lines that start with a semicolon are not printed. The test has to follow the
        // descrambling, or it would look at a scrambled character.
        if (!line.starts_with(';'))
            std::printf("%s", line.c_str());
    }
    set_exit_message("%s", "");
}

void report_network_start(int result) {
    if (result == IPX_OK)
        verbose_printf("%s %d.\n", game_text(TXT_VERBOSE_NETWORK_READY), result);
    else
        verbose_printf("%s %d", game_text(TXT_VERBOSE_NETWORK_ERROR), result);
}

void start_graphics() {
    // Row 0 is 320 wide, so it does not depend on Menu_hires, which is settled only further down.
    screen_mode_set(0);
    gr_fades_skipped = args_find("-nofade");
    startup_graphics(SM_320x200);
    gr_load_palette_file("default.256");
    open_game_fonts();

    // Either spelling of the option turns high resolution off, as does a refused 640x480 mode.
    // MovieHires is only ever lowered here, so a choice of low-resolution movies made earlier
    // stands.
    const bool hires =
        !args_find("-nohires") && !args_find("-nohighres") && gr_check_mode(SM_640x480) == 0;
    Screen_hires = Menu_hires = hires;
    if (!hires)
        MovieHires = false;
}

void play_intro() {
    movie_libraries_open();
    verbose_printf("\nSetting graphics mode...");
    gr_set_mode(MovieHires ? SM_640x480 : SM_320x200);
    subtitles_load("intro.tex");
    movie_play("intro.mve", false);
    subtitles_free();
    songs_play(SONG_TITLE, true);
}

// Returns the palette of the picture now on the screen, which greet_pilot needs later.
Palette show_title() {
    gr_set_mode(Screen_hires ? SM_640x480 : SM_320x200);
    Fonts_hires = Screen_hires;
    return title_picture_show(Screen_hires ? "vorluneb.pcx" : "vorlune.pcx");
}

}  // namespace

// The list of pilots is shown over the title picture, in that picture's colours.
void greet_pilot(const Palette& title_palette) {
    // The name is cleared for an automatic demo too, where no pilot is chosen. The fade out at the
    // end also runs in both cases.
    local_player().name.clear();
    if (!Autodemo_mode) {
        key_clear_all();
        gr_copy_palette(gr_game_palette, title_palette);
        palette_refresh_dependents(true);
        pilot_select();
    }
    gr_palette_fade_out(title_palette, FADE_STEPS);
}

// The menu screen is selected first for both ways on: the next automatic demo, or the main menu on
// a cleared palette.
void front_end_run() {
    screen_mode_select(SCREEN_MENU);
    if (Autodemo_mode) {
        autodemo_next();
    } else {
        gr_palette_clear();
        menu_main_run();
    }
}

int game_main(int argc, char* argv[]) {
    startup_open(argc, argv);
    if (!cfile_init(MAIN_ARCHIVE))
        fatal_error("Could not find required file <%s>", MAIN_ARCHIVE);
    // Has to come before the banner, the help hint and the error messages below, which all take
    // their words from game_text.
    text_load();
    print_banner();
    if (help_requested()) {
        print_help();
        return 0;
    }
    std::printf("\n%s\n", game_text_format(TXT_HELP_HINT, "k2").c_str());

    startup_read_game_options();
    // Either option gives the lower rate. It is set before startup_sound so that the sound system
    // starts with it.
    Digi_sample_rate = args_find("-sound11k") || args_find("-lowmem") ? 11025 : 22050;
    if (gr_check_mode(SM_320x200) != 0) {
        std::printf("%s\n", game_text(TXT_VIDEO_MODE_UNSUPPORTED));
        return 1;
    }
    startup_input_devices();
    startup_sound(args_find("-disablesound"));
    startup_network(report_network_start);
    start_graphics();

    play_intro();
    const Palette title_palette = show_title();
    game_data_init();
    // Comes after game_data_init, so that play begins with the title's colours whatever palette
    // the loading left behind.
    gr_copy_palette(gr_game_palette, title_palette);
    if (args_find("-norun"))
        return 0;

    startup_play(title_palette);

    startup_save_settings();
    plat_shutdown();
    return 0;
}
