#pragma once
#include <vector>

class Sparrow;
class ZandrelleDesk;
enum class Claim;

// The human's side of the claims on the Guobiao table: what the claim bar offers on the human's
// own turn and what each of its buttons does. A button answers once per offer (the table's
// buttonLock) and not at all while the hand is stopped. A view on the table, made where it is used.
class HumanClaims {
public:
    explicit HumanClaims(ZandrelleDesk& desk) : desk_(desk) {}

    // The human's own turn: kong and win on the claim bar; the first turn of a hand and a draw
    // differ only in the quick test game's answer.
    void offerOnTurn(bool firstTurn);
    // The options and a pass on the claim bar, for the tile.
    void show(const std::vector<Claim>& options, Sparrow* tile);

    void chow();
    void pung();
    // The drawn tile first, then the discard, then the first hand tile that makes a kong.
    void kong();
    void win();
    // On another seat's discard: the other seats' second chance, else the next seat draws.
    void pass();

private:
    // Takes the button press; false when it does nothing.
    bool press();

    ZandrelleDesk& desk_;
};
