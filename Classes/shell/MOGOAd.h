#pragma once

// Asks the Android side to show or close a full-screen advert. A missing class or method there
// is only logged.
class MOGOAd {
public:
    MOGOAd();
    virtual ~MOGOAd();

    void showInterstitial();
    void closeInterstitial();
};
