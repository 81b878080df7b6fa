/*
 * Turns the human's chances into a claim bar and a press into a call on the table. show() fills
 * the bar and opens buttonLock; the five button handlers begin with press(), which closes it
 * again, so a second press on the same offer is dropped. They take their tile from the table's
 * state, drawnSparrow or lastOutSparrow, not from the bar. Under autoPlay, offerOnTurn() calls
 * win() or kong() itself or schedules a discard.
 */
#include "table/HumanClaims.h"

#include <string>

#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/ClaimOrder.h"
#include "table/DiscardAnswers.h"
#include "table/SelectChiPanel.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/Sparrow.h"

void HumanClaims::show(const std::vector<Claim>& options, Sparrow* tile) {
    std::vector<std::string> words;
    for (Claim claim : options) words.emplace_back(claimWord(claim));
    words.emplace_back(claimWord(Claim::Pass));
    desk_.actionPanel->loadBtns(words, tile);
    desk_.buttonLock = false;
    desk_.actionPanel->show();
}

void HumanClaims::offerOnTurn(bool firstTurn) {
    ZandrelleDesk& d = desk_;
    CNPlayer* human = d.players[0];
    Sparrow* drawn = human->drawnSparrow;
    d.humanCanOut = true;
    std::vector<Claim> options;
    Sparrow* kongTile = nullptr;
    // With remainCount at 0 no kong is offered. Otherwise the drawn tile is tried before the hand,
    // and the search stops at the first match.
    if (d.remainCount > 0) {
        if (human->canGang(drawn)) {
            kongTile = drawn;
        } else {
            for (Sparrow* t : human->hand) {
                if (human->canGang(t)) {
                    kongTile = t;
                    break;
                }
            }
        }
        if (kongTile) options.push_back(Claim::Kong);
    }
    // A complete hand below startFan gets the animation instead of a win button.
    if (human->canHu(drawn)) {
        if (human->isEnoughFan(drawn, d.startFan)) options.push_back(Claim::Win);
        else d.startFanLessAnimation();
    }
    if (!options.empty()) show(options, kongTile ? kongTile : drawn);
    if (!d.autoPlay) return;

    // The quick test game plays seat 0 as a computer seat.
    const float discardDelay = firstTurn ? 0.4f : 0.02f;
    // The kong is pushed before the win, so a win in front means no kong was found. win() and
    // kong() get past the button lock here because show() has just cleared it.
    if (options.empty()) {
        d.after(discardDelay, &ZandrelleDesk::playerAutoOutSparrow);
    } else if (options.front() == Claim::Win) {
        win();
    } else if (firstTurn || human->isGang(kongTile)) {
        kong();
    } else {
        d.actionPanel->unshow();
        d.after(discardDelay, &ZandrelleDesk::playerAutoOutSparrow);
    }
}

bool HumanClaims::press() {
    if (desk_.gameStopped || desk_.buttonLock) return false;
    desk_.buttonLock = true;
    return true;
}

void HumanClaims::chow() {
    if (!press()) return;
    ZandrelleDesk& d = desk_;
    Sparrow* L = d.lastOutSparrow;
    d.chiOptions = d.players[0]->getCanChiArray(L);
    if (d.chiOptions.empty()) {
        eng::log("没有找到能吃的牌");
    } else if (d.chiOptions.size() == 1) {
        CHI* chow = d.chiOptions[0];
        std::vector<Sparrow*> partners;
        // The partners are the tiles whose code differs from the discard's: for a 3-4-5 on a
        // discarded 4 they are the 3 and the 5.
        for (Sparrow* t : {chow->first, chow->second, chow->third})
            if (t->code != L->code) partners.push_back(t);
        if (partners.size() == 2) d.chiSparrow(d.players[0], L, partners[0], partners[1]);
    } else {
        d.selectChiPanel->loadBtns(d.chiOptions, L->code);
        d.selectChiPanel->show();
    }
    d.actionPanel->unshow();
}

void HumanClaims::pung() {
    if (!press()) return;
    desk_.pengSparrow(desk_.players[0], desk_.lastOutSparrow);
    desk_.actionPanel->unshow();
}

void HumanClaims::kong() {
    if (!press()) return;
    ZandrelleDesk& d = desk_;
    CNPlayer* human = d.players[0];
    Sparrow* drawn = human->drawnSparrow;
    Sparrow* L = d.lastOutSparrow;
    if (drawn && human->canGang(drawn)) {
        d.gangSparrow(human, drawn);
    } else if (L && human->canGang(L)) {
        d.gangSparrow(human, L);
    } else {
        for (Sparrow* t : human->hand) {
            if (human->canGang(t)) {
                d.gangSparrow(human, t);
                break;
            }
        }
    }
    d.actionPanel->unshow();
}

void HumanClaims::win() {
    if (!press()) return;
    CNPlayer* human = desk_.players[0];
    // A drawn tile means a self-drawn win; without one the last discard completes the hand.
    desk_.huSparrow(human, human->drawnSparrow ? human->drawnSparrow : desk_.lastOutSparrow);
    desk_.actionPanel->unshow();
}

void HumanClaims::pass() {
    if (!press()) return;
    ZandrelleDesk& d = desk_;
    d.actionPanel->unshow();
    // On the human's own turn a pass just closes the bar, and no other seat is asked.
    if (d.currentSeat == 0) return;
    if (d.remainCount <= 0) {
        d.liuJu = true;
        d.gameOver();
        return;
    }
    DiscardAnswers answers(d.players, d.lastOutSparrow, d.startFan);
    if (d.takeClaim(ClaimOrder::afterPass(d.currentSeat, answers), d.lastOutSparrow)) return;
    // Seats wrap, so seat 0 follows seat 3. currentSeat moves first because the draw goes to the
    // seat it then names.
    d.currentSeat = (d.currentSeat + 1) % 4;
    d.moSparrow(d.players[size_t(d.currentSeat)], d.wallTile(d.getDeskNextIndex()));
}
