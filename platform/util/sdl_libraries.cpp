// SDL2, SDL_ttf and SDL_image are opened on their first call, not when the app starts: with the
// sixty libraries they pull in (X11, Wayland, PulseAudio and its codecs, the image formats),
// mapping them took half of a headless start that never calls them. The app links only their
// headers; each function it calls is defined here and forwards to the library's own, looked up
// once. A function the app starts to call is added to the list below (the linker names it).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A missing library or function ends the app the way the dynamic loader would have at start.
[[noreturn]] void Fail(const char* what, const char* name) {
  // dlerror() describes the latest failed dl call and clears it, so both callers come here
  // straight after the failure with no other dl call between. With `what` "the library" the line
  // reads "hub: cannot load the library libSDL2-2.0.so.0: " and then the loader's reason. stderr
  // is unbuffered, so the text is out before the exit below, which need not flush stdio.
  std::fprintf(stderr, "hub: cannot load %s %s: %s\n", what, name, dlerror());
  // _Exit runs no atexit handlers and no static destructors, so none of them can call another
  // forwarder and land here again while the app is ending. 127 is the status the dynamic loader
  // itself gives.
  std::_Exit(127);
}

// A library, opened on its first call.
struct Library {
  // The name handed to dlopen and shown when loading fails. It has no slash, so the loader looks
  // for it in its usual search paths; the number after ".so." picks the binary interface, which
  // has to be the one the included headers describe.
  const char* soname;
  // Null until Open succeeds, then kept for the rest of the run. FORWARD_IF_LOADED reads it
  // directly to decide whether to answer without loading. Nothing here closes it: each forwarder
  // keeps a function pointer into the library in a static, and closing would leave those dangling.
  void* handle;
};
// The three objects are initialised from constants, before any constructor of a static object
// runs, so a forwarder called from such a constructor already finds its soname in place.
Library sdl{"libSDL2-2.0.so.0", nullptr};
// SDL_ttf itself depends on SDL2, so opening it maps SDL2 as well, but that does not fill
// `sdl.handle`. The handle tells which library Open has opened, not what is mapped in the process.
Library ttf{"libSDL2_ttf-2.0.so.0", nullptr};
Library image{"libSDL2_image-2.0.so.0", nullptr};

// Returns the library's handle, never null. FORWARD calls it inside the initialiser of a
// function-local static, so it runs once for each forwarded function and not on every call: if
// SDL_InitSubSystem comes first it opens SDL2, and SDL_CreateWindow later finds the handle set and
// only looks up its own name.
void* Open(Library& library) {
  // RTLD_NOW binds the library's undefined functions at once, so a broken dependency fails here
  // with a message and not in the middle of a later call. RTLD_LOCAL keeps its symbols out of the
  // global scope, so they are reached through this handle and do not mix with the definitions of
  // the same names below.
  if (!library.handle) library.handle = dlopen(library.soname, RTLD_NOW | RTLD_LOCAL);
  // A null handle must not get past this point: glibc's dlsym takes null as RTLD_DEFAULT and
  // searches the global scope, where it could find the forwarder of that name in place of the
  // library's function.
  if (!library.handle) Fail("the library", library.soname);
  return library.handle;
}

// Looks up one function and gives it the type F, which cannot be deduced and has to be named. The
// macros pass decltype(&name), so the pointer's type comes from the library's header: for
// SDL_GetNumVideoDisplays, F is int (*)().
template <class F>
F Resolve(void* library, const char* name) {
  // Searching by handle covers the library and its dependencies, not the app, so the result is the
  // real function although the app defines one with the same name. The plain name is enough
  // because SDL's headers declare their functions extern "C", which leaves the names unmangled.
  void* function = dlsym(library, name);
  // The check comes at a function's first call, not when the library is opened: an installed SDL2
  // that lacks SDL_GetWindowSizeInPixels works until something calls that function, and then the
  // app ends.
  if (!function) Fail("the function", name);
  // dlsym gives an object pointer; turning it into a function pointer is something POSIX systems
  // support. The cast verifies nothing, so the match between the header's signature and the loaded
  // library rests on the soname alone.
  return reinterpret_cast<F>(function);
}

}  // namespace

// Defines `name` (declared by the library's header) to call the library's `name`.
#define FORWARD(library, result, name, params, args)                         \
  result name params {                                                       \
    static const auto real = Resolve<decltype(&name)>(Open(library), #name); \
    return real args;                                                        \
  }

// The same for a question or a shutdown that has its answer (`unloaded`) while `library` is not
// loaded: nothing of it was started, so a headless run never loads it.
#define FORWARD_IF_LOADED(library, result, name, params, args, unloaded)      \
  result name params {                                                        \
    if (!library.handle) return unloaded;                                     \
    static const auto real = Resolve<decltype(&name)>(library.handle, #name); \
    return real args;                                                         \
  }

// SDL2
FORWARD(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
FORWARD(sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
FORWARD_IF_LOADED(sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
FORWARD_IF_LOADED(sdl, void, SDL_Quit, (void), (), )
FORWARD(sdl, const char*, SDL_GetError, (void), ())
FORWARD(sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
FORWARD(sdl, void, SDL_free, (void* mem), (mem))
FORWARD(sdl, void*, SDL_LoadObject, (const char* sofile), (sofile))
FORWARD(sdl, void*, SDL_LoadFunction, (void* handle, const char* name), (handle, name))
FORWARD(sdl, void, SDL_UnloadObject, (void* handle), (handle))

FORWARD(sdl, SDL_RWops*, SDL_AllocRW, (void), ())
FORWARD(sdl, void, SDL_FreeRW, (SDL_RWops * area), (area))
FORWARD(sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
FORWARD(sdl, int, SDL_RWclose, (SDL_RWops * context), (context))

FORWARD(sdl, int, SDL_BuildAudioCVT,
        (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
         SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
        (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
FORWARD(sdl, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))

FORWARD(sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
        (Uint32 flags, int width, int height, int depth, Uint32 format),
        (flags, width, height, depth, format))
FORWARD(sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
        (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
        (pixels, width, height, depth, pitch, format))
FORWARD(sdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
        (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
FORWARD(sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))

FORWARD(sdl, SDL_Window*, SDL_CreateWindow,
        (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
FORWARD(sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
FORWARD(sdl, SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
FORWARD(sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
FORWARD(sdl, void, SDL_GetWindowSizeInPixels, (SDL_Window * window, int* w, int* h), (window, w, h))
FORWARD(sdl, Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
FORWARD(sdl, void, SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y), (window, x, y))
FORWARD(sdl, void, SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h), (window, w, h))
FORWARD(sdl, int, SDL_GetNumVideoDisplays, (void), ())
FORWARD(sdl, int, SDL_GetDisplayUsableBounds, (int index, SDL_Rect* rect), (index, rect))
FORWARD(sdl, SDL_Window*, SDL_GetMouseFocus, (void), ())
FORWARD(sdl, int, SDL_ShowSimpleMessageBox,
        (Uint32 flags, const char* title, const char* message, SDL_Window* window),
        (flags, title, message, window))
FORWARD(sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
FORWARD(sdl, void, SDL_StartTextInput, (void), ())
FORWARD(sdl, void, SDL_StopTextInput, (void), ())
FORWARD(sdl, char*, SDL_GetClipboardText, (void), ())
FORWARD(sdl, int, SDL_SetClipboardText, (const char* text), (text))

FORWARD(sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
        (window, index, flags))
FORWARD(sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
FORWARD(sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
FORWARD(sdl, int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
        (renderer, info))
FORWARD(sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
        (renderer, w, h))
FORWARD(sdl, int, SDL_SetRenderDrawColor,
        (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
FORWARD(sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode blendMode),
        (renderer, blendMode))
FORWARD(sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
        (renderer, rect))
FORWARD(sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
FORWARD(sdl, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
        (renderer, rect))
FORWARD(sdl, SDL_bool, SDL_IntersectRect, (const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result),
        (a, b, result))
FORWARD(sdl, int, SDL_RenderGeometry,
        (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
         int num_vertices, const int* indices, int num_indices),
        (renderer, texture, vertices, num_vertices, indices, num_indices))
FORWARD(sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
FORWARD(sdl, int, SDL_RenderReadPixels,
        (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
        (renderer, rect, format, pixels, pitch))

FORWARD(sdl, SDL_Texture*, SDL_CreateTexture,
        (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
        (renderer, format, access, w, h))
FORWARD(sdl, SDL_Texture*, SDL_CreateTextureFromSurface,
        (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
FORWARD(sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
FORWARD(sdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
        (texture, blendMode))
FORWARD(sdl, int, SDL_UpdateTexture,
        (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
        (texture, rect, pixels, pitch))

// SDL_ttf
FORWARD(ttf, int, TTF_Init, (void), ())
FORWARD_IF_LOADED(ttf, int, TTF_WasInit, (void), (), 0)
FORWARD_IF_LOADED(ttf, void, TTF_Quit, (void), (), )
FORWARD(ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
FORWARD(ttf, void, TTF_CloseFont, (TTF_Font * font), (font))
FORWARD(ttf, int, TTF_FontHeight, (const TTF_Font* font), (font))
FORWARD(ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
FORWARD(ttf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
        (font, text, w, h))
FORWARD(ttf, SDL_Surface*, TTF_RenderUTF8_Blended,
        (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))

// SDL_image
FORWARD(image, SDL_Surface*, IMG_LoadPNG_RW, (SDL_RWops * src), (src))
FORWARD(image, int, IMG_SavePNG_RW, (SDL_Surface * surface, SDL_RWops* dst, int freedst),
        (surface, dst, freedst))
