#pragma once
// The profile window (name, picture, tickets, balance, multiplier, level and stars) and the
// withdraw window, through which a player with at least $10 sends a cash-out request by e-mail:
// the balance becomes 0 only once the mail server has accepted the mail. One object lives in the
// hub; its two windows slide in and out.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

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
  // Matched against the whole typed address; \w is an ASCII letter, digit or underscore.
  static constexpr const char* MatchEmailPattern =
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";
  // The captions of WithdrawBut.
  static constexpr const char* kSendCaption = "Send request";
  static constexpr const char* kSendingCaption = "Sending…";
  static constexpr const char* kNotConfiguredCaption = "Withdrawals are not configured";

  // Sends the request mail (subject, body): nullopt once the server accepted it, else the reason.
  using MailSender =
      std::function<std::optional<std::string>(const std::string&, const std::string&)>;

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

  // Stars needed to leave each level.
  std::array<int, 30> NeededLevelStars{};
  // True while the withdraw window is shown.
  bool isWithdrawMenu = false;
  // How requests go out; set from the withdrawal mail settings when the object wakes, empty when
  // they are missing (the send button then says so).
  MailSender sendMail;

  // Bound to buttons: slide the windows in and out.
  void ShowProfileUi();
  void HideProfileUi();
  void ShowWithdrawUi();
  void HideWithdrawUi();
  // Bound to WithdrawBut: sends the request when the balance and the address allow it. The
  // button shows "Sending…" for a frame before the send blocks.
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
  platform::Routine SendRequest(std::string body);
  void SetSendCaption(const char* caption);

  platform::RoutineHandle menuSlide_{}, withdrawSlide_{};
  bool sending_ = false;
};
