/*
 * Runs an endless fade on the object's own text, begun at full white when the object is enabled.
 */
#include "games/boarddrift/fade_text.h"

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

using namespace platform;

namespace games::boarddrift {

void FadeText::OnEnable() { StartCoroutine(Pulse()); }

Routine FadeText::Pulse() {
  Text* text = GetComponent<Text>();
  if (!text || effectTime <= 0) co_return;
  // Unscaled time keeps the caption fading while the time scale is 0.
  for (float t = 0;; t += Time::unscaledDeltaTime()) {
    // With 0.8 s each way, t = 0.4 gives alpha 0.5, 0.8 gives 0 and 1.6 gives 1 again.
    const float alpha = 1 - mathf::PingPong(t / effectTime, 1);
    text->SetColor(Color::White().WithAlpha(alpha));
    co_await NextFrame();
  }
}

}  // namespace games::boarddrift
