#pragma once
// The hub's list of the five mission games: each one's tickets earned today out of the day's
// total, and the buttons that open the games.
#include <array>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/ui/text.h"

namespace core {

class GamesUI : public platform::Behaviour {
 public:
  static platform::Ref<GamesUI> instance;

  // One progress label per mission game, in the order of MainManager::miniGameIndexes (at most 5).
  std::vector<platform::Ref<platform::Text>> GameBlanksText;
  // Base tickets earned in a day by the number of missions completed.
  std::array<int, 5> rewards{0, 20, 50, 90, 140};

  // Records the hub in MainManager::PrevScene and loads scene `ind` (the game buttons).
  void ChangeScene(int ind);

  // The label of a game with `missions` completed today: "50/140" (base tickets / day's total).
  std::string ProgressText(int missions) const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace core
