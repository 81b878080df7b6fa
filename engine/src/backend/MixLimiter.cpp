#include "MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace eng {

MixLimiter::MixLimiter(int rate, int channels)
    : channels_(size_t(std::max(channels, 1))),
      lookAhead_(size_t(std::max(1L, std::lround(kLookAheadSeconds * rate)))),
      holdFrames_(int(std::lround(kHoldSeconds * rate))),
      releasePerFrame_(std::exp(1.0 / (kReleaseSeconds * rate))),
      delayed_(lookAhead_ * channels_, 0),
      needed_(lookAhead_ + 1, 1.0),
      held_(lookAhead_ + 1, 1.0) {}

void MixLimiter::process(int16_t* samples, size_t count) {
    for (int16_t* frame = samples; frame + channels_ <= samples + count; frame += channels_, ++frame_) {
        // One gain for all channels, so that the sound stays where it stands between them.
        int peak = 0;
        for (size_t c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(int(frame[c])));
        const double level = double(peak) * kHeadroom;
        needed_[frame_ % needed_.size()] = level > kCeiling ? kCeiling / level : 1.0;
        // The frame goes in; the one a look-ahead older comes out.
        std::swap_ranges(frame, frame + channels_, &delayed_[(frame_ % lookAhead_) * channels_]);

        // The lowest gain needed from the outgoing frame to the newest. Each frame's gain is the
        // average over the look-ahead before it, so it slides down to a peak's need by the peak.
        const double needed = *std::min_element(needed_.begin(), needed_.end());
        if (needed < gain_) {
            gain_ = needed;
            holdLeft_ = holdFrames_;
        } else if (holdLeft_ > 0) {
            --holdLeft_;
        } else {
            gain_ = std::min(needed, gain_ * releasePerFrame_);
        }
        held_[frame_ % held_.size()] = gain_;
        const double gain = std::accumulate(held_.begin(), held_.end(), 0.0) / double(held_.size());
        if (gain == 1.0) {
            for (size_t c = 0; c < channels_; ++c) frame[c] = int16_t(frame[c] * kHeadroom);
        } else {
            for (size_t c = 0; c < channels_; ++c) frame[c] = int16_t(std::lrint(frame[c] * kHeadroom * gain));
        }
    }
}

}  // namespace eng
