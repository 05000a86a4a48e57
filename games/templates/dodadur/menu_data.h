#pragma once
// MenuData: Doda Dur's credit and privacy texts.
#include <string>

namespace games::dodadur {

struct MenuData {
  std::string _privacyPolicyLink, _devText, _sfxText, _contactText;
  const std::string& PrivacyPolicy() const { return _privacyPolicyLink; }
  const std::string& DevText() const { return _devText; }
  const std::string& SfxTxt() const { return _sfxText; }
  const std::string& ContactText() const { return _contactText; }
};

}  // namespace games::dodadur
