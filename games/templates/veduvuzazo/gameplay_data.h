#pragma once
// GameplayData: the hoop templates, in four lists from easy to expert; each Get draws one of its
// list uniformly.
#include <vector>

#include "platform/object/template.h"

namespace games::veduvuzazo {

struct GameplayData {
  std::vector<platform::Template> _easyList, _normalList, _hardList, _expertList;

  const platform::Template& GetEasyRim() const { return Draw(_easyList); }
  const platform::Template& GetNormalRim() const { return Draw(_normalList); }
  const platform::Template& GetHardRim() const { return Draw(_hardList); }
  const platform::Template& GetExpertRim() const { return Draw(_expertList); }

 private:
  static const platform::Template& Draw(const std::vector<platform::Template>& list);
};

}  // namespace games::veduvuzazo
