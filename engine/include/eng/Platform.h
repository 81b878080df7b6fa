#pragma once
#include <cstdint>
#include <string>

namespace eng {

enum class LanguageType { English, Chinese, Other };
// From the environment's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
LanguageType getCurrentLanguage();

// IOS is an iPhone; an iPad reports IPad.
enum class Platform { Linux, Windows, Mac, Android, IOS, IPad };
// The platform the program runs on: Linux here, unless a test has claimed another.
Platform getTargetPlatform();
// Tests: the answer getTargetPlatform gives from now on.
void setTargetPlatform(Platform platform);

// Uniform 32-bit random numbers (the game's arc4random). Seedable so tests repeat; thread-safe.
uint32_t arc4random();
void seedRandom(uint64_t seed);

struct Date { int year, month, day; };
Date currentDate();

// The folder the running program is in.
std::string executableDirectory();

// Shows a message to the player (desktop: a dialog; headless: the log).
void messageBox(const std::string& message, const std::string& title);

}  // namespace eng
