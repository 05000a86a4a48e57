#pragma once
// scorePopupUI: a label that pops up, rises 50 units and fades out each time it is activated; an
// active one only changes its text.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace games::veduvuzazo {

class scorePopupUI : public platform::Behaviour {
 public:
  // Layout values.
  float _tweenDuration = 0.4f;
  platform::Ref<platform::CanvasGroup> _cg;
  platform::Ref<platform::Text> _popupText;  // may be absent: a fixed picture or word

  // "+score" in the label (when there is one), and the pop-up shows.
  void SetEnable(int score);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Ref<platform::RectTransform> _rect;
  platform::Vec3 _defaultPos;
};

}  // namespace games::veduvuzazo
