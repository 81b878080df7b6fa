#include "shell/NativeEntry.h"

#include "eng/Engine.h"

void creditPurchasedCoins(int coins) {
    auto& settings = eng::Settings::get();
    const int balance = settings.getIntegerForKey("score_0", 10000) + coins;
    settings.setIntegerForKey("score_0", balance);
    if (settings.getBoolForKey("is_sound_on", true)) {
        eng::Sound::get().playEffect("ogg/dropCoin.ogg", false, 1.0f, 0.0f, 1.0f);
    }
    // The start menu's coin counter shows the new balance once the start menu exists.
}

// The Android side may call this on any thread: only the copied amount crosses over.
extern "C" JNIEXPORT void JNICALL Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(JNIEnv* /*env*/,
                                                                                        jobject /*activity*/,
                                                                                        jint coins) {
    const int amount = coins;
    eng::Director::get().performInMainThread([amount] { creditPurchasedCoins(amount); });
}
