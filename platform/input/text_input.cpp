/*
 * Switches SDL's text events on and off; InputSystem collects them as typed text.
 */
#include "platform/input/text_input.h"

#include <SDL.h>

namespace platform::TextInput {

void Start() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Stop() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace platform::TextInput
