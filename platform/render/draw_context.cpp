/*
 * Records a frame as a list of clears, clips and triangle batches, and sends it to SDL when the
 * frame ends. Drawing happens between BeginFrame and EndFrame: triangles gather in a pending
 * batch, which becomes a command when the texture, opacity, clip or clear changes. EndFrame
 * compares the recording with the last one drawn and then skips drawing, redraws just the changed
 * rectangle, or replays the whole list. Textures for pictures, resized pictures and text are
 * cached here with the frame of their last use. A texture replaced during a frame is destroyed
 * after the replay, because recorded commands may still point to it.
 */
#include "platform/render/draw_context.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/resample.h"

namespace platform {
namespace {
// Replay passes these vertices to SDL through a cast, so size and field positions must agree with
// SDL_Vertex.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// Frames a cached texture may go unused before Evict drops it.
constexpr unsigned long long kKeepFrames = 120;
// New sized textures per frame: enough for a screen to settle, few enough that a picture whose
// size animates every frame costs little (it is drawn stretched instead).
constexpr int kSizedPerFrame = 12;
// 2,097,152 pixels, or 8 MB at four bytes each; larger requests get no sized texture.
constexpr int kSizedMaxPixels = 1 << 21;
constexpr size_t kSizedMaxCount = 600;  // bounds memory when sizes or colours animate
// A kept window frame is drawn again after this many repeats all the same.
constexpr int kMaxKeptFrames = 30;

// Clamps first, so out-of-range colours saturate instead of wrapping, then rounds: 0.5 becomes
// 128.
uint8_t Channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Picture bytes (R G B A) as the software renderer's native 32-bit ARGB, so blits need no swizzle.
std::vector<uint32_t> ToArgb(const Picture& p, bool& opaque) {
  // `opaque` ends up true when each alpha byte is 255. Such textures can be drawn without
  // blending.
  const auto& b = p.bytes();
  std::vector<uint32_t> out(b.size() / 4);
  opaque = true;
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t* px = &b[i * 4];
    opaque = opaque && px[3] == 255;
    out[i] = uint32_t(px[3]) << 24 | uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
  }
  return out;
}
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // Partial redraws build on the pixels of the previous frame, and this code relies on them just
  // for the software renderer.
  keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The context owns these textures and must be destroyed before the renderer, since SDL frees a
// renderer's textures along with it.
DrawContext::~DrawContext() {
  for (auto& [id, t] : pictures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.image.texture);
  for (auto& [key, t] : sized_) SDL_DestroyTexture(t.texture);
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
}

void DrawContext::BeginFrame(PixelSize size, bool mayKeepLastFrame) {
  // The counter stamps textures as they are used, which is what Evict later measures age by.
  ++frame_;
  size_ = size;
  madeThisFrame_ = 0;
  mayKeep_ = mayKeepLastFrame;
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  // A default command is an unclipped Clip, so a clip left by the previous frame cannot reach into
  // this one.
  commands_.push_back({});  // no clip
}

void DrawContext::EndFrame() {
  // The last batch is still pending here and would be lost without this. The unclipped command
  // after it leaves the renderer without a clip once the list is replayed.
  Flush();
  commands_.push_back({});
  kept_ = mayKeep_ && RepeatsLastFrame();
  if (kept_) {
    ++keptInARow_;
  } else {
    SDL_Rect region;
    if (mayKeep_ && ChangedRegion(region))
      Replay(&region);
    else
      Replay();
    keptInARow_ = 0;
    // The recording just drawn becomes the one to compare with, and swapping reuses the old
    // buffers. A kept frame needs no swap, since both recordings are equal.
    std::swap(commands_, lastCommands_);
    std::swap(frameVertices_, lastVertices_);
    std::swap(frameIndices_, lastIndices_);
    lastSize_ = size_;
  }
  // Cleared after both comparisons have read them. The retired textures can go now too, as the
  // replay that might have used them is over.
  texturesChanged_ = false;
  updatedInPlace_ = false;
  newTextures_.clear();
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();
  // Must come after the flags are cleared: an eviction sets texturesChanged_ again, and that has
  // to last into the next frame's comparison.
  if (frame_ % 60 == 0) Evict();
}

// Compares recordings byte for byte, with the cheap tests first. The texture flag is needed
// because equal pointers don't prove equal pixels: a texture may have been updated in place, or a
// new one may have got a destroyed one's address.
bool DrawContext::RepeatsLastFrame() const {
  auto sameBytes = [](const auto& a, const auto& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
  };
  return !texturesChanged_ && keptInARow_ < kMaxKeptFrames && size_ == lastSize_ &&
         commands_ == lastCommands_ && sameBytes(frameIndices_, lastIndices_) &&
         sameBytes(frameVertices_, lastVertices_);
}

// Finds the rectangle that holds all differences from the last drawn frame, or returns false to
// have the whole frame drawn.
bool DrawContext::ChangedRegion(SDL_Rect& region) const {
  // Vertices can be compared pair by pair only when counts and indices match. A texture updated in
  // place changes pixels without moving a vertex, so its area would go unnoticed and the frame is
  // drawn whole.
  if (!keepsPixels_ || updatedInPlace_ || keptInARow_ >= kMaxKeptFrames || size_ != lastSize_ ||
      commands_.size() != lastCommands_.size() || frameVertices_.size() != lastVertices_.size() ||
      frameIndices_ != lastIndices_)
    return false;
  // The bounds start inside out, so the first covered vertex sets all four and left > right means
  // none was covered.
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  auto cover = [&](const Vertex& v) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  };
  for (size_t n = 0; n < commands_.size(); ++n) {
    Command c = commands_[n];
    // A new texture (a sized picture whose size animates, say) changes all its command draws.
    const bool retextured =
        c.texture != lastCommands_[n].texture || newTextures_.count(c.texture) > 0;
    // With the texture evened out, any remaining difference, such as a clip, a clear colour or a
    // vertex range, can't be confined to some triangles and calls for a full redraw.
    c.texture = lastCommands_[n].texture;
    if (!(c == lastCommands_[n])) return false;
    if (c.kind != Command::Kind::Geometry) continue;
    const Vertex* now = &frameVertices_[size_t(c.firstVertex)];
    const Vertex* was = &lastVertices_[size_t(c.firstVertex)];
    // Old and new positions both count: the old ones must be wiped and the new ones painted.
    if (retextured) {
      for (int i = 0; i < c.vertexCount; ++i) {
        cover(now[i]);
        cover(was[i]);
      }
      continue;
    }
    for (int i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount; i += 3) {
      const int* corner = &frameIndices_[size_t(i)];
      bool moved = false;
      // Compares whole vertices, so a changed colour or texture coordinate counts as much as a
      // changed position.
      for (int k = 0; k < 3; ++k)
        moved = moved || std::memcmp(&now[corner[k]], &was[corner[k]], sizeof(Vertex)) != 0;
      if (!moved) continue;
      for (int k = 0; k < 3; ++k) {
        cover(now[corner[k]]);
        cover(was[corner[k]]);
      }
    }
  }
  if (left > right) return false;  // nothing moved: redrawn as the regular refresh
  // A pixel of margin for the rasteriser's rounding and filtering.
  const int x0 = std::max(0, int(std::floor(left)) - 1);
  const int y0 = std::max(0, int(std::floor(top)) - 1);
  const int x1 = std::min(size_.width, int(std::ceil(right)) + 1);
  const int y1 = std::min(size_.height, int(std::ceil(bottom)) + 1);
  // The area may be at most a quarter of the screen: at 540 by 960 that is 129,600 pixels, for
  // instance 360 by 360. The products are taken in 64 bits to avoid overflow.
  region = {x0, y0, x1 - x0, y1 - y0};
  // A large change is drawn whole: clipping every command would save little.
  return region.w > 0 && region.h > 0 &&
         int64_t(region.w) * region.h * 4 <= int64_t(size_.width) * size_.height;
}

// Without a region the list is drawn as recorded. With one, each clip is narrowed to it, so pixels
// outside keep what the last frame left there.
void DrawContext::Replay(const SDL_Rect* region) const {
  bool hidden = false;  // the current clip misses the region: nothing to draw
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        if (region) {
          // Clearing ignores the clip rectangle: fill the region instead.
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(renderer_, region);
        } else {
          SDL_RenderClear(renderer_);
        }
        break;
      case Command::Kind::Clip: {
        SDL_Rect r{c.clipX, c.clipY, c.clipW, c.clipH};
        if (!region) {
          SDL_RenderSetClipRect(renderer_, c.clipped ? &r : nullptr);
          break;
        }
        SDL_Rect within = *region;
        // An unclipped command leaves `within` as the whole region. A clip that misses the region
        // sets no rectangle; the geometry after it is skipped until the next Clip command.
        hidden = c.clipped && !SDL_IntersectRect(&r, region, &within);
        if (!hidden) SDL_RenderSetClipRect(renderer_, &within);
        break;
      }
      case Command::Kind::Geometry: {
        if (hidden) break;
        // Opaque batches have alpha 255 throughout, so writing without blending gives the same
        // pixels for less work.
        SDL_BlendMode mode = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (c.texture)
          SDL_SetTextureBlendMode(c.texture, mode);
        else
          SDL_SetRenderDrawBlendMode(renderer_, mode);
        // Indices count from the command's own first vertex, which is why the vertex pointer is
        // moved there and the indices need no adjusting.
        SDL_RenderGeometry(renderer_, c.texture,
                           reinterpret_cast<const SDL_Vertex*>(&frameVertices_[c.firstVertex]),
                           c.vertexCount, &frameIndices_[c.firstIndex], c.indexCount);
        break;
      }
    }
  }
  // The last Clip command has set the clip to the region, which must not outlive this frame's
  // replay.
  if (region) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Used in place of destroying when commands already recorded may refer to the texture. Its opaque
// mark goes at once, since a later texture could get the same address and inherit it.
void DrawContext::Retire(SDL_Texture* texture) {
  opaque_.erase(texture);
  retired_.push_back(texture);
  texturesChanged_ = true;
}

// Runs from EndFrame at frames divisible by 60. A texture last used in frame 100 survives the
// check at 180, as 100 + 120 is not yet passed, and goes at 240.
void DrawContext::Evict() {
  // Between frames: nothing recorded uses these any more.
  auto drop = [&](SDL_Texture* t) {
    opaque_.erase(t);
    SDL_DestroyTexture(t);
    texturesChanged_ = true;
  };
  std::erase_if(pictures_, [&](auto& e) {
    if (e.second.lastUsed + kKeepFrames >= frame_) return false;
    drop(e.second.texture);
    return true;
  });
  std::erase_if(sized_, [&](auto& e) {
    if (e.second.lastUsed + kKeepFrames >= frame_) return false;
    drop(e.second.texture);
    return true;
  });
  std::erase_if(texts_, [&](auto& e) {
    if (e.second.lastUsed + kKeepFrames >= frame_) return false;
    drop(e.second.image.texture);
    return true;
  });
}

void DrawContext::Clear(Color c) {
  // Triangles drawn so far belong before the clear, so they are recorded first.
  Flush();
  Command cmd;
  cmd.kind = Command::Kind::Clear;
  cmd.r = Channel(c.r), cmd.g = Channel(c.g), cmd.b = Channel(c.b);
  commands_.push_back(cmd);
}

// Callers measure y up from the bottom and SDL measures it down from the top: on a screen 960
// high, y = 100 becomes 860.
Vertex DrawContext::MakeVertex(Vec2 screen, Color c, Vec2 uv) const {
  return {screen.x,     float(size_.height) - screen.y,
          Channel(c.r), Channel(c.g),
          Channel(c.b), Channel(c.a),
          uv.x,         uv.y};
}

void DrawContext::Triangles(SDL_Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  // A batch is opaque when it has no texture or an opaque one and its vertices all have alpha 255.
  // One translucent vertex makes the whole call blend.
  bool opaque = !texture || opaque_.count(texture);
  for (size_t i = 0; opaque && i < vertices.size(); ++i) opaque = vertices[i].a == 255;
  // A batch has one texture and one blend mode. Consecutive calls that agree on both are merged
  // into a single draw.
  if (texture != batchTexture_ || opaque != batchOpaque_) Flush();
  batchTexture_ = texture;
  batchOpaque_ = opaque;
  // Shifts the caller's indices past what the batch holds: after one quad of 4 vertices, index 0
  // becomes 4.
  int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
}

// Corners and uvs run bottom left, bottom right, top right, top left. A quad wholly off the screen
// comes back empty and Triangles then ignores it.
void DrawContext::Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4],
                       Color color) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = MakeVertex(corners[i], color, uvs[i]);
  std::vector<Vertex> out;
  std::vector<int> idx;
  AppendQuad(out, idx, v);
  Triangles(texture, out, idx);
}

// Upright rectangles are squared up and cut to the screen; turned or skewed ones are appended as
// they are.
void DrawContext::AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices,
                             const Vertex corners[4]) const {
  Vertex bl = corners[0], br = corners[1], tr = corners[2], tl = corners[3];
  constexpr float kSnap = 0.01f;  // pixels; rounding noise of the transforms
  auto near = [](float a, float b) { return std::fabs(a - b) < kSnap; };
  if (near(tl.x, bl.x) && near(tr.x, br.x) && near(tl.y, tr.y) && near(bl.y, br.y)) {
    // Removes differences under a hundredth of a pixel, so the edges are exactly straight for the
    // cuts below.
    bl.x = tl.x, br.x = tr.x, tr.y = tl.y, br.y = bl.y;
    // Cut to the screen: the renderer would otherwise stretch the whole, unseen part included.
    float x0 = tl.x, x1 = tr.x, y0 = tl.y, y1 = bl.y;  // SDL coordinates, y down
    float W = float(size_.width), H = float(size_.height);
    if (std::max(x0, x1) <= 0 || std::min(x0, x1) >= W || std::max(y0, y1) <= 0 ||
        std::min(y0, y1) >= H)
      return;
    // An edge from x = -50 to 150 with u from 0 to 1 gives ta = 0.25 and tb = 1: it now runs from
    // 0 to 150 with u from 0.25 to 1, so the visible part looks unchanged. A mirrored edge works
    // too, as its length is simply negative.
    auto cut = [](Vertex& a, Vertex& b, float lo, float hi, bool alongX) {
      // a and b are the two ends of one edge; clamp both ends into [lo, hi] moving uvs along.
      float& pa = alongX ? a.x : a.y;
      float& pb = alongX ? b.x : b.y;
      float& ua = alongX ? a.u : a.v;
      float& ub = alongX ? b.u : b.v;
      float len = pb - pa;
      if (len == 0) return;
      float ta = (std::clamp(pa, std::min(lo, hi), std::max(lo, hi)) - pa) / len;
      float tb = (std::clamp(pb, std::min(lo, hi), std::max(lo, hi)) - pa) / len;
      float u0 = ua, u1 = ub;
      ua = u0 + (u1 - u0) * ta, ub = u0 + (u1 - u0) * tb;
      // pa has already moved when pb is computed, hence the distance tb - ta rather than tb.
      pa = pa + len * ta, pb = pa + len * (tb - ta);
    };
    // Opposite edges are cut alike, which keeps the shape a rectangle.
    if (std::min(x0, x1) < 0 || std::max(x0, x1) > W)
      cut(tl, tr, 0, W, true), cut(bl, br, 0, W, true);
    if (std::min(y0, y1) < 0 || std::max(y0, y1) > H)
      cut(tl, bl, 0, H, false), cut(tr, br, 0, H, false);
  }
  int base = int(vertices.size());
  vertices.insert(vertices.end(), {tl, tr, br, bl});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

// Turns the pending batch into one Geometry command. Whatever must keep its place among the
// triangles, such as a clip or a clear, calls this first. An empty batch adds no command.
void DrawContext::Flush() {
  if (indices_.empty()) return;
  Command cmd;
  cmd.kind = Command::Kind::Geometry;
  cmd.texture = batchTexture_;
  cmd.opaque = batchOpaque_;
  // Ranges are kept as offsets because the frame's arrays may move in memory while they grow.
  cmd.firstVertex = int(frameVertices_.size());
  cmd.vertexCount = int(vertices_.size());
  cmd.firstIndex = int(frameIndices_.size());
  cmd.indexCount = int(indices_.size());
  commands_.push_back(cmd);
  frameVertices_.insert(frameVertices_.end(), vertices_.begin(), vertices_.end());
  frameIndices_.insert(frameIndices_.end(), indices_.begin(), indices_.end());
  vertices_.clear();
  indices_.clear();
}

void DrawContext::SetClip(const ScreenRect* clip) {
  Flush();
  Command cmd;  // a Clip command; unclipped unless set below
  if (!clip) {
    commands_.push_back(cmd);
    return;
  }
  // Rounds outwards so that partly covered pixels stay visible, and flips y for SDL. On a screen
  // 960 high, a clip with y = 100 and height 200 gives top 660 and bottom 860.
  int x0 = int(std::floor(clip->x)), x1 = int(std::ceil(clip->x + clip->width));
  int top = int(std::floor(size_.height - (clip->y + clip->height)));
  int bottom = int(std::ceil(size_.height - clip->y));
  SDL_Rect r{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // SDL treats an empty rect as "no clip"
  cmd.clipped = true;
  cmd.clipX = r.x, cmd.clipY = r.y, cmd.clipW = r.w, cmd.clipH = r.h;
  commands_.push_back(cmd);
}

// Returns the picture's texture at its own size. A changed version is uploaded into the existing
// texture; a changed size needs a new one.
SDL_Texture* DrawContext::TextureOf(const Picture& picture) {
  auto it = pictures_.find(picture.id());
  if (it != pictures_.end() && it->second.width == picture.width() &&
      it->second.height == picture.height()) {
    it->second.lastUsed = frame_;
    if (it->second.version != picture.version()) {
      // Recorded uses earlier in this frame will show the new pixels too; pictures change
      // between frames, not within one.
      texturesChanged_ = true;
      updatedInPlace_ = true;
      bool opaque;
      SDL_UpdateTexture(it->second.texture, nullptr, ToArgb(picture, opaque).data(),
                        picture.width() * 4);
      // The new pixels may have gained or lost transparency, and Triangles picks the blend mode
      // from this set.
      opaque ? void(opaque_.insert(it->second.texture)) : void(opaque_.erase(it->second.texture));
      it->second.version = picture.version();
    }
    return it->second.texture;
  }
  if (it != pictures_.end()) {
    // Commands recorded earlier in this frame may still draw with the old texture, so it is
    // retired instead of destroyed.
    Retire(it->second.texture);
    pictures_.erase(it);
  }
  SDL_Texture* t = Upload(picture);
  // Nothing is stored on failure, so the next request tries again.
  if (!t) return nullptr;
  pictures_[picture.id()] = {t, picture.version(), picture.width(), picture.height(), frame_};
  return t;
}

// The caller must store the texture in a cache, as that is where it is later destroyed. Noting it
// as new lets ChangedRegion redraw what uses it, even if its address matches an older one.
SDL_Texture* DrawContext::Upload(const Picture& picture) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     picture.width(), picture.height());
  if (!t) return nullptr;
  texturesChanged_ = true;
  newTextures_.insert(t);
  bool opaque;
  SDL_UpdateTexture(t, nullptr, ToArgb(picture, opaque).data(), picture.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (opaque) opaque_.insert(t);
  return t;
}

// Gives a texture resampled to exactly the requested pixels, with crop, borders and tint baked in.
// A null result means none is available under the limits, or the upload failed.
SDL_Texture* DrawContext::SizedTextureOf(const Picture& picture, const Sizing& z) {
  const int width = z.width, height = z.height;
  if (width <= 0 || height <= 0 || width * height > kSizedMaxPixels) return nullptr;
  // Tested on the rounded bytes, so a tint that rounds to white skips the tinting.
  const bool white =
      Channel(z.tint.r) == 255 && Channel(z.tint.g) == 255 && Channel(z.tint.b) == 255;
  // Nothing would change here, so the picture's ordinary texture is shared instead of storing a
  // second copy.
  if (width == picture.width() && height == picture.height() && !z.border && white &&
      z.cropWidth == 0)
    return TextureOf(picture);
  // The key holds everything that shapes the pixels except the picture's version. That is compared
  // on the entry itself, so a changed picture replaces its old copy instead of adding another.
  std::string key = std::to_string(picture.id()) + ":" + std::to_string(width) + "x" +
                    std::to_string(height) + ":" + std::to_string(Channel(z.tint.r)) + "," +
                    std::to_string(Channel(z.tint.g)) + "," + std::to_string(Channel(z.tint.b)) +
                    ":" + std::to_string(z.cropX) + "," + std::to_string(z.cropY) + "," +
                    std::to_string(z.cropWidth) + "," + std::to_string(z.cropHeight);
  if (z.border)
    key += ":" + std::to_string(z.border->left) + "," + std::to_string(z.border->bottom) + "," +
           std::to_string(z.border->right) + "," + std::to_string(z.border->top);
  auto it = sized_.find(key);
  if (it != sized_.end() && it->second.version == picture.version()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // Checked before a stale entry is removed, so over the limit the old entry stays and may be
  // replaced in a later frame.
  if (madeThisFrame_ >= kSizedPerFrame || sized_.size() >= kSizedMaxCount) return nullptr;
  ++madeThisFrame_;
  if (it != sized_.end()) {
    Retire(it->second.texture);
    sized_.erase(it);
  }
  PictureRef sized =
      Resample(picture, width, height, z.border, z.cropX, z.cropY, z.cropWidth, z.cropHeight);
  if (!white) {
    uint8_t tint[3] = {Channel(z.tint.r), Channel(z.tint.g), Channel(z.tint.b)};
    auto& b = sized->mutableBytes();
    // Adding 127 rounds to nearest: byte 200 with tint 128 gives 25,727 / 255 = 100, and byte 255
    // gives the tint itself. Alpha is left as it was.
    for (size_t i = 0; i < b.size(); i += 4)
      for (int c = 0; c < 3; ++c) b[i + c] = uint8_t((b[i + c] * tint[c] + 127) / 255);
  }
  SDL_Texture* t = Upload(*sized);
  // Records the source picture's version, since the resampled copy is a different picture with its
  // own.
  if (t) sized_[key] = {t, picture.version(), width, height, frame_};
  return t;
}

void DrawContext::PixelQuad(SDL_Texture* texture, int x, int y, int width, int height, Color color,
                            bool flipX, bool flipY) {
  // Row 0 of a texture is its top, so the bottom corners take v = 1 unless flipped.
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 0.0f : 1.0f, v1 = 1 - v0;
  Vec2 corners[4] = {{float(x), float(y)},
                     {float(x + width), float(y)},
                     {float(x + width), float(y + height)},
                     {float(x), float(y + height)}};
  Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Quad(texture, corners, uvs, color);
}

// Returns a cached image of the text, still owned by the cache, or null when the text is empty or
// a font, surface or texture can't be had.
const DrawContext::TextImage* DrawContext::Text(FontStyle style, int pixelSize,
                                                const std::string& text, Color color) {
  if (text.empty()) return nullptr;
  SDL_Color rgb{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  // Built from style, size, the three colour bytes and the text. Alpha is left out because the
  // text is rendered solid, so a fading label keeps using one texture.
  std::string key;
  key.reserve(text.size() + 16);
  key += char('0' + int(style));
  key += std::to_string(pixelSize);
  key += char(rgb.r);
  key += char(rgb.g);
  key += char(rgb.b);
  key += '|';
  key += text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.image;
  }
  TTF_Font* font = FontLibrary::Shared().Get(style, pixelSize);
  if (!font) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), rgb);
  if (!s) return nullptr;
  // The surface's size is copied here, before the surface is freed.
  TextImage image{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!image.texture) return nullptr;
  texturesChanged_ = true;
  newTextures_.insert(image.texture);
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return &(texts_[key] = {image, frame_}).image;
}

}  // namespace platform
