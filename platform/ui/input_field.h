#pragma once
// A one-line text field. A click focuses it (and asks for the on-screen keyboard); while focused
// typed text is appended, Backspace deletes, Paste inserts the clipboard's first line, Enter or
// Back or a press elsewhere ends the edit (onEndEdit; disabling the field ends it silently). The
// text shows in `textComponent` with a blinking caret, and `placeholder` shows while the text is
// empty.
#include <string>

#include "platform/ui/select_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/util/event.h"

namespace platform {

class InputField : public Selectable, public SelectHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // characters (not bytes); 0 = no limit
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (limited and filtered like typing); raises onValueChanged when it changes.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData& e) override;
  void OnSelect() override {}
  void OnDeselect() override { DeactivateInputField(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::string Accepted(const std::string& current, const std::string& typed) const;
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
