#pragma once
// A band through world points with a width (world units) and colour at each point, drawn facing
// the camera. Lines and trails share it.
#include <span>

#include "platform/math/color.h"
#include "platform/render/camera_projection.h"
#include "platform/render/world_batch.h"

namespace platform {

void AddStrip(WorldBatch& batch, DrawContext& ctx, const CameraProjection& camera, int sortingOrder,
              std::span<const Vec3> points, std::span<const float> widths,
              std::span<const Color> colors);

}  // namespace platform
