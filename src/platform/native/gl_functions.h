// The OpenGL entry points in use. They are looked up at run time, so the programs also start on a
// machine without OpenGL.
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>

// Made while a context is current.
class GlFunctions {
    // Has to stay above the function pointers. Members are initialised in the order of their
    // declaration, and each entry() call below may set this to false; declared after them, it
    // would be set back to true.
    bool complete_ = true;

    // Converts to whichever pointer it initialises.
    struct Entry {
        void* address;

        // The compiler deduces Function from the member being initialised, so one entry() serves
        // every signature. The name is only a string to it: a wrong one paired with a type still
        // compiles, so the two must be kept in step.
        template <typename Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    // Carries on after a missing function, so that one start lists all the missing names. The
    // member then holds null.
    Entry entry(const char* name) {
        void* const address = SDL_GL_GetProcAddress(name);
        if (!address) {
            std::fprintf(stderr, "I_InitGLContext: Cannot find %s.\n", name);
            complete_ = false;
        }
        return {address};
    }

public:
    // To be asked before a function is called through this object, as a missing one is a null
    // pointer.
    bool complete() const { return complete_; }

    // decltype only reads the declaration and does not evaluate it, so naming glClear here does
    // not make the program link against an OpenGL library.
    decltype(&glClear) Clear = entry("glClear");
    decltype(&glViewport) Viewport = entry("glViewport");
    decltype(&glGenTextures) GenTextures = entry("glGenTextures");
    decltype(&glBindTexture) BindTexture = entry("glBindTexture");
    decltype(&glDeleteTextures) DeleteTextures = entry("glDeleteTextures");
    decltype(&glTexImage1D) TexImage1D = entry("glTexImage1D");
    decltype(&glTexImage2D) TexImage2D = entry("glTexImage2D");
    decltype(&glTexSubImage1D) TexSubImage1D = entry("glTexSubImage1D");
    decltype(&glTexSubImage2D) TexSubImage2D = entry("glTexSubImage2D");
    decltype(&glTexParameteri) TexParameteri = entry("glTexParameteri");
    decltype(&glDrawArrays) DrawArrays = entry("glDrawArrays");
    // These typedefs are pointer types already, with the calling convention included, so they need
    // no decltype.
    PFNGLACTIVETEXTUREPROC ActiveTexture = entry("glActiveTexture");
    PFNGLCREATESHADERPROC CreateShader = entry("glCreateShader");
    PFNGLSHADERSOURCEPROC ShaderSource = entry("glShaderSource");
    PFNGLCOMPILESHADERPROC CompileShader = entry("glCompileShader");
    PFNGLGETSHADERIVPROC GetShaderiv = entry("glGetShaderiv");
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = entry("glGetShaderInfoLog");
    PFNGLDELETESHADERPROC DeleteShader = entry("glDeleteShader");
    PFNGLCREATEPROGRAMPROC CreateProgram = entry("glCreateProgram");
    PFNGLATTACHSHADERPROC AttachShader = entry("glAttachShader");
    PFNGLLINKPROGRAMPROC LinkProgram = entry("glLinkProgram");
    PFNGLGETPROGRAMIVPROC GetProgramiv = entry("glGetProgramiv");
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = entry("glGetProgramInfoLog");
    PFNGLUSEPROGRAMPROC UseProgram = entry("glUseProgram");
    PFNGLDELETEPROGRAMPROC DeleteProgram = entry("glDeleteProgram");
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = entry("glGetUniformLocation");
    PFNGLUNIFORM1IPROC Uniform1i = entry("glUniform1i");
    PFNGLGENVERTEXARRAYSPROC GenVertexArrays = entry("glGenVertexArrays");
    PFNGLBINDVERTEXARRAYPROC BindVertexArray = entry("glBindVertexArray");
    PFNGLDELETEVERTEXARRAYSPROC DeleteVertexArrays = entry("glDeleteVertexArrays");
    PFNGLGENBUFFERSPROC GenBuffers = entry("glGenBuffers");
    PFNGLBINDBUFFERPROC BindBuffer = entry("glBindBuffer");
    PFNGLBUFFERDATAPROC BufferData = entry("glBufferData");
    PFNGLDELETEBUFFERSPROC DeleteBuffers = entry("glDeleteBuffers");
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = entry("glEnableVertexAttribArray");
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray =
        entry("glDisableVertexAttribArray");
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = entry("glVertexAttribPointer");
};
