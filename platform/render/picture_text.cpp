#include "platform/render/picture_text.h"

#include <SDL_ttf.h>

#include <string>

namespace platform {

namespace {

uint8_t Blend(uint8_t under, float over, float alpha) {
  return uint8_t(under + (over * 255.0f - under) * alpha + 0.5f);
}

}  // namespace

int PaintText(Picture& picture, int x, int y, FontStyle style, int pixelSize,
              std::string_view text, Color color) {
  TTF_Font* font = FontLibrary::Shared().Get(style, pixelSize);
  if (!font || text.empty()) return 0;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), white);
  if (!s) return 0;
  // Blended text comes as 32-bit ARGB; only its alpha (the glyph coverage) is used.
  const int width = s->w;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
    auto& bytes = picture.mutableBytes();
    for (int row = 0; row < s->h; ++row) {
      const auto* src = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                          size_t(row) * s->pitch);
      const int py = y + row;
      if (py < 0 || py >= picture.height()) continue;
      for (int col = 0; col < s->w; ++col) {
        const int px = x + col;
        if (px < 0 || px >= picture.width()) continue;
        const float alpha = float(src[col] >> 24) / 255.0f * color.a;
        if (alpha <= 0) continue;
        uint8_t* p = &bytes[(size_t(py) * picture.width() + px) * 4];
        p[0] = Blend(p[0], color.r, alpha);
        p[1] = Blend(p[1], color.g, alpha);
        p[2] = Blend(p[2], color.b, alpha);
        p[3] = Blend(p[3], 1.0f, alpha);
      }
    }
    picture.MarkChanged();
  }
  SDL_FreeSurface(s);
  return width;
}

}  // namespace platform
