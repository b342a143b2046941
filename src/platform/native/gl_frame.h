// Presentation through OpenGL 3.3: the frame goes up as palette indices and a shader looks the
// colours up, so a fade costs one small texture update and no conversion.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/device.h"

// False, with the reason on standard error, when the machine cannot do it.
[[nodiscard]] bool I_InitGLContext(SDL_Window& window);
// Also clears up after a failed start.
void I_DestroyGLContext();

void I_ResizeGLFrame(plat_size frame, plat_rect target);
void I_UploadGLPalette(const packed_palette& palette);
void I_DrawGLFrame(std::span<const uint8_t> pixels);
