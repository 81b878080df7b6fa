#pragma once
#include <cstdarg>  // jni.h takes va_list for granted

#include <jni.h>

// The library's entry, called once by the engine's Android glue before the frame loop: makes the
// application object, which registers itself as the engine's application for the rest of the
// process.
void androidAppInit(JNIEnv* env);

// Credits coins bought on the Android side to seat 0 (main thread only). A purchase of no coins
// or fewer credits nothing; the balance stops at the largest integer instead of wrapping.
void creditPurchasedCoins(int coins);

extern "C" JNIEXPORT void JNICALL Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(JNIEnv* env, jobject activity,
                                                                                        jint coins);
