#pragma once
#include <jni.h>

// Credits coins bought on the Android side to seat 0 (main thread only). A purchase of no coins
// or fewer credits nothing; the balance stops at the largest integer instead of wrapping.
void creditPurchasedCoins(int coins);

extern "C" JNIEXPORT void JNICALL Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(JNIEnv* env, jobject activity,
                                                                                        jint coins);
