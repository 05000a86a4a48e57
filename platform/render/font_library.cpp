/*
 * Opens fonts on demand and keeps them by style and pixel size. Measure, LineSkip and available
 * all go through Get, which starts SDL_ttf on its first miss and remembers failures too.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/util/log.h"

namespace platform {
namespace {
// Indexed by FontStyle, so the order must follow the enum.
const char* kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Runs at process exit: fonts stay open for the whole run and close last.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_ && TTF_WasInit()) TTF_Quit();
}

_TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize) {
  // Clamped before the key is made, so sizes 1000 and 400 share one font.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(int(style), pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (!started_) {
    started_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) log::Warning(std::string("No fonts: ") + TTF_GetError());
  }
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kFontFiles[int(style)], pixelSize) : nullptr;
  if (!font && !warned_) {
    warned_ = true;
    log::Warning(std::string("Could not open ") + kFontFiles[int(style)] + "; text is not drawn");
  }
  // A null font is stored as well, so a missing file is tried once per style and size.
  fonts_[key] = font;
  return font;
}

Vec2 FontLibrary::Measure(FontStyle style, int pixelSize, std::string_view text) {
  TTF_Font* font = Get(style, pixelSize);
  if (!font) return {};
  int w = 0, h = TTF_FontHeight(font);
  // The copy supplies the terminating zero that a string_view may lack.
  if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  return {float(w), float(h)};
}

int FontLibrary::LineSkip(FontStyle style, int pixelSize) {
  TTF_Font* font = Get(style, pixelSize);
  // Without a font, lines still advance by the size asked for.
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

bool FontLibrary::available() { return Get(FontStyle::Normal, 16) != nullptr; }

}  // namespace platform
