#pragma once
// Drawing on one SDL renderer: batched triangles in screen pixels from the bottom-left, a clip
// rectangle, and caches of picture textures and rendered text strings (kept while used, dropped
// after two seconds unused).
//
// A frame is recorded and sent to the renderer at EndFrame. A window frame that would draw
// exactly what the last one drew (same commands, same vertices, no texture made, changed or
// dropped) is not drawn again, so a still screen costs almost nothing; it is redrawn at least
// twice a second all the same, in case the window system lost its pixels. With the software
// renderer, whose picture stays between frames, a frame that only moves some vertices of the
// last one (a small looping animation) is drawn within the rectangle those vertices covered and
// cover now.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/display.h"
#include "platform/render/font_library.h"
#include "platform/render/picture.h"
#include "platform/render/screen_rect.h"

struct SDL_Texture;
struct SDL_Rect;

namespace platform {

// One corner of a triangle, laid out like SDL_Vertex. Positions are SDL's (y down); make them
// with DrawContext::MakeVertex from screen points.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

class DrawContext {
 public:
  explicit DrawContext(SDL_Renderer* renderer);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Starts a frame on a screen of `size` pixels. With `mayKeepLastFrame` (a window) a frame that
  // repeats the last one is not drawn (see keptLastFrame).
  void BeginFrame(PixelSize size, bool mayKeepLastFrame = false);
  // Draws the recorded frame (unless it repeats the last one) and drops textures unused for a
  // while.
  void EndFrame();
  // True when the frame just ended repeated the last one and nothing was drawn: the window still
  // shows it, so there is nothing to present.
  bool keptLastFrame() const { return kept_; }
  PixelSize size() const { return size_; }

  void Clear(Color c);
  // A vertex at a screen point (pixels from the bottom-left) with colour and texture coordinate.
  Vertex MakeVertex(Vec2 screen, Color c, Vec2 uv = {}) const;
  // Queues triangles; `texture` nullptr draws plain colour. Batched until the texture changes.
  void Triangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                 std::span<const int> indices);
  // Four corners (bottom-left, bottom-right, top-right, top-left) with their texture coordinates.
  void Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
  // Appends a quad from its corners (bottom-left, bottom-right, top-right, top-left) to a list.
  // Nearly upright quads are made exactly upright and cut to the screen, in the corner order the
  // software renderer turns into a plain copy instead of rasterising two triangles.
  void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices,
                  const Vertex corners[4]) const;
  // Limits drawing to `clip` (nullptr: the whole screen).
  void SetClip(const ScreenRect* clip);
  // Sends the batch to the renderer.
  void Flush();

  // The texture of a picture, made or refreshed on first use this frame.
  SDL_Texture* TextureOf(const Picture& picture);
  // How a picture is shown, for SizedTextureOf.
  struct Sizing {
    int width = 0, height = 0;              // pixels
    const PictureBorder* border = nullptr;  // sliced: the border's pixels in the result
    Color tint = Color::White();            // multiplies the colour (its alpha is not used)
    int cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;  // part of the picture; 0: all
  };
  // A texture of `picture` made for exactly this showing, on first use, and kept while used:
  // the software renderer copies it several times faster than it stretches and tints one.
  // nullptr when the size is unreasonable or this frame already made its share of new textures
  // (then draw the picture stretched).
  SDL_Texture* SizedTextureOf(const Picture& picture, const Sizing& sizing);
  // Draws a texture over whole pixels from (x, y) (bottom-left) with its own size.
  void PixelQuad(SDL_Texture* texture, int x, int y, int width, int height, Color color,
                 bool flipX = false, bool flipY = false);

  struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // One line of text rendered in `color` (its alpha is ignored: fade with the vertex alpha) at
  // `pixelSize`; cached. Baking the colour in keeps the software renderer on its fast blits.
  const TextImage* Text(FontStyle style, int pixelSize, const std::string& text, Color color);

  // Texture count, for tests of the caches.
  size_t cachedTextures() const { return pictures_.size() + texts_.size() + sized_.size(); }

 private:
  struct PictureTexture {
    SDL_Texture* texture;
    uint32_t version;
    int width, height;
    unsigned long long lastUsed;
  };
  struct CachedText {
    TextImage image;
    unsigned long long lastUsed;
  };
  // What a frame sends to the renderer, in order.
  struct Command {
    enum class Kind { Clear, Clip, Geometry } kind = Kind::Clip;
    uint8_t r = 0, g = 0, b = 0;  // Clear
    bool clipped = false;         // Clip
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    SDL_Texture* texture = nullptr;  // Geometry
    bool opaque = false;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command&) const = default;
  };
  void Evict();
  SDL_Texture* Upload(const Picture& picture);
  // Destroys a texture once the recorded frame no longer needs it.
  void Retire(SDL_Texture* texture);
  bool RepeatsLastFrame() const;
  // The rectangle (SDL's pixels, y down) outside which this frame draws what the last one drew,
  // when it is small; false when the whole screen must be drawn.
  bool ChangedRegion(SDL_Rect& region) const;
  // Draws the frame: everything, or only within `region`.
  void Replay(const SDL_Rect* region = nullptr) const;

  std::vector<Command> commands_, lastCommands_;
  std::vector<Vertex> frameVertices_, lastVertices_;
  std::vector<int> frameIndices_, lastIndices_;
  PixelSize lastSize_;
  std::vector<SDL_Texture*> retired_;
  bool mayKeep_ = false;
  bool keepsPixels_ = false;  // the software renderer: its picture stays between frames
  bool kept_ = false;
  bool texturesChanged_ = true;
  bool updatedInPlace_ = false;                   // a texture's pixels changed this frame
  std::unordered_set<SDL_Texture*> newTextures_;  // made this frame
  int keptInARow_ = 0;

  SDL_Renderer* renderer_;
  PixelSize size_;
  unsigned long long frame_ = 0;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchOpaque_ = false;                 // nothing to blend: drawn as a plain copy or fill
  std::unordered_set<SDL_Texture*> opaque_;  // textures without transparent pixels
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::unordered_map<uint64_t, PictureTexture> pictures_;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, PictureTexture> sized_;
  int madeThisFrame_ = 0;
};

}  // namespace platform
