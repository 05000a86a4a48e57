#pragma once
// The profile window (name, picture, tickets, balance, multiplier, level and stars) and the
// withdraw window, through which a player with at least $10 sends a cash-out request, to the
// payout relay or by e-mail. The request is stored as pending before it goes out and resent with
// the same id until it is accepted (then its balance leaves the wallet) or refused; the send runs
// off the frame loop. One object lives in the hub; its two windows slide in and out.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account/email_address.h"
#include "account/pending_withdraw.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace account {

class ProfileUi : public platform::Behaviour {
 public:
  // The hub's profile, set when it is created.
  static platform::Ref<ProfileUi> instance;

  // Anchored y of the profile window in view and out of view, and x of the withdraw window.
  static constexpr float kShownY = 0;
  static constexpr float kHiddenY = -1700;
  static constexpr float kShownX = 0;
  static constexpr float kHiddenX = 1380;
  // The smallest balance that can be withdrawn, in dollars.
  static constexpr float kMinimumWithdrawal = 10;
  // The profile picture, in the data folder.
  static constexpr const char* kPictureFile = "/ProfilePic.png";
  // Matched against the whole typed address (see email_address::IsValid).
  static constexpr const char* MatchEmailPattern = email_address::kPattern;
  // The captions of WithdrawBut.
  static constexpr const char* kSendCaption = "Send request";
  static constexpr const char* kSendingCaption = "Sending…";
  static constexpr const char* kNotConfiguredCaption = "Withdrawals are not configured";
  // WithdrawStatus after a send; a refusal is followed by the relay's reason.
  static constexpr const char* kSentStatus = "Request sent. Your payout is on its way.";
  static constexpr const char* kRetryStatus = "Not sent yet. We will try again shortly.";
  static constexpr const char* kRefusedStatus = "Request refused: ";
  // Real seconds before a failed send is tried again while the app runs.
  static constexpr float kRetrySeconds = 30;

  // Layout values.
  platform::Ref<platform::Image> TopUiProfileImg;  // the player's picture on the hub's tile
  platform::Ref<platform::Text> ProfileImgMultiplier;
  platform::Ref<platform::Image> ProfileImg;
  platform::Ref<platform::RectTransform> ProfileUiRt;
  platform::Ref<platform::RectTransform> WithdrawUiRt;
  platform::Ref<platform::Text> Name, Tickets, Money, MoneyWithdrawWindow, MultiplierText,
      LevelText, StarsText;
  platform::Ref<platform::Image> LevelSlider;  // filled picture: stars towards the next level
  platform::Ref<platform::Text> WithdrawBalance;
  platform::Ref<platform::Button> WithdrawBut;  // its caption is its child "Caption"
  platform::Ref<platform::GameObject> EnterYourEmail;
  platform::Ref<platform::InputField> emailIF;
  platform::Ref<platform::Text> WithdrawStatus;  // what became of the last send

  // Stars needed to leave each level.
  std::array<int, 30> NeededLevelStars{};
  // True while the withdraw window is shown.
  bool isWithdrawMenu = false;
  // How requests go out; set when the object wakes from the relay settings, else the mail
  // settings, empty when neither is set (the send button then says so).
  WithdrawSender sendRequest;

  // Bound to buttons: slide the windows in and out.
  void ShowProfileUi();
  void HideProfileUi();
  void ShowWithdrawUi();
  void HideWithdrawUi();
  // Bound to WithdrawBut: sends the pending request again, or stores and sends a new one when
  // the balance and the address allow it. The button shows "Sending…" until the outcome.
  void WithdrawButFunc();
  // Rewrites the profile's labels and the stars slider from the wallet and the stored level.
  void UpdateProfileUi();
  // Rewrites the withdraw window's balance and shows the address entry from a balance of 10.
  void UpdateWithdrawWindow();
  // The slides, a quarter of a second each, with in-out quadratic easing.
  platform::Routine MoveMenu(float ToY);
  platform::Routine MoveWithdrawMenu(float ToX);

  // Whether `email` is a whole address by MatchEmailPattern; false for no text.
  static bool IsEmail(std::string_view email);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine LoadProfilePic();
  // Moves `window` along x (or y) to `to` with the slide's easing; it sleeps unless `to` is
  // `shown`.
  platform::Routine Slide(platform::Ref<platform::RectTransform> window, bool alongX, float to,
                          float shown);
  // Sends `request` unless a send is in flight; its outcome comes back to Settle.
  void Send(const PendingWithdraw& request);
  // Applies an outcome to the store (whichever profile object lives by then) and the window.
  static void Settle(const PendingWithdraw& request, const WithdrawOutcome& outcome);
  void ShowOutcome(const WithdrawOutcome& outcome);
  platform::Routine RetryLater();
  void SetSendCaption(const char* caption);

  platform::RoutineHandle menuSlide_{}, withdrawSlide_{}, retry_{};
  std::string checkedText_;  // the typed text last checked, and whether it was an address
  bool checkedValid_ = false;
};

}  // namespace account
