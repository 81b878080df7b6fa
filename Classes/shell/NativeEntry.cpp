#include "shell/NativeEntry.h"

#include "eng/Engine.h"
#include "shell/GameApp.h"
#include "table/SeatCoins.h"
#include "table/StoredSum.h"

void androidAppInit(JNIEnv* /*env*/) {
    eng::androidLog(eng::AndroidLogPriority::Debug, "main", "androidAppInit");
    new GameApp();  // owned by no one: it lives as long as the process
}

void creditPurchasedCoins(int coins) {
    if (coins <= 0) {
        eng::log("购买金币数无效：%d，未入账", coins);
        return;
    }
    const int balance = StoredSum::add(seatCoins(0), coins, "金币");
    storeSeatCoins(0, balance);
    eng::log("购买金币：%d，余额：%d", coins, balance);
    GameApp::playEffect("ogg/dropCoin.ogg");
    // Without a start menu yet, its counter reads the stored balance when it is built.
    if (GameApp* app = GameApp::getInstance()) app->showCoins(balance);
}

// The Android side may call this on any thread: only the copied amount crosses over.
extern "C" JNIEXPORT void JNICALL Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(JNIEnv* /*env*/,
                                                                                        jobject /*activity*/,
                                                                                        jint coins) {
    const int amount = coins;
    eng::Director::get().performInMainThread([amount] { creditPurchasedCoins(amount); });
}
