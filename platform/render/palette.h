#pragma once
// The app's colours, shared by every screen so the hub and the games look like one app.
// Dark violet backdrop, white cards, green actions, gold and orange for rewards.
#include "platform/math/color.h"

namespace platform::palette {

constexpr Color BackdropTop = Color::Hex(0x6A3DE8);
constexpr Color BackdropBottom = Color::Hex(0x23186B);
constexpr Color Night = Color::Hex(0x160F45);  // world cameras' default background

constexpr Color Card = Color::Hex(0xFFFFFF);
constexpr Color CardAlt = Color::Hex(0xF2EFFF);  // rows, wells, inputs
constexpr Color Track = Color::Hex(0xE1DBFA);    // slider and progress tracks
constexpr Color Shadow = Color::Hex(0x0B0630, 0.35f);
constexpr Color Bar = Color::Hex(0x1E1457, 0.85f);  // top bar and strips over the backdrop

constexpr Color Action = Color::Hex(0x22C55E);  // the main button of a screen
constexpr Color ActionDark = Color::Hex(0x15803D);
constexpr Color Secondary = Color::Hex(0x4F7DF3);
constexpr Color Danger = Color::Hex(0xEF4444);
constexpr Color Disabled = Color::Hex(0xB8B3D1);

constexpr Color Gold = Color::Hex(0xFFC83D);
constexpr Color GoldDark = Color::Hex(0xD99A00);
constexpr Color Ticket = Color::Hex(0xFF8A3D);
constexpr Color TicketDark = Color::Hex(0xD9541A);
constexpr Color Star = Color::Hex(0xFFD84D);
constexpr Color Heart = Color::Hex(0xFF4D6D);
constexpr Color Gem = Color::Hex(0x38D9F5);

// Four play colours that players with red-green colour blindness still tell apart (by lightness
// and along the blue-yellow axis): games that match colours use these.
constexpr Color PlayYellow = Color::Hex(0xFFD23F);
constexpr Color PlayRed = Color::Hex(0xE0533D);
constexpr Color PlaySky = Color::Hex(0x3FB8F2);
constexpr Color PlayViolet = Color::Hex(0x7B61FF);

constexpr Color TextLight = Color::Hex(0xFFFFFF);
constexpr Color TextLightMuted = Color::Hex(0xCFC7F7);
constexpr Color TextDark = Color::Hex(0x2B2250);
constexpr Color TextDarkMuted = Color::Hex(0x7A72A6);

}  // namespace platform::palette
