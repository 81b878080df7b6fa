#pragma once
#include "eng/Engine.h"

// The "language" setting.
enum LanguageCode { LANGUAGE_EN = 0, LANGUAGE_ZHT = 1, LANGUAGE_ZH = 2 };

// The stored value as it is, which may lie outside 0 to 2.
inline int storedLanguage() { return eng::Settings::get().getIntegerForKey("language", LANGUAGE_EN); }

// Simplified or traditional Chinese: the layouts and pictures both forms share.
inline bool isChinese(int language) { return language == LANGUAGE_ZH || language == LANGUAGE_ZHT; }

// The simplified, traditional or English form; every value but 1 and 2 reads as English.
inline const char* byLanguage(int language, const char* zh, const char* zht, const char* en) {
    return language == LANGUAGE_ZH ? zh : language == LANGUAGE_ZHT ? zht : en;
}
