/*
 * Shows frames of palette indices in an SDL window by drawing one textured triangle.
 * I_InitGLContext makes the context, looks up the GL functions and builds the textures, the shader
 * program and the vertex data. I_ResizeGLFrame then gives the frame texture its storage, so it has
 * to run before I_DrawGLFrame, which only replaces texels. I_UploadGLPalette changes the colours
 * on its own. They share Presenter and gl, and apart from I_DestroyGLContext they use gl without
 * asking whether it is there, so they need an init that succeeded.
 */
#include "platform/native/gl_frame.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/native/gl_functions.h"
#include "platform/port_config.h"

namespace {

// The bind functions add these unit numbers to GL_TEXTURE0, and I_InitGLContext gives the same
// numbers to the shader's samplers.
constexpr GLint FRAME_UNIT = 0;
constexpr GLint PALETTE_UNIT = 2;
constexpr GLuint POINT_ATTRIBUTE = 0;
constexpr GLuint UV_ATTRIBUTE = 1;
// Taken from the palette's type, so the texture's storage and each upload follow its length.
constexpr GLsizei PALETTE_TEXELS = std::tuple_size_v<packed_palette>;
constexpr GLsizei LOG_SIZE = 4096;
// SDL takes -1 as adaptive sync: a swap waits for the retrace, but one that comes late happens at
// once.
constexpr int ADAPTIVE_SWAP_INTERVAL = -1;

constexpr std::string_view VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 point;
layout(location = 1) in vec2 uvCoord;
smooth out vec2 uv;

void main() {
    gl_Position = vec4(point.x, point.y, 0.0, 1.0);
    uv = uvCoord;
}
)";

// The bytes of a packed colour arrive as blue, green, red, alpha.
constexpr std::string_view FRAGMENT_SHADER = R"(#version 330 core
smooth in vec2 uv;
out vec4 color;
uniform sampler1D palette;
uniform usampler2D srcfb;

void main() {
    color = texelFetch(palette, int(texture(srcfb, uv).r), 0).bgra;
}
)";

// Uploaded byte for byte, so its layout is what the attribute offsets and the stride describe.
struct Vertex {
    GLfloat x, y, u, v;
};

// One triangle covers the viewport, across which v runs from 1 at the top to 2. The texture
// repeats, so that is its first row to its last.
constexpr std::array<Vertex, 3> TRIANGLE = {{{-1, 3, 0, 0}, {-1, -1, 0, 2}, {3, -1, 2, 2}}};

// A name of 0 stands for an object not made yet. The GL delete calls ignore 0, so delete_objects
// also works after an init that stopped halfway.
struct GlPresenter {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint palette_texture = 0;
    GLuint frame_texture = 0;
    GLuint vertex_array = 0;
    GLuint vertex_buffer = 0;
    GLuint program = 0;
    // The size the frame texture last got, which tells I_DrawGLFrame how much to upload.
    plat_size frame;
};

GlPresenter Presenter;
std::optional<GlFunctions> gl;  // there only when it is complete

// The unit is selected first because a bind acts on the active unit. Uploads go to the active
// unit's texture too, so each of them binds its own texture beforehand.
void bind_palette_texture(GLuint texture) {
    gl->ActiveTexture(GL_TEXTURE0 + PALETTE_UNIT);
    gl->BindTexture(GL_TEXTURE_1D, texture);
}

void bind_frame_texture(GLuint texture) {
    gl->ActiveTexture(GL_TEXTURE0 + FRAME_UNIT);
    gl->BindTexture(GL_TEXTURE_2D, texture);
}

// GL's default minification filter expects mipmaps, which are not made here, and an integer
// texture cannot be filtered linearly. With either, the texture would be incomplete and not sample
// properly.
void use_nearest_texel(GLenum target) {
    gl->TexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->TexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void create_textures() {
    gl->GenTextures(1, &Presenter.palette_texture);
    gl->GenTextures(1, &Presenter.frame_texture);
    bind_palette_texture(Presenter.palette_texture);
    // The null pointer reserves storage without filling it; I_UploadGLPalette brings the colours.
    // The frame texture gets no storage until I_ResizeGLFrame knows its size.
    gl->TexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, PALETTE_TEXELS, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    use_nearest_texel(GL_TEXTURE_1D);
    bind_frame_texture(Presenter.frame_texture);
}

// A shader that does not compile makes the link fail.
GLuint I_CompileGLShader(std::string_view source, GLenum type) {
    const GLuint shader = gl->CreateShader(type);
    const GLchar* const text = source.data();
    // The explicit length spares GL from looking for a terminating zero, which a string_view does
    // not promise.
    const auto length = static_cast<GLint>(source.size());
    gl->ShaderSource(shader, 1, &text, &length);
    gl->CompileShader(shader);

    GLint compiled = GL_FALSE;
    gl->GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so that it prints as an empty string if GL writes nothing.
        std::array<GLchar, LOG_SIZE> log{};
        gl->GetShaderInfoLog(shader, LOG_SIZE, nullptr, log.data());
        std::fprintf(stderr, "Error compiling shader:\n%s\n", log.data());
    }
    return shader;
}

bool link_program() {
    Presenter.program = gl->CreateProgram();
    if (Presenter.program == 0)
        return false;
    // The list is built before the loop starts, so both shaders are compiled and both can report
    // their errors.
    for (const GLuint shader : {I_CompileGLShader(VERTEX_SHADER, GL_VERTEX_SHADER),
                                I_CompileGLShader(FRAGMENT_SHADER, GL_FRAGMENT_SHADER)}) {
        gl->AttachShader(Presenter.program, shader);
        gl->DeleteShader(shader);  // it lives as long as the program does
    }
    gl->LinkProgram(Presenter.program);

    GLint linked = GL_FALSE;
    gl->GetProgramiv(Presenter.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<GLchar, LOG_SIZE> log{};
        gl->GetProgramInfoLog(Presenter.program, LOG_SIZE, nullptr, log.data());
        std::fprintf(stderr, "Error linking program:\n%s\n", log.data());
    }
    return linked;
}

// GL takes the offset into the bound buffer as a pointer.
void enable_attribute(GLuint attribute, size_t offset) {
    gl->EnableVertexAttribArray(attribute);
    gl->VertexAttribPointer(
        attribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void create_triangle() {
    // The core profile draws nothing without a vertex array. It has to be bound before the
    // attributes are set up, because it records them; it stays bound, so I_DrawGLFrame need not
    // repeat this.
    gl->GenVertexArrays(1, &Presenter.vertex_array);
    gl->BindVertexArray(Presenter.vertex_array);
    gl->GenBuffers(1, &Presenter.vertex_buffer);
    gl->BindBuffer(GL_ARRAY_BUFFER, Presenter.vertex_buffer);
    gl->BufferData(GL_ARRAY_BUFFER, sizeof TRIANGLE, TRIANGLE.data(), GL_STATIC_DRAW);
    // With four floats to a vertex, x begins at byte 0 and u at byte 8, and the next vertex
    // follows 16 bytes on.
    enable_attribute(POINT_ATTRIBUTE, offsetof(Vertex, x));
    enable_attribute(UV_ATTRIBUTE, offsetof(Vertex, u));
}

// Adaptive sync is not supported everywhere, so a refusal falls back to plain vertical sync.
void set_swap_interval() {
    if (plat_config.SwapInterval != VSYNC_SMART)
        SDL_GL_SetSwapInterval(plat_config.SwapInterval);
    else if (SDL_GL_SetSwapInterval(ADAPTIVE_SWAP_INTERVAL) != 0)
        SDL_GL_SetSwapInterval(VSYNC_ON);
}

// Works through gl and on the current context, so it has to come before the context is deleted. A
// program in use would only be marked for deletion, hence UseProgram(0) first.
void delete_objects() {
    gl->DisableVertexAttribArray(POINT_ATTRIBUTE);
    gl->DisableVertexAttribArray(UV_ATTRIBUTE);
    gl->UseProgram(0);
    gl->BindBuffer(GL_ARRAY_BUFFER, 0);
    bind_palette_texture(0);
    bind_frame_texture(0);
    gl->DeleteProgram(Presenter.program);
    gl->DeleteBuffers(1, &Presenter.vertex_buffer);
    gl->DeleteTextures(1, &Presenter.palette_texture);
    gl->DeleteTextures(1, &Presenter.frame_texture);
    gl->DeleteVertexArrays(1, &Presenter.vertex_array);
}

}  // namespace

bool I_InitGLContext(SDL_Window& window) {
    Presenter = {.window = &window, .context = SDL_GL_CreateContext(&window)};
    if (!Presenter.context) {
        std::fprintf(stderr, "I_InitGLContext: Cannot create GL context: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(&window, Presenter.context);
    // Looked up after the context is current, since on some platforms the addresses depend on it.
    // Missing names have been printed by the time complete() is asked.
    const GlFunctions functions;
    if (!functions.complete())
        return false;
    // Set only now, so that after an earlier failure I_DestroyGLContext knows there are no objects
    // to delete.
    gl = functions;

    plat_size drawable;
    // Measured in pixels, which can differ from the window's size on a high-density display.
    // I_ResizeGLFrame replaces this viewport.
    SDL_GL_GetDrawableSize(&window, &drawable.w, &drawable.h);
    gl->Viewport(0, 0, drawable.w, drawable.h);
    create_textures();
    if (!link_program()) {
        std::fputs("I_InitGLContext: Can't link shader program.\n", stderr);
        return false;
    }
    // Uniform1i writes to the program in use, so this precedes the sampler settings.
    gl->UseProgram(Presenter.program);
    create_triangle();
    gl->Uniform1i(gl->GetUniformLocation(Presenter.program, "palette"), PALETTE_UNIT);
    gl->Uniform1i(gl->GetUniformLocation(Presenter.program, "srcfb"), FRAME_UNIT);
    set_swap_interval();
    return true;
}

void I_DestroyGLContext() {
    // Makes a second call, or a call for a window without OpenGL, do nothing.
    if (!Presenter.context)
        return;
    if (gl)
        delete_objects();
    SDL_GL_DeleteContext(Presenter.context);
    Presenter = {};
    gl.reset();
}

void I_ResizeGLFrame(plat_size frame, plat_rect target) {
    Presenter.frame = frame;
    bind_frame_texture(Presenter.frame_texture);
    // GL_R8UI keeps each byte as an integer: index 200 reaches the shader as 200, not as 200/255,
    // and can address the palette directly. The first contents come from gr_framebuffer, which
    // must hold frame.w * frame.h bytes.
    gl->TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, frame.w, frame.h, 0, GL_RED_INTEGER, GL_UNSIGNED_BYTE,
                   gr_framebuffer.data());
    use_nearest_texel(GL_TEXTURE_2D);
    gl->Viewport(target.x, target.y, target.w, target.h);
}

void I_UploadGLPalette(const packed_palette& palette) {
    bind_palette_texture(Presenter.palette_texture);
    gl->TexSubImage1D(GL_TEXTURE_1D, 0, 0, PALETTE_TEXELS, GL_RGBA, GL_UNSIGNED_BYTE,
                      palette.data());
}

// Every mode's width is a multiple of 4, which is how OpenGL aligns the rows it reads.
void I_DrawGLFrame(std::span<const uint8_t> pixels) {
    SDL_GL_MakeCurrent(Presenter.window, Presenter.context);
    bind_frame_texture(Presenter.frame_texture);
    // Reads one byte per pixel, so a 320 by 200 frame needs 64000 bytes in pixels.
    gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Presenter.frame.w, Presenter.frame.h, GL_RED_INTEGER,
                      GL_UNSIGNED_BYTE, pixels.data());
    // Clearing ignores the viewport, so it also blanks the borders around the target rectangle.
    gl->Clear(GL_COLOR_BUFFER_BIT);
    gl->DrawArrays(GL_TRIANGLE_FAN, 0, TRIANGLE.size());
    SDL_GL_SwapWindow(Presenter.window);
}
