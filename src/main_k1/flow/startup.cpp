/*
 * Takes the program from its command line to play and out again through the exit picture.
 * game_main fixes the order: options and texts come first, then the help and video checks, which
 * end in plain console output, then devices, sound, network and graphics, and last the titles and
 * the game data. The palette of the last title picture is passed along, because that picture is
 * still to be faded out when the pilot is greeted. Command line options are looked up at the step
 * that needs them.
 */
#include "flow/startup.h"

#include <cstdio>

#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "data/tables.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/fonts.h"
#include "menus/main_menu.h"
#include "menus/modal.h"
#include "menus/titles.h"
#include "misc/args.h"
#include "misc/error.h"
#include "multi/network.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/udp.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "sound/songs.h"

namespace {

// The lines have consecutive text numbers, from TXT_USAGE_LINES to TXT_USAGE_LINES + 17, so this
// count must change with the table of texts.
constexpr int USAGE_LINE_COUNT = 18;
// In seconds: after five minutes the exit picture goes away without a key.
constexpr fix EXIT_PICTURE_TIME = 300.0_fix;

// What gr_check_mode and ipx_startup can answer.
constexpr int VIDEO_NOT_FOUND = 1;
constexpr int VIDEO_MEMORY_SHORT = 10;
constexpr int VIDEO_MODE_UNSUPPORTED = 11;
constexpr int NETWORK_NO_MEMORY = -4;
constexpr int NETWORK_PORT_FAILED = -2;
constexpr int NETWORK_NO_TRANSPORT = 3;

// One screen size that an option can ask for. The default in choose_render_size has a null option
// and report, since neither is read from it.
struct render_size {
    const char* option;
    int mode, width, height;
    const char* report;
};

// Of several on one command line, the last of this list holds.
constexpr render_size RENDER_SIZES[] = {
    {"-320x240", SM_320x240, 320, 240, "Using 320x240 ModeX...\n"},
    {"-320x400", SM_320x400, 320, 400, "Using 320x400 ModeX...\n"},
    {"-640x400", SM_640x400, 640, 400, "Using 640x400 VESA...\n"},
    {"-640x480", SM_640x480, 640, 480, "Using 640x480 VESA...\n"},
    {"-320x100", SM_320x100, 320, 100, "Using 320x100 VGA...\n"},
};

void print_banner() {
    std::printf("\nVORLUNE   %s %s %s\n", "v1.0", __DATE__, __TIME__);
    std::printf("%s\n%s\n", game_text(TXT_COPYRIGHT), game_text(TXT_BANNER_NOTICE));
}

// Said of the options that the help lists for devices this program does not drive.
constexpr const char* NO_EFFECT = "(no effect)";

void print_help() {
    std::printf("%s\n", game_text(TXT_USAGE_HEADING));
    std::printf("  -SimulEyes     %s %s\n", "Enables StereoGraphics SimulEyes VR stereo display",
                NO_EFFECT);
    std::printf("  -Iglasses      %s\n", game_text(TXT_USAGE_IGLASSES));
    std::printf("  -VioTrack <n>  %s n\n", game_text(TXT_USAGE_VIOTRACK));
    std::printf("  -3dmaxLo       %s\n", game_text(TXT_USAGE_3DMAX_LOW));
    std::printf("                 %s\n", game_text(TXT_USAGE_3DMAX_NOTE));
    std::printf("  -3dmaxHi       %s\n", game_text(TXT_USAGE_3DMAX_HIGH));
    for (int line = 0; line < USAGE_LINE_COUNT; line++)
        std::printf("%s\n", game_text(TXT_USAGE_LINES + line));
    std::printf("  -DynamicSockets %s\n", game_text(TXT_USAGE_DYNAMIC_SOCKETS));
    std::printf("  -NoFileCheck    %s\n", game_text(TXT_USAGE_NO_FILE_CHECK));
    std::printf("  -GamePort       %s %s\n", "Use Colorado Spectrum's Notebook Gameport",
                NO_EFFECT);
    std::printf("  -NoDoubleBuffer %s %s\n", "Use only one page of video memory", NO_EFFECT);
    std::printf("  -LCDBios        %s %s\n", "Enables LCDBIOS for using LCD shutter glasses",
                NO_EFFECT);
    std::printf("  -JoyNice        %s %s\n", "Joystick poller allows interrupts to occur",
                NO_EFFECT);
    set_exit_message("%s", "");
}

// Null when the game can run.
const char* video_complaint() {
    // The probe is for 320x200, the mode that start_graphics sets whatever size the game screen
    // has. An answer that is not listed here counts as no complaint.
    switch (gr_check_mode(SM_320x200)) {
    case VIDEO_NOT_FOUND:
        return game_text(TXT_VIDEO_NOT_FOUND);
    case VIDEO_MEMORY_SHORT:
        return game_text(TXT_VIDEO_MEMORY_SHORT);
    case VIDEO_MODE_UNSUPPORTED:
        return game_text(TXT_VIDEO_MODE_UNSUPPORTED);
    default:
        return nullptr;
    }
}

// Handed to startup_network as a callback, which calls it with the result. Text goes out through
// verbose_printf alone, so a failed network does not stop the start.
void report_network_start(int result) {
    switch (result) {
    case IPX_OK:
        return verbose_printf("%s %d.\n", "Using UDP port", NetworkPort);
    case NETWORK_NO_MEMORY:
        return verbose_printf("%s\n", game_text(TXT_VERBOSE_NETWORK_NO_MEMORY));
    case NETWORK_PORT_FAILED:
        return verbose_printf("%s 0x%x.\n", game_text(TXT_VERBOSE_PORT_FAILED), NetworkPort);
    case NETWORK_NO_TRANSPORT:
        return verbose_printf("%s\n", game_text(TXT_VERBOSE_NO_TRANSPORT));
    default:
        return verbose_printf("%s %d", game_text(TXT_VERBOSE_NETWORK_ERROR), result);
    }
}

void start_network() {
    startup_network(report_network_start);
    // The address is asked for only once the network is up, and it is printed even without verbose
    // output.
    if (Network_available && args_find("-showaddress")) {
        const ip_address address = ipx_local_address();
        std::printf("Local address: %d.%d.%d.%d\n", address[0], address[1], address[2], address[3]);
    }
    Dynamic_sockets = args_find("-dynamicsockets");
}

void choose_render_size() {
    render_size chosen{nullptr, SM_320x200, 320, 200, nullptr};
    // There is no break, so a later match replaces an earlier one. With "-640x480 -320x400" both
    // reports are printed and 640x480 is kept, because it stands later in the table, whatever the
    // order typed.
    for (const render_size& size : RENDER_SIZES) {
        if (args_find(size.option)) {
            verbose_printf("%s", size.report);
            chosen = size;
        }
    }
    // The last argument is true only when no size option was given, as no entry of the table has
    // SM_320x200.
    game_screen_setup(chosen.mode, chosen.width, chosen.height, chosen.mode == SM_320x200);
}

// The chosen size goes to the game screen only. The mode set here is 320x200 in every case, and
// the titles are shown in it.
void start_graphics() {
    choose_render_size();
    startup_graphics(SM_CURRENT);
    gr_set_mode(SM_320x200);
    gr_load_palette_file("PALETTE.256");
    open_game_fonts();
}

// The last picture is left standing while game_main loads the data, so its palette is returned for
// the later fade.
Palette show_titles() {
    songs_play(SONG_TITLE, true);
    title_screen_show("qvlogo1.pcx", true);
    title_screen_show("logo.pcx", true);
    return title_picture_show("vorlune.pcx");
}

void show_exit_picture() {
    gr_set_current_canvas(nullptr);
    gr_palette_clear();
    // A key still waiting from the menus would otherwise dismiss the picture at once.
    key_clear_all();
    Palette palette{};
    // A picture that cannot be read is no error: the program goes on closing down without it.
    if (pcx_read_bitmap("warning.pcx", gr_current_screen.canvas.bitmap, &palette) != PCX_ERROR_NONE)
        return;

    gr_palette_fade_in(palette, FADE_STEPS);
    const fix shown_at = timer_fix_seconds();
    // menu_pass_end stands in the loop's step so that it also closes the last pass: the step runs
    // after the body has set done and before the condition is tested.
    for (bool done = false; !done; menu_pass_end())
        done = menu_pass_begin() != KEY_NONE || timer_fix_seconds() - shown_at > EXIT_PICTURE_TIME;
    gr_palette_fade_out(palette, FADE_STEPS);
}

// The settings are saved before anything on the screen changes, and the platform is shut down
// last, after the picture has had its final use of screen and keys.
void shut_down() {
    startup_save_settings();
    screen_mode_select(SCREEN_MENU);  // the picture is not of a larger game screen's size
    show_exit_picture();
    key_clear_all();
    plat_shutdown();
}

}  // namespace

// The title picture stays up behind the choice of a pilot and fades only afterwards. With
// Autodemo_mode nobody is asked, so the name stays cleared.
void greet_pilot(const Palette& title_palette) {
    local_player().name.clear();
    if (!Autodemo_mode) {
        key_clear_all();
        pilot_select();
    }
    gr_palette_fade_out(title_palette, FADE_STEPS);
}

void front_end_run() {
    if (Autodemo_mode)
        autodemo_next();
    else
        menu_main_run();
}

// Returns 1 only when the video check fails; help and "-norun" count as success. text_load must
// come before print_banner, which already prints game texts.
int game_main(int argc, char* argv[]) {
    startup_open(argc, argv);
    text_load();
    print_banner();
    if (help_requested()) {
        print_help();
        return 0;
    }
    std::printf("\n%s\n", game_text(TXT_HELP_HINT));

    startup_read_game_options();
    // Checked before the graphics start, so the complaint can still go to the console.
    if (const char* complaint = video_complaint()) {
        std::printf("%s\n", complaint);
        return 1;
    }
    startup_input_devices();
    startup_sound(args_find("-nosound"));
    start_network();
    start_graphics();

    const Palette title_palette = show_titles();
    game_data_init();
    // Stops once everything is loaded. This return comes before shut_down, so it saves no settings
    // and shows no exit picture.
    if (args_find("-norun"))
        return 0;

    startup_play(title_palette);
    shut_down();
    return 0;
}
