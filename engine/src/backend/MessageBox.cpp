/*
 * Shows the box without a parent window; a failure is only logged, so callers cannot detect it.
 */
#include "MessageBox.h"

#include <SDL.h>

#include "eng/Log.h"

namespace eng {

void showMessageBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        log("window: cannot show the message box: %s", SDL_GetError());
}

}  // namespace eng
