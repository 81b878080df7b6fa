#include "Backend.h"

#include "eng/Application.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

namespace {
// A plain pointer, so no exit-time destructor tears a window down: uninstall() does, on the way
// out of the run loop, while the display is still there.
Backend*& slot() {
    static Backend* backend = nullptr;
    return backend;
}

// The view of whichever back end is installed: its frame is the back end's.
class BackendView : public View {
public:
    BackendView(std::string title, Size frame) : View(std::move(title), frame) {}
};
}  // namespace

Backend* Backend::current() { return slot(); }

bool Backend::measureText(const std::string& utf8, const TextStyle& style, Size& size) {
    Texture* texture = renderText(utf8, style);
    if (!texture) return false;
    size = texture->getContentSize();
    return true;
}

void Backend::install(std::unique_ptr<Backend> backend) {
    uninstall();
    slot() = backend.release();
}

void Backend::uninstall() {
    Backend* old = slot();
    slot() = nullptr;
    delete old;
}

std::unique_ptr<View> View::create(const std::string& title) {
    Backend* backend = Backend::current();
    if (!backend) {
        log("view \"%s\": no back end installed; using the default frame", title.c_str());
        return std::make_unique<BackendView>(title, RunOptions{}.frameSize);
    }
    backend->setTitle(title);
    return std::make_unique<BackendView>(title, backend->frameSize());
}

}  // namespace eng
