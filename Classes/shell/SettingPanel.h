#pragma once
#include <array>

#include "shell/Panel.h"

class RadioMenu;

// Voice, sound and language. Voice and sound take effect at once; a language choice waits until
// the panel is closed with close (start screen) or continue (during a hand), then re-skins every
// screen. During a hand the panel also offers the way back to the start screen.
class SettingPanel : public Panel {
public:
    static SettingPanel* create();
    ~SettingPanel() override;
    bool init() override;

    // 0: the start screen's close button; any other: continue and back to menu.
    void setMode(int mode);
    void show();
    void unshow();
    void btnSexClicked(eng::Ref* sender);
    void btnSoundClicked(eng::Ref* sender);
    void btnLanguageClicked(eng::Ref* sender);
    void btnCloseClicked(eng::Ref* sender);
    void btnOkClicked(eng::Ref* sender);
    void btnMainSceneClicked(eng::Ref* sender);
    void changeLanguage();

    RadioMenu* sexRadio = nullptr;       // male 0, female 1
    RadioMenu* soundRadio = nullptr;     // on 0, off 1
    RadioMenu* languageRadio = nullptr;  // tag = LanguageCode
    eng::Sprite* background = nullptr;
    eng::MenuItemImage* continueItem = nullptr;
    eng::MenuItemImage* mainMenuItem = nullptr;
    eng::MenuItemImage* closeItem = nullptr;
    eng::Menu* closeMenu = nullptr;
    eng::Menu* playMenu = nullptr;
    eng::Label* sexLabel = nullptr;
    eng::Label* maleLabel = nullptr;
    eng::Label* femaleLabel = nullptr;
    eng::Label* soundLabel = nullptr;
    eng::Label* soundOnLabel = nullptr;
    eng::Label* soundOffLabel = nullptr;
    eng::Label* languageLabel = nullptr;
    eng::Label* englishLabel = nullptr;
    eng::Label* simplifiedLabel = nullptr;
    eng::Label* traditionalLabel = nullptr;
    int pendingLanguage = 0;  // chosen, not yet applied; the stored value when nothing is pending

private:
    // The caption labels, in the order of the caption texts and places.
    std::array<eng::Label**, 10> captions();
    // Stores the pending language and re-skins every screen; the claim bar only during a hand.
    void applyLanguage(bool duringHand);
    // The close, continue and back-to-menu buttons all start so.
    void closing();
};
