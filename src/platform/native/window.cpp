#include "platform/native/window.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "misc/error.h"
#include "platform/device.h"
#include "platform/native/gl_frame.h"
#include "platform/native/joysticks.h"
#include "platform/platform.h"
#include "platform/port_config.h"

namespace {

// SDL frees a window with its video subsystem, and the error box still needs to see this pointer
// while the program exits, so it is not held by an object with a destructor.
SDL_Window* Window = nullptr;

// Once set, it stays for the run.
bool Presents_in_software = false;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The software path: the frame in true colour, which SDL scales into the window.
std::unique_ptr<SDL_Surface, SurfaceDeleter> Frame_surface;
SDL_Rect Surface_target;
packed_palette Surface_palette;

SDL_Window* create_window(Uint32 flags) {
    flags |= SDL_WINDOW_HIDDEN;
    if (plat_config.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    return SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            plat_config.WindowWidth, plat_config.WindowHeight, flags);
}

// Without an OpenGL library even the window cannot be made.
bool open_gl_window() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Window = create_window(SDL_WINDOW_OPENGL);
    if (!Window)
        std::fprintf(stderr, "Error creating game window: %s\n", SDL_GetError());
    else if (I_InitGLContext(*Window))
        return true;
    device_close_window();
    return false;
}

void open_software_window() {
    Presents_in_software = true;
    // Left to itself, SDL puts a window's surface on the screen through OpenGL. Some video drivers
    // have no other way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_GL_ResetAttributes();
    Window = create_window(0);
    if (Window)
        return;
    if (plat_config.NoOpenGL)
        fatal_error("Error creating game window: %s\n", SDL_GetError());
    fatal_error("Error creating game window, after falling back to software: %s\n", SDL_GetError());
}

plat_size window_size() {
    plat_size size = {plat_config.WindowWidth, plat_config.WindowHeight};
    if (plat_config.Fullscreen)
        SDL_GetWindowSize(Window, &size.w, &size.h);
    return size;
}

void resize_software_frame(plat_size frame, plat_rect target) {
    Surface_target = {target.x, target.y, target.w, target.h};
    Frame_surface.reset(SDL_CreateRGBSurface(0, frame.w, frame.h, 32, 0, 0, 0, 0));
    if (!Frame_surface)
        fatal_error("Error creating software surface: %s\n", SDL_GetError());
}

void draw_software_frame(std::span<const uint8_t> pixels) {
    SDL_Surface& surface = *Frame_surface;
    if (SDL_LockSurface(&surface) != 0)
        fatal_error("Failed to lock software surface for blitting");
    auto* row = static_cast<uint32_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y, row += surface.pitch / sizeof *row) {
        for (int x = 0; x < surface.w; ++x)
            row[x] = Surface_palette[pixels[y * surface.w + x]];
    }
    SDL_UnlockSurface(&surface);

    SDL_Rect target = Surface_target;  // SDL writes the clipped rectangle back
    SDL_UpperBlitScaled(&surface, nullptr, SDL_GetWindowSurface(Window), &target);
    SDL_UpdateWindowSurface(Window);
}

// Where it finds no display, SDL falls back to a driver that draws into memory. A game there could
// be neither seen nor left, so it runs on such a driver only when SDL_VIDEODRIVER names it.
bool shows_nothing_unasked() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current != nullptr ? current : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0');
}

}  // namespace

SDL_Window* sdl_window() {
    return Window;
}

void device_startup() {
    // Quit events are ignored, so signals must keep their usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
                 SDL_INIT_EVENTS) != 0)
        fatal_error("Error initalizing SDL: %s\n", SDL_GetError());
    if (shows_nothing_unasked())
        fatal_error("There is no display for the game's window. Is DISPLAY set?\n");
    // A machine without sound can still play.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

void device_shutdown() {
    close_joysticks();
    SDL_Quit();
}

void plat_error_box(std::string_view text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Game Error", std::string(text).c_str(), Window);
}

plat_size device_open_window() {
    if (plat_config.NoOpenGL || Presents_in_software || !open_gl_window())
        open_software_window();
    I_InitSDLJoysticks();
    SDL_ShowWindow(Window);
    return window_size();
}

void device_close_window() {
    if (!Window)
        return;
    I_DestroyGLContext();
    Frame_surface.reset();
    SDL_DestroyWindow(Window);
    Window = nullptr;
}

void device_reset_window_size() {
    SDL_SetWindowSize(Window, plat_config.WindowWidth, plat_config.WindowHeight);
    SDL_SetWindowPosition(Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

plat_size device_apply_fullscreen() {
    if (plat_config.Fullscreen) {
        SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(Window, 0);
        // A window that began in fullscreen was made without a border.
        SDL_SetWindowBordered(Window, SDL_TRUE);
        device_reset_window_size();
    }
    return window_size();
}

void device_resize_frame(plat_size frame, plat_rect target) {
    if (Presents_in_software) {
        resize_software_frame(frame, target);
    } else if (Window) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        I_ResizeGLFrame(frame, target);
    }
}

void device_set_palette(const packed_palette& palette) {
    if (Presents_in_software)
        Surface_palette = palette;
    else if (Window)
        I_UploadGLPalette(palette);
}

void device_present(std::span<const uint8_t> pixels) {
    if (Frame_surface)
        draw_software_frame(pixels);
    else if (Window && !Presents_in_software)
        I_DrawGLFrame(pixels);
}
