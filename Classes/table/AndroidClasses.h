#pragma once

// The Android classes the game looks static methods up in, every one of signature "()V". The
// class that credits coin purchases, com/quelmarsh/tarnhollow/AppActivity, calls into the game
// instead: its native method's exported name spells it (shell/NativeEntry.h).
namespace android {

// "RecordGame" and "showAd", called after every hand.
inline constexpr const char* kGameActivity = "com/orvelkin/mahjong/AppActivity";
// "showAd" of the advert helper, which no path calls (GameDesk::loadAndroidAd).
inline constexpr const char* kAdHelper = "com/orvelkin/mahjong/ShowAdHelper";
// "showInterstitialStatic" and "closeInterstitial" of the advert bridge.
inline constexpr const char* kAdvertActivity = "com/quelmarsh/veskaroon/AppActivity";

}  // namespace android
