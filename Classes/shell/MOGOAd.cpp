/*
 * Both advert calls go through callActivity, which looks up a static Java method by name, logs
 * whether it was found, and calls it only if it was.
 */
#include "shell/MOGOAd.h"

#include "eng/Bridge.h"
#include "eng/Log.h"
#include "table/AndroidClasses.h"

namespace {

// The signature "()V" means no arguments and no result; a method with another signature is not
// found.
void callActivity(const char* method) {
    eng::bridge::StaticMethodInfo info;
    if (!eng::bridge::getStaticMethodInfo(info, android::kAdvertActivity, method, "()V")) {
        eng::log("%s 方法不存在", method);
        return;
    }
    eng::log("%s 方法存在", method);
    eng::bridge::callStaticVoidMethod(info);
}

}  // namespace

MOGOAd::MOGOAd() = default;

MOGOAd::~MOGOAd() = default;

void MOGOAd::showInterstitial() { callActivity("showInterstitialStatic"); }

void MOGOAd::closeInterstitial() { callActivity("closeInterstitial"); }
