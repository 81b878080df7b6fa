// The desktop's real audio path, recorded: the window back end plays the game's own sounds in the
// order and overlap a deal and a hand play them, through SDL_mixer and SDL's disk audio driver,
// which writes the device's output (16-bit stereo at 44.1 kHz) to a file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "GameSounds.h"
#include "backend/MixLimiter.h"
#include "backend/SdlBackend.h"

using gamesounds::dbfs;
using gamesounds::decode;
using gamesounds::kRate;
using gamesounds::rmsDb;

namespace {

struct Cue {
    double at;  // seconds from the room's choice
    std::vector<const char*> sounds;
};

// What the table plays, from the start sounds on: the deal's sixteen steps that move tiles, 0.4 s
// apart (four seats' tiles landing at once, then the dealer's two, then one at a time), a flower's
// replacement called alone, a computer discard (its name, the clack 0.28 s in), the human's discard (the raised
// tile, its name, the clack 0.3 s later), a claim called over a clack and the winner's call over
// the win music.
std::vector<Cue> aDealAndAHand() {
    std::vector<Cue> cues{{0, {"GAME_START", "dice"}}};
    double at = 1.733;
    for (int step = 0; step < 12; ++step, at += 0.4) cues.push_back({at, {"send", "send", "send", "send"}});
    cues.push_back({at, {"send", "send"}});
    for (int step = 0; step < 3; ++step) cues.push_back({at += 0.4, {"send"}});
    cues.insert(cues.end(), {{8.5, {"buhua"}},
                             {9.5, {"1wan"}},
                             {9.783, {"send"}},
                             {10.6, {"select", "g_zhong", "select"}},
                             {10.9, {"send"}},
                             {11.6, {"peng", "send"}},
                             {12.4, {"hu", "win"}}});
    return cues;
}
constexpr double kLength = 14.3;  // the win music is over

// The recording's length so far: the device's own clock.
double recordedSeconds(const std::string& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : double(bytes) / (2 * sizeof(int16_t) * kRate);
}

// In a child process, which SDL's audio and video start and end in. 2: no back end opened; 3: a
// sound did not play; 4: the recording stopped growing.
int recordTheTable(const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // A 23 ms buffer every 5 ms: the table's time runs four times as fast as the clock's.
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<eng::SdlBackend> backend = eng::SdlBackend::open(eng::Size(64, 64), "mix", eng::ViewAttributes{});
    if (!backend) return 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const auto waitFor = [&](double at) {
        while (recordedSeconds(file) < at) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    };
    for (const Cue& cue : aDealAndAHand()) {
        if (!waitFor(cue.at)) return 4;
        for (const char* sound : cue.sounds)
            if (!backend->playSound(std::string(TEST_ASSET_DIR) + "/ogg/" + sound + ".ogg", false, 1.0f)) return 3;
    }
    return waitFor(kLength) ? 0 : 4;
}

// Where the sound plays alone in the left channel, as the mixer holds it (within the rounding of
// the channels' headroom): the start of each stretch of the recording that matches it, looked for
// a few frames about each onset after a silence.
std::vector<size_t> whereAlone(const std::vector<int16_t>& recording, const std::vector<int16_t>& sound) {
    const auto audible = [](int16_t s) { return std::abs(int(s)) > 1000; };
    const size_t onset = size_t(std::find_if(sound.begin(), sound.end(), audible) - sound.begin());
    const size_t frames = recording.size() / 2;
    const auto matches = [&](size_t start) {
        for (size_t i = 0; i < sound.size(); ++i)
            if (std::abs(recording[2 * (start + i)] - sound[i]) >= eng::MixLimiter::kHeadroom) return false;
        return true;
    };
    std::vector<size_t> found;
    size_t quiet = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        if (!audible(recording[2 * frame])) {
            ++quiet;
            continue;
        }
        const bool afterSilence = quiet > size_t(kRate / 20);
        quiet = 0;
        if (!afterSilence) continue;
        const size_t guess = frame > onset ? frame - onset : 0;
        for (size_t start = guess > 2 ? guess - 2 : 0; start <= guess + 2; ++start)
            if (start + sound.size() <= frames && matches(start)) {
                found.push_back(start);
                break;
            }
    }
    return found;
}

TEST(MixRecording, ADealAndAHandThroughTheAudioDeviceNeverReachFullScale) {
    // Kept for a person to listen to: sox -t raw -r 44100 -e signed -b 16 -c 2 table_mix.raw -d
    const std::string file = std::string(TEST_OUTPUT_DIR) + "/backend/table_mix.raw";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(recordTheTable(file));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see recordTheTable";

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> recording(bytes.size() / sizeof(int16_t));
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(recording.size() * sizeof(int16_t)),
              reinterpret_cast<char*>(recording.data()));
    ASSERT_GT(recording.size(), size_t(2 * kRate * kLength)) << "the recording is cut short";

    int peak = 0;
    size_t atFullScale = 0;
    for (int16_t s : recording) {
        peak = std::max(peak, std::abs(int(s)));
        atFullScale += s >= 32767 || s <= -32768;
    }
    EXPECT_EQ(atFullScale, 0u) << "the mix peaks at " << dbfs(peak) << " dBFS";

    // A clack of the last deal steps and a flower's call, alone: as loud as their files.
    for (const char* name : {"send", "buhua"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> sound = decode(std::string("ogg/") + name + ".ogg");
        ASSERT_FALSE(sound.empty());
        const std::vector<size_t> found = whereAlone(recording, sound);
        ASSERT_FALSE(found.empty()) << "nowhere alone, as the mixer holds it";
        for (size_t start : found)
            EXPECT_NEAR(rmsDb(recording.data() + 2 * start, 2 * sound.size(), 2), rmsDb(sound), 0.01);
    }
}

}  // namespace
