#include "platform/render/draw_context.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr unsigned long long kKeepFrames = 120;

uint8_t Channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

DrawContext::~DrawContext() {
  for (auto& [id, t] : pictures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.image.texture);
}

void DrawContext::BeginFrame(PixelSize size) {
  ++frame_;
  size_ = size;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawContext::EndFrame() {
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 == 0) Evict();
}

void DrawContext::Evict() {
  std::erase_if(pictures_, [&](auto& e) {
    if (e.second.lastUsed + kKeepFrames >= frame_) return false;
    SDL_DestroyTexture(e.second.texture);
    return true;
  });
  std::erase_if(texts_, [&](auto& e) {
    if (e.second.lastUsed + kKeepFrames >= frame_) return false;
    SDL_DestroyTexture(e.second.image.texture);
    return true;
  });
}

void DrawContext::Clear(Color c) {
  Flush();
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
  SDL_RenderClear(renderer_);
}

Vertex DrawContext::MakeVertex(Vec2 screen, Color c, Vec2 uv) const {
  return {screen.x,     float(size_.height) - screen.y,
          Channel(c.r), Channel(c.g),
          Channel(c.b), Channel(c.a),
          uv.x,         uv.y};
}

void DrawContext::Triangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
}

void DrawContext::Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4],
                       Color color) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = MakeVertex(corners[i], color, uvs[i]);
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, v, kIndices);
}

void DrawContext::Flush() {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, batchTexture_,
                       reinterpret_cast<const SDL_Vertex*>(vertices_.data()), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void DrawContext::SetClip(const ScreenRect* clip) {
  Flush();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = int(std::floor(clip->x)), x1 = int(std::ceil(clip->x + clip->width));
  int top = int(std::floor(size_.height - (clip->y + clip->height)));
  int bottom = int(std::ceil(size_.height - clip->y));
  SDL_Rect r{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // SDL treats an empty rect as "no clip"
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* DrawContext::TextureOf(const Picture& picture) {
  auto it = pictures_.find(picture.id());
  if (it != pictures_.end() && it->second.width == picture.width() &&
      it->second.height == picture.height()) {
    it->second.lastUsed = frame_;
    if (it->second.version != picture.version()) {
      Flush();  // the batch may still use the old pixels
      SDL_UpdateTexture(it->second.texture, nullptr, picture.bytes().data(), picture.width() * 4);
      it->second.version = picture.version();
    }
    return it->second.texture;
  }
  if (it != pictures_.end()) {
    Flush();
    SDL_DestroyTexture(it->second.texture);
    pictures_.erase(it);
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     picture.width(), picture.height());
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, picture.bytes().data(), picture.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  pictures_[picture.id()] = {t, picture.version(), picture.width(), picture.height(), frame_};
  return t;
}

const DrawContext::TextImage* DrawContext::Text(FontStyle style, int pixelSize,
                                                const std::string& text) {
  if (text.empty()) return nullptr;
  std::string key;
  key.reserve(text.size() + 8);
  key += char('0' + int(style));
  key += std::to_string(pixelSize);
  key += '|';
  key += text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.image;
  }
  TTF_Font* font = FontLibrary::Shared().Get(style, pixelSize);
  if (!font) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  TextImage image{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!image.texture) return nullptr;
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return &(texts_[key] = {image, frame_}).image;
}

}  // namespace platform
