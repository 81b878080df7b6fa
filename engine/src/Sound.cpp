/*
 * Forwards sound requests to the installed back end, and journals the name of each effect asked
 * for even when there is no back end to play it.
 */
#include "eng/Sound.h"

#include "backend/Backend.h"
#include "eng/Headless.h"

namespace eng {

Sound& Sound::get() {
    static Sound sound;
    return sound;
}

unsigned Sound::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    journal_.push_back(file);
    // The oldest name goes once there are more than 10000, which bounds the journal in a long run.
    if (journal_.size() > 10000) journal_.pop_front();
    Backend* backend = Backend::current();
    if (!backend || !backend->playSound(fullPathForFilename(file), loop, gain)) return 0;
    // Ids start at 1, because 0 tells the caller that nothing started.
    static unsigned nextId = 0;
    return ++nextId;
}

void Sound::preloadEffect(const std::string& file) {
    if (Backend* backend = Backend::current()) backend->preloadSound(fullPathForFilename(file));
}

void Sound::pauseAllEffects() {
    if (Backend* backend = Backend::current()) backend->pauseAllSounds();
}

void Sound::resumeAllEffects() {
    if (Backend* backend = Backend::current()) backend->resumeAllSounds();
}

void Sound::stopAllEffects() {
    if (Backend* backend = Backend::current()) backend->stopAllSounds();
}

}  // namespace eng
