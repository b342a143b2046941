/*
 * Takes the program from its command line to the end of play, in steps for a caller to run one
 * after another. startup_open has to come first, since it reads the arguments that later steps
 * look up with args_find and args_value. A failure of the platform, the graphics or the title
 * picture is fatal, while sound and network may fail and start-up goes on without them. mode_loop
 * then runs whatever Function_mode names, until that becomes FMODE_EXIT.
 */
#include "flow/startup.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "2d/pcx.h"
#include "2d/screen.h"
#include "3d/view.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/config.h"
#include "flow/detail.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/mission.h"
#include "misc/args.h"
#include "misc/error.h"
#include "misc/text.h"
#include "multi/network.h"
#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "platform/timer.h"
#include "platform/udp.h"
#include "render/game_screen.h"
#include "render/texmerge.h"
#include "sound/digi.h"
#include "sound/song_list.h"
#include "sound/songs.h"
#include "texmap/texmap.h"

namespace {

constexpr int LOWEST_FRAME_RATE = 4;
constexpr int HIGHEST_FRAME_RATE = 150;
constexpr int MERGED_TEXTURE_CACHE_SIZE = 10;

// The line break goes before the text, so a step's line stays open until the next step begins.
void verbose_step(int text) {
    verbose_printf("\n%s", game_text(text));
}

// If the demo does not start, Function_mode is left alone and mode_loop begins with whatever it
// held.
void autodemo_start() {
    newdemo_begin_playback("VORLUNE.DEM");
    if (demo_is_playing())
        Function_mode = FMODE_GAME;
}

void run_mode() {
    switch (Function_mode) {
    case FMODE_MENU:
        front_end_run();
        break;
    case FMODE_GAME:
        game_play_loop();
        // A game that ends in the menu needs the title song again; one that ends the whole program
        // does not.
        if (Function_mode == FMODE_MENU)
            songs_play(SONG_TITLE, true);
        break;
    default:
        fatal_error("Invalid function mode %d", Function_mode);
    }
}

}  // namespace

void verbose_printf(const char* format, ...) {
    if (!Verbose_startup)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

void startup_open(int argc, char* argv[]) {
    error_init();
    // Unbuffered, since the steps' lines have no line break at their end and could otherwise show
    // late. setvbuf has to be called before anything is written to the stream.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    args_init(argc, argv);
    // The help is printed and the program ends: it needs no window, and so no display.
    if (help_requested())
        return;
    if (const int error = plat_startup())
        fatal_error("Error initalizing graphics library, code %d\n", error);
    // Until this is set verbose_printf prints nothing, and it stays silent when only the help is
    // asked for.
    Verbose_startup = args_find("-verbose");
}

bool help_requested() {
    return args_find("-?") || args_find("-help") || args_find("?");
}

// Empty when the option has no value, so that a caller can keep its default.
std::optional<int> option_number(std::string_view option) {
    const std::optional<std::string> value = args_value(option);
    if (!value)
        return std::nullopt;
    return text_to_int(*value);
}

void startup_read_game_options() {
    Autodemo_mode = args_find("-autodemo");
    // A limit of 200 becomes 150, and 1 becomes 4. The automap divides by the limit to time its
    // passes, so it must not reach zero.
    if (const std::optional<int> limit = option_number("-fpslimit"))
        Frame_rate_limit = std::clamp(*limit, LOWEST_FRAME_RATE, HIGHEST_FRAME_RATE);
    verbose_printf("Setting FPS Limit %d\n", Frame_rate_limit);
    Lighting_on = 1;
}

void startup_input_devices() {
    verbose_printf("%s", game_text(TXT_VERBOSE_CONFIG));
    config_read();
    verbose_step(TXT_VERBOSE_TIMER);
    timer_start_clock();
    verbose_step(TXT_VERBOSE_KEYBOARD);
    key_setup();

    if (args_find("-nomouse")) {
        verbose_step(TXT_VERBOSE_NO_MOUSE);
    } else {
        verbose_step(TXT_VERBOSE_MOUSE);
        mouse_setup();
    }
    if (args_find("-nojoystick")) {
        verbose_step(TXT_VERBOSE_NO_JOYSTICK);
    } else {
        verbose_step(TXT_VERBOSE_JOYSTICK);
        joy_reset_axes();
    }
    verbose_step(TXT_VERBOSE_INPUT_READY);
}

// A failure is printed even without -verbose, and start-up goes on.
void startup_sound(bool disabled) {
    if (disabled)
        verbose_step(TXT_SOUND_DISABLED);
    else if (digi_startup() != 0)
        std::printf("\nFailed to start sound.\n");
}

void startup_network(void (*report)(int result)) {
    if (!args_find("-nonetwork")) {
        // Before the step's line, so that a warning about the port does not split it.
        if (const std::optional<std::string> text = args_value("-port")) {
            verbose_printf("\n");
            // Text that network_port_from turns down leaves NetworkPort as it was.
            if (const std::optional<uint16_t> port = network_port_from(*text))
                NetworkPort = *port;
        }
        verbose_printf("\n%s ", game_text(TXT_VERBOSE_NETWORK));
        const int result = ipx_startup(NetworkPort);
        // Called before Network_available is set, so the callback has to judge by its argument.
        report(result);
        Network_available = result == IPX_OK;
    }
    // Also reached with -nonetwork, when Network_available still has its earlier value.
    if (!Network_available)
        verbose_printf("%s\n", game_text(TXT_VERBOSE_NO_NETWORK));
}

void startup_graphics(int mode) {
    verbose_printf("\n%s\n\n", game_text(TXT_VERBOSE_GRAPHICS));
    if (const int error = gr_init(mode))
        fatal_error("%s", game_text_format(TXT_GRAPHICS_FAILED, error).c_str());
}

Palette title_picture_show(const char* name) {
    Palette palette{};
    if (const PcxError error = pcx_read_bitmap(name, gr_current_screen.canvas.bitmap, &palette))
        fatal_error("Couldn't load pcx file '%s', PCX load error: %s\n", name,
                    pcx_error_text(error));
    // The picture is already in the screen's bitmap, and its colours come up from the cleared
    // palette. The caller gets the palette because greet_pilot needs it later to fade the picture
    // out.
    gr_palette_clear();
    gr_palette_fade_in(palette, FADE_STEPS);
    return palette;
}

void startup_save_settings() {
    // The message reads errno, so no other call may come between config_write and it. The
    // platform's settings are saved even when these could not be.
    if (!config_write()) {
        std::fprintf(stderr, "%s: the settings were not kept: %s\n", CONFIG_FILE_NAME,
                     std::strerror(errno));
    }
    plat_save_config();
}

void startup_renderer() {
    r3d_init();
    texmerge_init(MERGED_TEXTURE_CACHE_SIZE);
    screen_mode_select(SCREEN_MENU);
}

void autodemo_next() {
    // Fatal when nothing starts, unlike autodemo_start, which lets the program carry on.
    newdemo_begin_playback(nullptr);
    if (!demo_is_playing())
        fatal_error("No demo files were found for autodemo mode!");
}

// A game can end before its loop has begun: while its first level is set up, for one. The game
// may have stopped the menu's song by then, or begun a level's, and the menu would be silent or
// play the wrong song. One that ended sooner left the menu's song going on, which must not begin
// again.
void mode_loop() {
    Game_mode = GM_GAME_OVER;
    if (Autodemo_mode)
        Game_exit_jmp_buf.landed_from(autodemo_start);
    while (Function_mode != FMODE_EXIT) {
        // A jump out of run_mode skips the songs_play that follows game_play_loop, so the title
        // song is seen to here.
        if (Game_exit_jmp_buf.landed_from(run_mode) && Function_mode == FMODE_MENU &&
            Song_playing != SONG_TITLE)
            songs_play(SONG_TITLE, true);
    }
}

void startup_play(const Palette& title_palette) {
    startup_renderer();
    game_one_time_init();
    // A custom level read without its list has the custom levels in force, the defaults at first.
    if (Detail_level == DETAIL_CUSTOM)
        detail_level_apply_custom();
    else
        detail_level_set(Detail_level);
    // The missions are listed before the pilot is greeted. mode_loop comes last, since it returns
    // only once Function_mode is FMODE_EXIT.
    mission_list_build(false);
    greet_pilot(title_palette);
    mode_loop();
}
