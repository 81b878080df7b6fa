#include "shell/NativeEntry.h"

#include <climits>

#include "eng/Engine.h"
#include "shell/GameApp.h"
#include "table/SeatCoins.h"

void creditPurchasedCoins(int coins) {
    if (coins <= 0) {
        eng::log("购买金币数无效：%d，未入账", coins);
        return;
    }
    const long long sum = static_cast<long long>(seatCoins(0)) + coins;
    if (sum > INT_MAX) eng::log("金币已达上限，%lld 记为 %d", sum, INT_MAX);
    const int balance = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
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
