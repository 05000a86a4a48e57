#pragma once
// The panels of a run: the game panel, the death panel with the second chance, the level-up
// panel and the perfect-exit text.
#include "games/arcade/pools/singleton_mono.h"
#include "games/boarddrift/tags.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class UIController : public pools::SingletonMono<UIController> {
 public:
  platform::Ref<platform::GameObject> _panelGame, _panelDeath, _panelLevelUp;
  platform::Ref<platform::Image> _imageFillSecondChance;
  platform::Ref<platform::Button> _buttonSecondChance;
  float _levelUpTime = 1.5f;  // seconds the level-up panel stays
  float _timeSecondChance = 3;
  platform::Ref<platform::Text> _textPerfect;
  float _textPerfectTime = 1.2f;  // seconds the perfect text stays
  float timer = 0;
  float _timerPerfect = 0;
  bool _isPerfectShowing = false;

  void OnClickPlay();
  void OnClickReload();
  // Back where the board entered the last section, playing again; the chance is used up.
  void OnClickSecondChance();
  // The level-up panel for a while, and a new background colour.
  void LeveUp();
  // "AMAZING : n" for a while when n > 0, empty otherwise.
  void SetPerfectCount(int count);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(states s);
  platform::Routine ShowLevelUp();
  platform::Routine ShowPerfect();

  platform::ListenerId stateListener_ = 0;
};

}  // namespace games::boarddrift
