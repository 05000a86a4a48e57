/*
 * Supplies the pictures and family names from which random opponents are drawn. A fixed table of
 * colour sets is painted into portraits, and the hub's config joins these with the names parsed
 * from a text resource. Both results sit in function-local statics, so the painting and parsing
 * happen on the first call and later calls reuse them.
 */
#include "competitions/users_config.h"

#include <array>

#include "core/main_manager.h"
#include "platform/render/art.h"
#include "platform/render/palette.h"
#include "platform/resources/text_resources.h"

namespace competitions {

using namespace platform;

std::vector<PictureRef> UsersConfig::Portraits() {
  struct Look {
    Color background, skin, hair, shirt;
  };
  // The first one is the player's.
  static const std::array<Look, 10> looks{{
      {palette::Gold, Color::Hex(0xF6C9A0), Color::Hex(0x5B3A1E), palette::Secondary},
      {palette::Secondary, Color::Hex(0xE8B48A), Color::Hex(0x2B1B0E), palette::Heart},
      {palette::Heart, Color::Hex(0x8D5A3B), Color::Hex(0x1A1A1A), palette::Action},
      {palette::Action, Color::Hex(0xF2D2B6), Color::Hex(0xE0B341), palette::BackdropTop},
      {palette::Gem, Color::Hex(0xC58C62), Color::Hex(0x6B2E12), palette::Ticket},
      {palette::Ticket, Color::Hex(0xFFE0C4), Color::Hex(0xB04A2A), palette::Night},
      {palette::BackdropTop, Color::Hex(0x6E4A32), Color::Hex(0x101010), palette::Gold},
      {palette::CardAlt, Color::Hex(0xEBC29E), Color::Hex(0x8A8A8A), palette::Danger},
      {palette::GoldDark, Color::Hex(0xA9744F), Color::Hex(0x3D2414), palette::Gem},
      {palette::Danger, Color::Hex(0xF9D7BF), Color::Hex(0x2E2E5A), palette::CardAlt},
  }};
  // Painted once for the run, like every picture of the art (every game scene asks for them).
  static const std::vector<PictureRef> pictures = [] {
    std::vector<PictureRef> made;
    // Keeps the table's order, so element 0 remains the player's portrait.
    for (const Look& l : looks) made.push_back(art::Avatar(l.background, l.skin, l.hair, l.shirt));
    return made;
  }();
  // Returned by value: a caller may change its own list without touching the kept one.
  return pictures;
}

const UsersConfig& UsersConfig::HubContent() {
  // Built on first use; the reference stays valid for the rest of the run.
  static const UsersConfig config{Portraits(), core::MainManager::ParseSurnames(
                                                   TextResources::Load("last-names").value_or(""))};
  return config;
}

}  // namespace competitions
