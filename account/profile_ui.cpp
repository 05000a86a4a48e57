#include "account/profile_ui.h"

#include <filesystem>

#include "account/withdraw_relay.h"
#include "account/withdrawal_mail.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/render/palette.h"
#include "platform/scene/time.h"
#include "platform/services/smtp_client.h"
#include "platform/store/prefs.h"
#include "platform/tween/easing.h"
#include "platform/util/app_settings.h"
#include "platform/util/files.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

namespace account {

using namespace platform;

Ref<ProfileUi> ProfileUi::instance;

namespace {

// True while a request is out; shared by profile objects, as a send outlives its scene.
bool requestOut = false;

const bool staticsRegistered = OnAppRestart([] {
  ProfileUi::instance = nullptr;
  requestOut = false;
});

constexpr float kSlideSpeed = 4;  // 1 / seconds of a slide

std::string Dollars(float value) { return "$" + FormatGeneral(value); }

// The relay when it is configured, else the mail where mail can be sent, else none. Bad settings
// stopped the start.
WithdrawSender SenderFromSettings(const AppSettings& settings) {
  if (auto relay = WithdrawRelay::FromSettings(settings); relay && *relay)
    return [relay = **relay](const PendingWithdraw& request, const std::string& playerEmail,
                            std::function<void(WithdrawOutcome)> done) {
      relay.Send(request, playerEmail, std::move(done));
    };
  if (auto mail = WithdrawalMail::FromSettings(settings); mail && *mail && SmtpClient::Available())
    return [mail = **mail](const PendingWithdraw& request, const std::string& playerEmail,
                          std::function<void(WithdrawOutcome)> done) {
      mail.Send(request, playerEmail, std::move(done));
    };
  return {};
}

}  // namespace

bool ProfileUi::IsEmail(std::string_view email) { return email_address::IsValid(email); }

void ProfileUi::Awake() {
  instance = Ref<ProfileUi>(*this);
  NeededLevelStars = rewards::LevelUpWindow::NeededLevelStars;
  sendRequest = SenderFromSettings(AppSettings::Current());
}

void ProfileUi::OnDestroy() {
  // If another profile has woken since, instance points to that one and must not be cleared by
  // this one's end.
  if (instance.get() == this) instance = nullptr;
}

void ProfileUi::Start() {
  if (ProfileImgMultiplier)
    ProfileImgMultiplier->SetText(FormatGeneral(core::MainManager::CurLevelMult()) + "X");
  std::error_code error;
  if (std::filesystem::exists(files::DataDir().string() + kPictureFile, error))
    StartCoroutine(LoadProfilePic());
  // A request left pending by a failed send or a kill goes out again with its id.
  if (sendRequest)
    if (auto pending = PendingWithdraw::Load()) Send(*pending);
}

Routine ProfileUi::LoadProfilePic() {
  log::Info("ImageExists");
  // A file that is not a readable PNG of a sane size is warned about once and leaves the
  // scene's pictures.
  PictureRef picture = Png::Load(files::DataDir().string() + kPictureFile);
  if (!picture) co_return;
  picture->pixelsPerUnit = 100;
  picture->pivot = {0.5f, 0.5f};
  for (auto* view : {&TopUiProfileImg, &ProfileImg})
    if (*view) (*view)->sprite = picture;
  core::MainManager::ProfilePic = picture;
}

void ProfileUi::Update() {
  if (!isWithdrawMenu || !WithdrawBut || !emailIF) return;
  // Checked when the text changes, not every frame.
  if (emailIF->text() != checkedText_) {
    checkedText_ = emailIF->text();
    checkedValid_ = IsEmail(checkedText_);
  }
  if (WithdrawBut->gameObject().activeSelf() != checkedValid_)
    WithdrawBut->gameObject().SetActive(checkedValid_);
  WithdrawBut->SetInteractable(!requestOut);
  SetSendCaption(requestOut ? kSendingCaption : sendRequest ? kSendCaption : kNotConfiguredCaption);
  if (auto* face = WithdrawBut->GetComponent<Image>())
    face->SetColor(sendRequest ? palette::Action : palette::Disabled);
}

void ProfileUi::UpdateProfileUi() {
  const float multiplier = core::MainManager::CurLevelMult();
  if (Name) Name->SetText(Prefs::GetString("PlayerName", "You"));
  if (Money) Money->SetText(Dollars(core::MainManager::Money()));
  std::string tickets = std::to_string(core::MainManager::Tickets());
  if (Tickets) Tickets->SetText(tickets);
  if (MoneyWithdrawWindow) MoneyWithdrawWindow->SetText(tickets);
  if (MultiplierText) MultiplierText->SetText("Multiplier " + FormatGeneral(multiplier) + "X");
  // A damaged store may hold any level; the clamped one keeps the table lookup in range.
  const int level = rewards::LevelUpWindow::CurrentLevel();
  const int stars = Prefs::GetInt("Stars", 0);
  const int needed = NeededLevelStars[level - 1];
  if (LevelText) LevelText->SetText("Level " + std::to_string(level));
  if (StarsText) StarsText->SetText(std::to_string(stars) + "/" + std::to_string(needed));
  if (LevelSlider) LevelSlider->SetFillAmount(float(stars) / float(needed));
}

void ProfileUi::UpdateWithdrawWindow() {
  const float balance = core::MainManager::Money();
  if (WithdrawBalance) WithdrawBalance->SetText(Dollars(balance));
  if (EnterYourEmail) EnterYourEmail->SetActive(balance >= kMinimumWithdrawal);
  // A pending request goes out to the address it was made for.
  if (auto pending = PendingWithdraw::Load(); pending && emailIF && emailIF->text().empty())
    emailIF->SetText(pending->address);
}

Routine ProfileUi::MoveMenu(float ToY) {
  UpdateProfileUi();
  co_await Slide(ProfileUiRt, false, ToY, kShownY);
}

Routine ProfileUi::MoveWithdrawMenu(float ToX) { co_await Slide(WithdrawUiRt, true, ToX, kShownX); }

Routine ProfileUi::Slide(Ref<RectTransform> window, bool alongX, float to, float shown) {
  if (!window) co_return;
  auto place = [&](float at) { window->anchoredPosition = alongX ? Vec2{at, 0} : Vec2{0, at}; };
  // Starts from the present place, so a window turned back in mid-slide does not jump.
  const float from = alongX ? window->anchoredPosition.x : window->anchoredPosition.y;
  float t = 0;
  for (;;) {
    // The window may have been destroyed while the routine waited for the next frame, so the Ref
    // is tested on every pass.
    if (!window) co_return;
    // With frames of 0.1 seconds t goes 0.4, 0.8, 1.2; the pass after that lands here and puts the
    // window exactly on its target.
    if (t >= 1) {
      place(to);
      break;
    }
    // t is not clamped: the last moving frame may pass the target before it is set on it.
    t += kSlideSpeed * Time::deltaTime();
    place(Easing::EaseInOutQuad(from, to, t));
    co_await NextFrame();
  }
  // Out of view the window sleeps, so nothing of it can be reached under the banner.
  if (to != shown) window->gameObject().SetActive(false);
}

void ProfileUi::ShowProfileUi() {
  if (ProfileUiRt) ProfileUiRt->gameObject().SetActive(true);
  // A hiding slide left running would pull against the new one and put the window to sleep when it
  // ended. The window is woken first because that earlier slide may have done so already.
  StopCoroutine(menuSlide_);
  menuSlide_ = StartCoroutine(MoveMenu(kShownY));
}

void ProfileUi::HideProfileUi() {
  StopCoroutine(menuSlide_);
  menuSlide_ = StartCoroutine(MoveMenu(kHiddenY));
}

void ProfileUi::ShowWithdrawUi() {
  isWithdrawMenu = true;
  if (WithdrawUiRt) WithdrawUiRt->gameObject().SetActive(true);
  StopCoroutine(withdrawSlide_);
  withdrawSlide_ = StartCoroutine(MoveWithdrawMenu(kShownX));
  UpdateWithdrawWindow();
}

void ProfileUi::HideWithdrawUi() {
  isWithdrawMenu = false;
  StopCoroutine(withdrawSlide_);
  withdrawSlide_ = StartCoroutine(MoveWithdrawMenu(kHiddenX));
  UpdateWithdrawWindow();
}

void ProfileUi::WithdrawButFunc() {
  if (requestOut) return;
  auto pending = PendingWithdraw::Load();
  if (!pending &&
      (core::MainManager::Money() < kMinimumWithdrawal || !emailIF || !IsEmail(emailIF->text())))
    return;
  if (!sendRequest) {
    log::Warning(
        "Withdraw request not sent: withdrawals are not configured (HUB_PAYOUT_RELAY or "
        "HUB_SMTP_HOST...)");
    return;
  }
  if (!pending) pending = PendingWithdraw::Begin(emailIF->text());
  if (!pending) {
    log::Warning("Withdraw request not sent: the system's random source failed");
    return;
  }
  Send(*pending);
}

void ProfileUi::Send(const PendingWithdraw& request) {
  if (requestOut) return;
  requestOut = true;
  StopCoroutine(retry_);
  SetSendCaption(kSendingCaption);
  if (WithdrawStatus) WithdrawStatus->SetText("");
  sendRequest(request, Prefs::GetString("PlayerEmail", "null"),
              [request](WithdrawOutcome outcome) { Settle(request, outcome); });
}

void ProfileUi::Settle(const PendingWithdraw& request, const WithdrawOutcome& outcome) {
  requestOut = false;
  // The store is settled whether or not the window still lives; only the request sent.
  auto stored = PendingWithdraw::Load();
  const bool current = stored && stored->id == request.id;
  switch (outcome.kind) {
    case WithdrawOutcome::Kind::Accepted:
      if (current) request.Accept();
      log::Info("Sent");
      break;
    case WithdrawOutcome::Kind::Refused:
      if (current) PendingWithdraw::Clear();
      log::Warning("Withdraw request refused: " + outcome.reason);
      break;
    case WithdrawOutcome::Kind::Failed:
      log::Warning("Withdraw request not sent: " + outcome.reason);
      break;
  }
  if (instance) instance->ShowOutcome(outcome);
}

void ProfileUi::ShowOutcome(const WithdrawOutcome& outcome) {
  SetSendCaption(kSendCaption);
  std::string status;
  switch (outcome.kind) {
    case WithdrawOutcome::Kind::Accepted:
      status = kSentStatus;
      if (emailIF) emailIF->SetText("");
      break;
    case WithdrawOutcome::Kind::Refused:
      status = kRefusedStatus + outcome.reason;
      break;
    case WithdrawOutcome::Kind::Failed:
      // The balance and the typed address stay; the same request goes out again.
      status = kRetryStatus;
      retry_ = StartCoroutine(RetryLater());
      break;
  }
  if (WithdrawStatus) WithdrawStatus->SetText(status);
  UpdateWithdrawWindow();
}

Routine ProfileUi::RetryLater() {
  co_await WaitRealSeconds(kRetrySeconds);
  if (auto pending = PendingWithdraw::Load()) Send(*pending);
}

void ProfileUi::SetSendCaption(const char* caption) {
  if (!WithdrawBut) return;
  // Update calls this every frame, so the text is set only when it differs. A button without a
  // "Caption" child is left alone.
  if (auto* label = WithdrawBut->gameObject().FindChild("Caption"))
    if (auto* text = label->GetComponent<Text>(); text && text->text() != caption)
      text->SetText(caption);
}

}  // namespace account
