#pragma once
// Sound effects (OGG files under the asset directory). Headless runs record what was played.
#include <deque>
#include <string>

namespace eng {

class Sound {
public:
    static Sound& get();
    // An id for the started effect, 0 when none started (headless, no device, unreadable file).
    // Pitch and pan are accepted for the game's calls; the desktop mixer plays at 1 and centred.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void preloadEffect(const std::string& file);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // The latest playEffect calls, in order (kept on both back ends; tests read it). Bounded, so
    // a long session neither grows it without end nor pays for reallocating it.
    const std::deque<std::string>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

private:
    Sound() = default;
    std::deque<std::string> journal_;
};

}  // namespace eng
