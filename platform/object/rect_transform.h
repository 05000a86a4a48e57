#pragma once
// Rectangle of a user-interface object, placed by anchors in its parent's rectangle.
// The anchored values are the truth; localPosition is derived from them.
#include "platform/math/vec.h"
#include "platform/object/transform.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

class RectTransform : public Transform {
 public:
  RectTransform() { anchored_ = true; }
  // Anchors in 0..1 of the parent's rectangle; equal min and max pin a point.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // Pivot in 0..1 of this rectangle; the anchored position places the pivot.
  Vec2 pivot{0.5f, 0.5f};
  // Offset of the pivot from the anchor reference point, in the parent's units.
  Vec2 anchoredPosition;
  // Size beyond the anchors' span (equals the size when both anchors coincide).
  Vec2 sizeDelta{100, 100};

  // Stretch over the whole parent (anchors 0..1, zero size delta).
  void StretchToParent();
  // This rectangle in its own local space (pivot at the origin).
  Rect rect() const;
  Vec2 size() const { return {rect().width, rect().height}; }
  void SetSize(Vec2 s);

  // Local position derived from the anchors; setting it moves the anchored position.
  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;

 private:
  // Size of the parent's rectangle (zero when the parent has none).
  Vec2 parentSize() const;
  Vec2 parentPivot() const;
  // Where the anchor point sits in the parent's local space, before the anchored offset.
  Vec2 anchorReference() const;
  float z_ = 0;
};

}  // namespace platform
