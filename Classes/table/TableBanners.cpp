/*
 * Builds the table's draw banner and its two timed banners, then shows and hides them with short
 * scale and fade actions. build has to run first, because the other methods use the sprites and
 * labels it stores in the table. The draw banner is opened and closed by separate calls, while
 * runTimed chains opening, holding and shutting into one sequence on the table. Text and pictures
 * are switched by language without reopening a banner.
 */
#include "table/TableBanners.h"

#include <cstdio>

#include "table/LanguageCode.h"
#include "table/ZandrelleDesk.h"

void TableBanners::build(const eng::Size& frame) {
    ZandrelleDesk& d = desk_;
    const float W = frame.width, H = frame.height, s = d.uiScale;
    d.liuJuText = eng::Sprite::create("huang_zhuang.png");
    d.liuJuTextEn = eng::Sprite::create("huang_zhuang_en.png");
    d.liuJuBack = eng::Sprite::create("huang_zhuang_back.png");
    // The draw backdrop scales with the window width, not with uiScale: a window 1024 wide gives
    // 0.5. openDraw and closeDraw work out the same factor again.
    d.liuJuBack->setScale(W / 2048.0f);
    d.liuJuText->setScale(s);
    d.liuJuTextEn->setScale(s);
    d.addChild(d.liuJuBack, 300);
    d.addChild(d.liuJuText, 301);
    d.addChild(d.liuJuTextEn, 301);
    for (eng::Sprite* banner : {d.liuJuBack, d.liuJuText, d.liuJuTextEn}) {
        banner->setPosition(W / 2, H / 2 + 300 * s);
        banner->setVisible(false);
    }

    d.fanLessBack = eng::Sprite::create("text_tip_back.png");
    d.gameResultBack = eng::Sprite::create("text_game_result.png");
    d.fanLessLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 80 * s);
    d.gameResultLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 80 * s);
    d.fanLessBack->setPosition(W / 2, H / 2);
    d.fanLessLabel->setPosition(W / 2, H / 2);
    d.gameResultBack->setPosition(W / 2, H - 116 * s);
    d.gameResultLabel->setPosition(W / 2, H - 116 * s);
    for (eng::Sprite* back : {d.fanLessBack, d.gameResultBack}) {
        back->setScale(s);
        back->setVisible(false);
        d.addChild(back, 403);
    }
    for (eng::Label* label : {d.fanLessLabel, d.gameResultLabel}) {
        label->setTextColor({255, 255, 255, 255});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setVisible(false);
        d.addChild(label, 404);
    }
}

void TableBanners::hideForNewHand() {
    ZandrelleDesk& d = desk_;
    for (eng::Node* timed : std::initializer_list<eng::Node*>{d.fanLessBack, d.fanLessLabel, d.gameResultBack, d.gameResultLabel})
        timed->setVisible(false);
    // A backdrop or text still running its close is left alone so that the animation can finish;
    // the hide at its end takes it off.
    for (eng::Sprite* banner : {d.liuJuBack, d.liuJuText, d.liuJuTextEn})
        if (banner->getNumberOfRunningActions() == 0) banner->setVisible(false);
}

void TableBanners::openDraw(bool zh) {
    ZandrelleDesk& d = desk_;
    const float scale = eng::Director::get().getWinSize().width / 2048.0f;
    d.liuJuBack->setVisible(true);
    // Stopping the old actions also cancels the hide still pending from a close, which would
    // otherwise blank the banner just opened.
    d.liuJuBack->stopAllActions();
    // Only the height starts at zero; the width already has its final scale, so the backdrop
    // unrolls vertically.
    d.liuJuBack->setScaleY(0);
    d.liuJuBack->runAction(eng::act::scaleTo(0.35f, scale, scale));
    eng::Sprite* text = zh ? d.liuJuText : d.liuJuTextEn;
    text->setVisible(true);
    text->stopAllActions();
    text->setOpacity(0);
    text->runAction(eng::act::fadeIn(0.35f));
}

void TableBanners::closeDraw(bool zh) {
    ZandrelleDesk& d = desk_;
    const float scale = eng::Director::get().getWinSize().width / 2048.0f;
    d.liuJuBack->setVisible(true);
    d.liuJuBack->stopAllActions();
    d.liuJuBack->runAction(eng::act::scaleTo(0.35f, scale, 0));
    eng::Sprite* text = zh ? d.liuJuText : d.liuJuTextEn;
    text->stopAllActions();
    // Once closed the banner is hidden outright, so no later language swap can show it again.
    text->runAction(eng::act::sequence({eng::act::fadeOut(0.35f), eng::act::hide()}));
    // This runs beside the scale action above. Its delay equals the 0.35 s squash, so the backdrop
    // is hidden just as it reaches zero height.
    d.liuJuBack->runAction(eng::act::sequence({eng::act::delay(0.35f), eng::act::hide()}));
}

void TableBanners::matchDrawLanguage(bool zh) {
    // The picture follows the language whether the banner is up or not: the one shown takes the
    // other's visibility and opacity, so a closed banner stays invisible.
    eng::Sprite* wanted = zh ? desk_.liuJuText : desk_.liuJuTextEn;
    eng::Sprite* other = zh ? desk_.liuJuTextEn : desk_.liuJuText;
    // When the other picture is hidden nothing changes, which also covers a repeated call with the
    // same language.
    if (other->isVisible()) {
        wanted->setVisible(true);
        wanted->setOpacity(other->getOpacity());
        other->setVisible(false);
    }
}

void TableBanners::writeFanLess(int language, int startFan, const char* chineseFont) {
    eng::Label* label = desk_.fanLessLabel;
    const float s = desk_.uiScale;
    char text[128];
    // chineseFont is read only in this branch, so an English caller's value has no effect. The
    // font is set before the string, and a startFan of 8 gives "番值不足8番，无法胡牌。".
    if (isChinese(language)) {
        label->setFont(chineseFont, 80 * s);
        std::snprintf(text, sizeof text, "番值不足%d番，无法胡牌。", startFan);
    } else {
        label->setFont("MaiandraGD.ttf", 60 * s);
        std::snprintf(text, sizeof text, "Less than %d points.Can't be a ready hand.", startFan);
    }
    label->setString(text);
}

void TableBanners::runTimed(void (ZandrelleDesk::*open)(), float hold, void (ZandrelleDesk::*shut)()) {
    ZandrelleDesk* d = &desk_;
    // In fast mode neither open nor shut is called, so code that must run in every mode cannot
    // live in them.
    if (d->fastMode) return;
    // The lambdas capture the table because this view is often a temporary, gone before the hold
    // ends. The hold is counted from the call to open, so an opening animation of 0.2 s is part of
    // it. The tag lets the sequence be found among the table's actions.
    d->runAction(eng::act::sequence({eng::act::call([d, open] { (d->*open)(); }), eng::act::delay(hold),
                                     eng::act::call([d, shut] { (d->*shut)(); })}))
        ->setTag(ZandrelleDesk::kBannerTag);
}

void TableBanners::open(eng::Sprite* back, eng::Label* label) {
    const float s = desk_.uiScale;
    back->setVisible(true);
    label->setVisible(true);
    back->setScaleY(0);
    back->runAction(eng::act::scaleTo(0.2f, s, s));
    label->setScaleY(0);
    // The label grows to 1 and the backdrop to uiScale, because the label's font size already
    // includes uiScale.
    label->runAction(eng::act::scaleTo(0.2f, 1, 1));
}

// Both parts end at zero height but stay flagged visible; hideForNewHand clears the flag.
void TableBanners::shut(eng::Sprite* back, eng::Label* label) {
    const float s = desk_.uiScale;
    back->runAction(eng::act::scaleTo(0.2f, s, 0));
    label->runAction(eng::act::scaleTo(0.2f, 1, 0));
}
