/*
 * Holds one line of text and edits it at its end while focused. Activation sets focused_, starts
 * text input and makes this the selected widget; Update then reads the keys each frame until
 * DeactivateInputField undoes that and reports the end. Text from code, keyboard and clipboard
 * passes through Accepted, and Refresh copies the result to the visible labels.
 */
#include "platform/ui/input_field.h"

#include <cctype>
#include <cmath>

#include "platform/input/clipboard.h"
#include "platform/input/input.h"
#include "platform/input/text_input.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {
// UTF-8 bytes after a character's first look like 10xxxxxx, so counting the others counts
// characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

void PopChar(std::string& s) {
  while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

// Filters onto a copy of the current text, so the sign and point rules see what is already there:
// in an empty decimal field "-1.5.2" becomes "-1.52".
std::string InputField::Accepted(const std::string& current, const std::string& typed) const {
  std::string out = current;
  for (size_t i = 0; i < typed.size(); ++i) {
    unsigned char c = typed[i];
    if (c == '\n' || c == '\r') break;  // one line only: a pasted paragraph keeps its first line
    if (c < 0x20) continue;
    if (contentType != ContentType::Standard) {
      bool ok = std::isdigit(c) || (c == '-' && out.empty()) ||
                (contentType == ContentType::DecimalNumber && c == '.' &&
                 out.find('.') == std::string::npos);
      if (!ok) continue;
    }
    // Checked only at a character's first byte, so one that has begun always gets its remaining
    // bytes.
    if (characterLimit > 0 && !IsContinuation(c) && CharCount(out) >= size_t(characterLimit)) break;
    out += char(c);
  }
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& t) {
  text_ = Accepted("", t);
  Refresh();
}

void InputField::SetText(const std::string& t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  // Compares the filtered text: setting "12a" on an integer field that holds "12" raises nothing.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Start() {
  if (Text* t = textComponent.get()) t->richText = false;
  Refresh();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  TextInput::Start();
  Engine::Current().Get<EventSystem>().SetSelected(this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection changes: if that leads back here through OnDeselect, the guard
  // above returns and onEndEdit is raised once.
  focused_ = false;
  TextInput::Stop();
  auto& events = Engine::Current().Get<EventSystem>();
  if (events.selected() == this) events.SetSelected(nullptr);
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Quietly: the field is going away (or out of sight), so nobody is told the edit ended.
  if (!focused_) return;
  focused_ = false;
  TextInput::Stop();
  Refresh();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) return DeactivateInputField();
  std::string next = text_;
  // Backspace comes first, so it removes old text and not what was typed in the same frame. All
  // edits of a frame share one onValueChanged.
  if (Input::GetKeyDown(Key::Backspace)) PopChar(next);
  next = Accepted(next, Input::inputString());
  if (Input::GetKeyDown(Key::Paste)) next = Accepted(next, Clipboard::text());
  if (next != text_) {
    text_ = next;
    onValueChanged.Invoke(text_);
  }
  // Ends only after this frame's text is stored, so onEndEdit receives it.
  if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Back)) return DeactivateInputField();
  // Needed each frame even without a change, for the caret to blink.
  Refresh();
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) {
    t->SetText(text_);
    // Blinks about twice a second on real time, so it blinks while the game is paused too.
    t->SetCaretVisible(focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.55f);
  }
  if (Text* p = placeholder.get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace platform
