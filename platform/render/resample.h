#pragma once
// Resizing pictures on the CPU with area averaging (downscaling) or linear blending (enlarging),
// in premultiplied alpha so edges keep their colour. Drawing uses it to make textures of exactly
// the size they are shown at, which the software renderer copies several times faster.
#include "platform/render/picture.h"

namespace platform {

// `picture` (or its part at cropX, cropY of cropWidth x cropHeight pixels, when cropWidth > 0)
// resized to width x height. With `border`, the picture is treated as sliced: its border
// (picture pixels) becomes `border` pixels of the result and only the middle stretches.
PictureRef Resample(const Picture& picture, int width, int height,
                    const PictureBorder* border = nullptr, int cropX = 0, int cropY = 0,
                    int cropWidth = 0, int cropHeight = 0);

}  // namespace platform
