// Compares a screenshot with its reference picture, decoded by the browser itself (no image
// library needed): the same size, and few pixels that differ by more than a small shade.
'use strict';
const fs = require('fs');

const kShade = 40;            // per channel, out of 255: anti-aliasing and gradients may differ
const kDifferentShare = 0.01; // of all pixels

async function comparePictures(page, shotPath, referencePath) {
  const shot = 'data:image/png;base64,' + fs.readFileSync(shotPath).toString('base64');
  const reference = 'data:image/png;base64,' + fs.readFileSync(referencePath).toString('base64');
  return page.evaluate(async (a, b, shade, share) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height)
      return { ok: false, why: `${x.width} x ${x.height}, the reference ${y.width} x ${y.height}` };
    let different = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      if (Math.abs(x.data[i] - y.data[i]) > shade || Math.abs(x.data[i + 1] - y.data[i + 1]) > shade ||
          Math.abs(x.data[i + 2] - y.data[i + 2]) > shade)
        different++;
    }
    const fraction = different / (x.width * x.height);
    return { ok: fraction <= share, why: `${(fraction * 100).toFixed(2)}% of the pixels differ` };
  }, shot, reference, kShade, kDifferentShare);
}

module.exports = { comparePictures };
