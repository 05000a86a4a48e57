/*
 * Reports one hoop's goal or miss through events shared by all hoops, so a listener need not know
 * each hoop as it is spawned.
 */
#include "games/templates/veduvuzazo/rim_behaviour.h"

#include "platform/object/game_object.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::veduvuzazo {

Event<bool> RimBehaviour::OnGoal;
Event<> RimBehaviour::OnGameEnd;

namespace {
const bool kStaticsReset = OnAppRestart([] {
  RimBehaviour::OnGoal.RemoveAll();
  RimBehaviour::OnGameEnd.RemoveAll();
});
}  // namespace

void RimBehaviour::HandleOnGoal() {
  // The ball may enter the goal area again before the hoop is gone; only the first entry scores.
  if (_isGoal) return;
  _isGoal = true;
  // The swish is read at this moment, so a rim touch after the goal no longer changes it.
  OnGoal.Invoke(_isPlayerSwish);
  Destroy(gameObject(), 2);
}

}  // namespace games::veduvuzazo
