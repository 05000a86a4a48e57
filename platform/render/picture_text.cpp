#include "platform/render/picture_text.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/render/art.h"

namespace platform {

void PaintText(Picture& picture, int x, int y, FontStyle style, int pixelSize,
              std::string_view text, Color color) {
  TTF_Font* font = FontLibrary::Shared().Get(style, pixelSize);
  if (!font || text.empty()) return;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), white);
  if (!s) return;
  // Blended text comes as 32-bit ARGB; only its alpha (the glyph coverage) is used. Pixels
  // outside the picture are ignored by SetPixel.
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
    for (int row = 0; row < s->h; ++row) {
      const auto* src = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                          size_t(row) * s->pitch);
      for (int col = 0; col < s->w; ++col) {
        const float coverage = float(src[col] >> 24) / 255.0f;
        if (coverage > 0)
          picture.SetPixel(x + col, y + row,
                           art::Blend(picture.GetPixel(x + col, y + row), color, coverage));
      }
    }
    picture.MarkChanged();
  }
  SDL_FreeSurface(s);
}

}  // namespace platform
