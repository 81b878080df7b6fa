/*
 * Answers small questions for the engine: the user's language from the environment, the local
 * date, the program's folder and random numbers; messages are passed to the log and the backend.
 * All random numbers come from one generator, and both drawing and seeding lock its mutex, so
 * threads share a single sequence. The target platform is a lone atomic value, Linux until set.
 */
#include "eng/Platform.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <string>

#include "backend/Backend.h"
#include "eng/Log.h"

namespace eng {

LanguageType getCurrentLanguage() {
    // The first variable that is set decides, like the C library's own lookup.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: with LC_ALL empty and only LANG=zh_CN.UTF-8 besides,
        // the answer is Chinese.
        if (!value || !*value) continue;
        const std::string v(value);
        if (v.rfind("zh", 0) == 0) return LanguageType::Chinese;
        if (v.rfind("en", 0) == 0 || v == "C" || v.rfind("C.", 0) == 0 || v == "POSIX") return LanguageType::English;
        return LanguageType::Other;
    }
    return LanguageType::English;
}

namespace {
std::atomic<Platform> targetPlatform{Platform::Linux};
}  // namespace

Platform getTargetPlatform() { return targetPlatform.load(); }

void setTargetPlatform(Platform platform) { targetPlatform.store(platform); }

namespace {

// xoshiro256**: small, fast and of good statistical quality; seeded through splitmix64.
class Xoshiro {
public:
    Xoshiro() { seed(std::random_device{}() | (uint64_t{std::random_device{}()} << 32)); }
    void seed(uint64_t s) {
        // Each word mixes a different s by a one-to-one function, so at most one of the four is 0,
        // even for seed 0. An all-zero state would make next() return 0 for ever.
        for (auto& word : state_) {
            s += 0x9E3779B97F4A7C15ull;
            uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    uint64_t next() {
        const uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

private:
    // k must be 1 to 63: a shift by 64 is undefined.
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t state_[4]{};
};

struct Random {
    std::mutex mutex;
    Xoshiro generator;
};

Random& random() {
    static Random r;
    return r;
}

}  // namespace

uint32_t arc4random() {
    Random& r = random();
    std::lock_guard<std::mutex> lock(r.mutex);
    return static_cast<uint32_t>(r.generator.next() >> 32);
}

void seedRandom(uint64_t seed) {
    Random& r = random();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.generator.seed(seed);
}

Date currentDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string executableDirectory() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    const std::string path = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    const auto slash = path.rfind('/');
    // Without a slash, as when the link cannot be read and path is empty, the current folder
    // stands in.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

void messageBox(const std::string& message, const std::string& title) {
    // Logged first, so the message is kept even where there is no backend to show it.
    log("messageBox [%s] %s", title.c_str(), message.c_str());
    if (Backend* backend = Backend::current()) backend->showMessage(title, message);
}

}  // namespace eng
