#pragma once
// The run's state machine: MENU, PLAY, DEATH, announced on every change. One controller lives
// for the whole run of the app: the first becomes `instance` and survives scene loads, later
// ones destroy their own objects. Its event only calls handlers whose objects still live, so
// a board that subscribed and was thrown away with its scene is never called.
#include "games/boarddrift/tags.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class GameplayController : public platform::Behaviour {
 public:
  // The surviving controller (null before the first scene that holds one).
  static GameplayController* instance() { return instance_.get(); }

  states state() const { return _state; }
  // Raised with the new state on every change.
  platform::Event<states> onSatateChanged;
  // Subscribes `handler` for as long as `owner` lives (it need not unsubscribe).
  platform::ListenerId Subscribe(const platform::Component& owner,
                                 std::function<void(states)> handler);

  // Starts a run: only from MENU or DEATH.
  void Play();
  void ChangeState(states s);
  // The board hit a wall: the run is over, and unless the second chance is still on offer the
  // session shows its result; then DEATH.
  void Death();
  // The session's win screen when the score reached the needed score, else its lose screen.
  static void ShowSessionResult();
  // Back to MENU, every pool emptied, the scene loaded again.
  void Reload();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static platform::Ref<GameplayController> instance_;
  states _state = states::MENU;
};

}  // namespace games::boarddrift
