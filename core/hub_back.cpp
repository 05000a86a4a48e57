#include "core/hub_back.h"

#include <algorithm>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/util/static_reset.h"

namespace core {

using namespace platform;

namespace {

// The shown close buttons, in the order their panels opened.
std::vector<Ref<Button>> shownCloses;

const bool staticsRegistered = OnAppRestart([] { shownCloses.clear(); });

}  // namespace

void HubBack::ClosesOnBack(Button& close) { close.gameObject().AddComponent<BackCloses>(); }

void BackCloses::OnEnable() {
  if (auto* button = gameObject().GetComponent<Button>()) shownCloses.emplace_back(*button);
}

void BackCloses::OnDisable() {
  Button* button = gameObject().GetComponent<Button>();
  std::erase_if(shownCloses, [button](const Ref<Button>& b) { return !b || b.get() == button; });
}

void HubBack::Update() {
  if (!Input::GetKeyDown(Key::Back)) return;
  std::erase_if(shownCloses, [](const Ref<Button>& b) { return !b; });
  if (!shownCloses.empty()) {
    // A panel busy with something that must finish (a turning wheel) has its close switched off.
    Button& close = *shownCloses.back();
    if (close.IsInteractable()) close.onClick.Invoke();
    return;
  }
  if (LeaveConfirm) LeaveConfirm->SetActive(true);
}

void HubBack::HideLeaveConfirm() {
  if (LeaveConfirm) LeaveConfirm->SetActive(false);
}

void HubBack::Leave() { Engine::Current().Quit(); }

}  // namespace core
