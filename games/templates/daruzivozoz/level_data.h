#pragma once
// LevelDataSO: the level collections, from the first stage of difficulty on; each holds the
// templates of its level parts.
#include <vector>

#include "platform/object/template.h"

namespace games::daruzivozoz {

// A level-part template and whether the part uses all four colours (which colour changer goes
// before it).
struct LevelPartTemplate {
  platform::Template part;
  bool isFourColor = true;
};

struct LevelCollection {
  std::vector<LevelPartTemplate> levelParts;
};

struct LevelDataSO {
  std::vector<LevelCollection> levelCollection;

  const std::vector<LevelCollection>& GetCollection() const { return levelCollection; }
};

}  // namespace games::daruzivozoz
