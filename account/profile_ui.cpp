/*
 * Shows the wallet and the stored level in the profile, slides its two windows with coroutines and
 * sends cash-out requests. Showing or hiding a window stops its running slide before starting the
 * next, so one routine at a time moves it. While the withdraw window is open, Update follows the
 * typed address and offers the send button only when it is valid. WithdrawButFunc checks
 * everything again and starts SendRequest, which holds sending_ until the mail is accepted or
 * refused; the balance is cleared only after success.
 */
#include "account/profile_ui.h"

#include <filesystem>
#include <locale>
#include <regex>

#include "account/withdraw_request.h"
#include "account/withdrawal_mail.h"
#include "core/main_manager.h"
#include "platform/files/png.h"
#include "platform/render/palette.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/easing.h"
#include "platform/util/app_settings.h"
#include "platform/util/files.h"
#include "platform/util/format.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "rewards/level_up_window.h"

using namespace platform;

Ref<ProfileUi> ProfileUi::instance;

namespace {

const bool staticsRegistered = OnAppRestart([] { ProfileUi::instance = nullptr; });

constexpr float kSlideSpeed = 4;  // 1 / seconds of a slide

std::string Dollars(float value) { return "$" + FormatGeneral(value); }

const std::regex& EmailRegex() {
  // The classic locale keeps \w to ASCII letters, digits and the underscore on every device.
  static const std::regex pattern = [] {
    std::regex r;
    // The locale has to be set before the pattern: imbue discards a pattern already assigned, and
    // the regex would then match nothing.
    r.imbue(std::locale::classic());
    r.assign(ProfileUi::MatchEmailPattern, std::regex::ECMAScript);
    return r;
  }();
  return pattern;
}

}  // namespace

bool ProfileUi::IsEmail(std::string_view email) {
  if (email.empty()) return false;
  return std::regex_match(email.begin(), email.end(), EmailRegex());
}

void ProfileUi::Awake() {
  instance = Ref<ProfileUi>(*this);
  NeededLevelStars = LevelUpWindow::NeededLevelStars;
  std::string error;
  // The lambda keeps its own copy of the mail settings, so it outlives this local. Without usable
  // settings sendMail stays empty, which Update and WithdrawButFunc test.
  if (auto mail = WithdrawalMail::FromSettings(AppSettings::Current(), error))
    sendMail = [mail = *mail](const std::string& subject, const std::string& body) {
      return mail.Send(subject, body);
    };
}

void ProfileUi::OnDestroy() {
  // If another profile has woken since, instance points to that one and must not be cleared by
  // this one's end.
  if (instance.get() == this) instance = nullptr;
}

void ProfileUi::Start() {
  if (ProfileImgMultiplier)
    ProfileImgMultiplier->SetText(FormatGeneral(MainManager::CurLevelMult()) + "X");
  // With an error_code, exists gives false on a failed lookup instead of throwing, and the scene's
  // pictures stay.
  std::error_code error;
  if (std::filesystem::exists(files::DataDir().string() + kPictureFile, error))
    StartCoroutine(LoadProfilePic());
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
  MainManager::ProfilePic = picture;
}

void ProfileUi::Update() {
  if (!isWithdrawMenu || !WithdrawBut || !emailIF) return;
  bool valid = IsEmail(emailIF->text());
  // Compared first, so that the button is switched only when validity changes and not on every
  // frame.
  if (WithdrawBut->gameObject().activeSelf() != valid) WithdrawBut->gameObject().SetActive(valid);
  // Without this stop the lines below would put the normal caption back over "Sending…" while the
  // request is under way.
  if (sending_) return;
  SetSendCaption(sendMail ? kSendCaption : kNotConfiguredCaption);
  if (auto* face = WithdrawBut->GetComponent<Image>())
    face->SetColor(sendMail ? palette::Action : palette::Disabled);
}

void ProfileUi::UpdateProfileUi() {
  const float multiplier = MainManager::CurLevelMult();
  if (Name) Name->SetText(Prefs::GetString("PlayerName", "You"));
  if (Money) Money->SetText(Dollars(MainManager::Money()));
  std::string tickets = std::to_string(MainManager::Tickets());
  if (Tickets) Tickets->SetText(tickets);
  if (MoneyWithdrawWindow) MoneyWithdrawWindow->SetText(tickets);
  if (MultiplierText) MultiplierText->SetText("Multiplier " + FormatGeneral(multiplier) + "X");
  // A damaged store may hold any level; the clamped one keeps the table lookup in range.
  const int level = LevelUpWindow::CurrentLevel();
  const int stars = Prefs::GetInt("Stars", 0);
  // Levels count from 1 and the table from 0, so level 1 reads entry 0.
  const int needed = NeededLevelStars[level - 1];
  if (LevelText) LevelText->SetText("Level " + std::to_string(level));
  if (StarsText) StarsText->SetText(std::to_string(stars) + "/" + std::to_string(needed));
  // With 3 stars of 12 needed the label shows "3/12" and the slider is filled to 0.25.
  if (LevelSlider) LevelSlider->SetFillAmount(float(stars) / float(needed));
}

void ProfileUi::UpdateWithdrawWindow() {
  const float balance = MainManager::Money();
  if (WithdrawBalance) WithdrawBalance->SetText(Dollars(balance));
  if (EnterYourEmail) EnterYourEmail->SetActive(balance >= kMinimumWithdrawal);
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
  const float balance = MainManager::Money();
  // The button's visibility is not relied on: a request under way, a low balance or a bad address
  // ends the call here. A balance of exactly 10 passes.
  if (sending_ || balance < kMinimumWithdrawal || !emailIF || !IsEmail(emailIF->text())) return;
  if (!sendMail) {
    log::Warning("Withdraw request not sent: withdrawals are not configured (HUB_SMTP_HOST...)");
    return;
  }
  // A missing value goes into the mail as the word "null", so its line is still there and
  // withdraw_request::Parse finds the money text it requires.
  std::string playerEmail = Prefs::GetString("PlayerEmail", "null");
  std::string moneyText = Prefs::GetString(MainManager::kMoneyKey, "null");
  StartCoroutine(
      SendRequest(withdraw_request::Body(emailIF->text(), balance, playerEmail, moneyText)));
}

Routine ProfileUi::SendRequest(std::string body) {
  // Raised before the first wait, so a second press during that frame returns early in
  // WithdrawButFunc and cannot send the request twice.
  sending_ = true;
  SetSendCaption(kSendingCaption);
  if (WithdrawBut) WithdrawBut->SetInteractable(false);
  // The frame showing "Sending…" is drawn before the send blocks the loop.
  co_await NextFrame();
  auto failure = sendMail(withdraw_request::kSubject, body);
  sending_ = false;
  if (WithdrawBut) WithdrawBut->SetInteractable(true);
  SetSendCaption(kSendCaption);
  if (failure) {
    // The balance and the typed address stay, so the player can try again.
    log::Warning("Withdraw request not sent: " + *failure);
    co_return;
  }
  MainManager::SetMoney(0);
  UpdateWithdrawWindow();
  // An empty field is not a valid address, so the next Update hides the send button while the
  // window is open.
  if (emailIF) emailIF->SetText("");
  log::Info("Sent");
}

void ProfileUi::SetSendCaption(const char* caption) {
  if (!WithdrawBut) return;
  // Update calls this every frame, so the text is set only when it differs. A button without a
  // "Caption" child is left alone.
  if (auto* label = WithdrawBut->gameObject().FindChild("Caption"))
    if (auto* text = label->GetComponent<Text>(); text && text->text() != caption)
      text->SetText(caption);
}
