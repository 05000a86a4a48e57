#pragma once
// The texts of the credit menu and the privacy link the settings menu holds.
#include <string>

namespace games::veduvuzazo {

struct CreditDataSO {
  std::string _title, _text1, _text2, _text3;

  const std::string& GetTitle() const { return _title; }
  const std::string& GetDevText() const { return _text1; }
  const std::string& GetContactText() const { return _text2; }
  const std::string& GetSfxText() const { return _text3; }
};

struct PolicyDataSO {
  std::string _privacyPolicyLink;

  const std::string& PrivacyPolicyURL() const { return _privacyPolicyLink; }
};

}  // namespace games::veduvuzazo
