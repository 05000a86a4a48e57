/*
 * Keeps the top bar's labels, booster badge and position in step with the balances and booster
 * time held by MainManager. Update polls the booster time, while money and tickets change on
 * screen when UpdateUI is called. Slide moves the bar as a coroutine for both showing and hiding.
 */
#include "core/top_ui.h"

#include "core/main_manager.h"
#include "platform/scene/time.h"
#include "platform/tween/easing.h"
#include "platform/util/format.h"
#include "platform/util/static_reset.h"

namespace core {

using namespace platform;

Ref<TopUI> TopUI::instance;

namespace {
const bool staticsRegistered = OnAppRestart([] { TopUI::instance = nullptr; });

// The picture beside a label: the child "Logo" of the label's parent.
Ref<Image> LogoBeside(const Ref<Text>& label) {
  if (!label || !label->gameObject().parent()) return nullptr;
  GameObject* logo = label->gameObject().parent()->FindChild("Logo");
  return logo ? logo->GetComponent<Image>() : nullptr;
}
}  // namespace

void TopUI::Start() {
  instance = this;
  MoneyTextIcon = LogoBeside(MoneyText);
  TicketsTextIcon = LogoBeside(TicketsText);
  UpdateUI();
}

void TopUI::Update() {
  if (!BoosterGO) return;
  bool running = MainManager::BoosterTime > 0;
  // The text is set before the badge is activated, so a new booster does not appear with an old
  // time.
  if (running && BoosterTime) BoosterTime->SetText(BoosterLabel(MainManager::BoosterTime));
  if (BoosterGO->activeSelf() != running) BoosterGO->SetActive(running);
}

std::string TopUI::BoosterLabel(float seconds) {
  // The fraction is dropped, so 0.5 s reads "0:00" while the badge is still shown.
  int s = int(seconds);
  return std::to_string(s / 60) + ":" + FormatPadded(s % 60, 2);
}

void TopUI::UpdateUI() {
  if (MoneyText) MoneyText->SetText("$" + FormatGeneral(MainManager::Money()));
  if (TicketsText) TicketsText->SetText(std::to_string(MainManager::Tickets()));
  for (auto& board : _boards)
    if (board) board->FillUsersOnBoard();
}

void TopUI::ShowUiInGame(OnCompleteDelegate OnCompleteFunc) {
  UpdateUI();
  StartCoroutine(Slide(kShownX, std::move(OnCompleteFunc)));
}

void TopUI::HideUiInGame() { StartCoroutine(Slide(kHiddenX, nullptr)); }

Routine TopUI::Slide(float x, OnCompleteDelegate onComplete) {
  RectTransform* rect = gameObject().rectTransform();
  float x0 = rect->anchoredPosition.x;
  for (float t = 0;;) {
    // Tested before the step, so the last position stays for a frame before the callback. At 0.1 s
    // a frame, t runs 0.3, 0.6, 0.9, 1.2 and the fifth pass completes.
    if (t >= 1) {
      if (onComplete) onComplete();
      co_return;
    }
    t += 3 * Time::deltaTime();
    rect->anchoredPosition.x = Easing::EaseInOutQuad(x0, x, t);
    co_await NextFrame();
  }
}

}  // namespace core
