#pragma once
// Asks the system for text entry (shows the on-screen keyboard on phones) while a field is
// focused. Does nothing without a window.

namespace platform::TextInput {

void Start();
void Stop();

}  // namespace platform::TextInput
