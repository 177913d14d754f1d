/*
 * One macro list drives everything here: each entry pairs a pointer type with a function name, and
 * whoever expands the list passes a macro that says what to make of the pair. This header expands
 * it into declarations, and Gles.cpp expands it again for definitions, loading and resetting, so
 * the four cannot drift apart. The pointers are null until Load has filled them and again after
 * Unload, so GL calls belong between the two. Prototypes are switched off before the GL header is
 * included, because global functions with the same names would otherwise be declared beside the
 * pointers.
 */
#pragma once
// OpenGL ES 3.0 entry points, loaded at run time from the context's driver (no GL library is linked,
// so the same binary runs headless on machines without one).
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

// Every function the engine calls; extend the list when a new one is needed.
#define SAWROOMS_GLES_FUNCTIONS(X)                                      \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                          \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                            \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                      \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                              \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                      \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                  \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                          \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)        \
    X(PFNGLCLEARPROC, glClear)                                          \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                \
    X(PFNGLCLEARDEPTHFPROC, glClearDepthf)                              \
    X(PFNGLCOLORMASKPROC, glColorMask)                                  \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                          \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                          \
    X(PFNGLCREATESHADERPROC, glCreateShader)                            \
    X(PFNGLCULLFACEPROC, glCullFace)                                    \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                          \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                          \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                            \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                        \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                  \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                  \
    X(PFNGLDISABLEPROC, glDisable)                                      \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                \
    X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                              \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                            \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)          \
    X(PFNGLENABLEPROC, glEnable)                                        \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)      \
    X(PFNGLFINISHPROC, glFinish)                                        \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)            \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                  \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                      \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                              \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                      \
    X(PFNGLGETERRORPROC, glGetError)                                    \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                              \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                  \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                            \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                    \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                              \
    X(PFNGLGETSTRINGPROC, glGetString)                                  \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                              \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                              \
    X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                          \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                \
    X(PFNGLSCISSORPROC, glScissor)                                      \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                            \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                          \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                          \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                  \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                  \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                  \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                  \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                  \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                    \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                \
    X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                        \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)              \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)              \
    X(PFNGLVIEWPORTPROC, glViewport)

namespace engine::gles {

// Turns one list entry into a declaration: X(PFNGLCLEARPROC, glClear) becomes extern
// PFNGLCLEARPROC glClear; in this namespace. The extern matters, since without it each source file
// including this header would define its own glClear and the link would fail on duplicates. The
// semicolon is part of the macro because the list puts nothing between its entries. Code outside
// engine::gles has to qualify the name or bring it in with a using, after which a call through the
// pointer reads like an ordinary GL call.
#define SAWROOMS_GLES_DECLARE(type, name) extern type name;
// A new list entry needs no other edit, but its two halves must agree: the name is turned into the
// string handed to the loader, so it has to be spelled exactly as GL spells it, and the loaded
// address is cast to the given type unchecked, so a mismatched type compiles and then calls with
// the wrong signature. Each entry is also a requirement, as Load fails when a single one is
// missing. Every entry but the last ends in a backslash, and a line comment inside the list would
// swallow the entries after it.
SAWROOMS_GLES_FUNCTIONS(SAWROOMS_GLES_DECLARE)
#undef SAWROOMS_GLES_DECLARE

using ProcLoader = void* (*)(const char* name);

// Fills every entry point from the loader; on a missing one returns false and names it in `missing`.
bool Load(ProcLoader loader, const char** missing = nullptr);
// True once Load succeeded (a GL context exists and its functions are callable).
bool Loaded();
// Forgets the entry points (the context is gone).
void Unload();

}  // namespace engine::gles
