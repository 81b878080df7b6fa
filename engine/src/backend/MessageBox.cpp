#include "MessageBox.h"

#include <SDL.h>

#include "eng/Log.h"

namespace eng {

bool showMessageBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0) return true;
    log("window: cannot show the message box: %s", SDL_GetError());
    return false;
}

}  // namespace eng
