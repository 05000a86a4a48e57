/*
 * Paints and turns the wheel, and on the player's touch spends it: the ball gets its new colour,
 * then the sound, the position event and the effect follow. GameManager listens to that event to
 * move its checkpoint.
 */
#include "games/templates/daruzivozoz/color_changer.h"

#include "games/templates/daruzivozoz/effect.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/sound_manager.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::daruzivozoz {

Event<Vec2> ColorChanger::OnColorChange;

namespace {
const bool kStaticsReset = OnAppRestart([] { ColorChanger::OnColorChange.RemoveAll(); });
}  // namespace

void ColorChanger::Start() {
  if (!_colorData) return;
  const auto colors = _colorData->_colors();
  // Stops at whichever runs out first, the colour count or the children; the list holds four
  // entries, so the count must not exceed 4.
  for (int i = 0; i < randomColorCount && i < int(gameObject().childCount()); ++i)
    if (auto* sprite = gameObject().Child(size_t(i)).GetComponent<SpriteRenderer>())
      sprite->color = colors[size_t(i)];
}

void ColorChanger::Update() { transform().Rotate({0, 0, kTurnSpeed * Time::deltaTime()}); }

void ColorChanger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The lines below still use this object, so they rely on its removal being deferred.
  Destroy(gameObject());
  if (auto* player = other.gameObject().GetComponent<Player>())
    player->SetRandomColor(randomColorCount);
  if (auto* sound = FindObjectOfType<SoundManager>()) sound->PlayAudio(AudioType::COLORCHANGE);
  const Vec3 at = transform().position();
  OnColorChange.Invoke({at.x, at.y});
  ShowEffect(_colorChangerFx, at);
}

}  // namespace games::daruzivozoz
