#pragma once
#include <jni.h>

// Credits coins bought on the Android side to seat 0, on the main thread.
void creditPurchasedCoins(int coins);

extern "C" JNIEXPORT void JNICALL Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(JNIEnv* env, jobject activity,
                                                                                        jint coins);
