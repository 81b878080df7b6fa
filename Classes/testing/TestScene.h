#pragma once
#include <vector>

#include "eng/Engine.h"

class CNAI;
class CNPlayer;
class MyScrollView;
class Sparrow;

// A scene for checking the pattern evaluation by eye: fixed winning hands, each listed as one row
// of lying tiles (regrouped by the hand's first decomposition) with the names of its scored
// patterns below. The newest hand stands at the top of the content.
//
// The evaluation reads the running table through the application object, so the scene is pushed
// over the main scene, never run in its place.
class TestScene : public eng::Scene, public eng::ScrollViewDelegate {
public:
    static TestScene* create();
    TestScene();
    ~TestScene() override;
    bool init() override;

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    Sparrow* createSparrow(int code);
    // A count, then that many tile codes: the hand's standing tiles in order. A player with no
    // tiles is not entered in builtPlayers.
    CNPlayer* createPlayer(int count, ...);
    CNPlayer* createPlayer(const std::vector<int>& codes);
    // Declared melds are made of new tiles; none is taken from the hand.
    void addChi(CNPlayer* player, int code);
    void addPeng(CNPlayer* player, int code);
    void addGang(CNPlayer* player, int code, bool concealed);
    // Evaluates the hand (when it has a winning tile) and lists it at the top of the content.
    void addPlayer(CNPlayer* player);
    // Builds the 117 fixed hands and lists every built hand not listed yet.
    void loadPlayers();

    float uiScale = 0;
    MyScrollView* scrollView = nullptr;  // retained
    eng::RefVector<CNPlayer> shownPlayers;
    eng::RefVector<CNPlayer> builtPlayers;
    // The players' brains: a player only refers to its brain, and a hand may be evaluated again
    // while the scene lives.
    eng::RefVector<CNAI> brains;

private:
    // Places the tile at (x, y) and moves x on by one tile.
    void place(Sparrow* tile, float& x, float y) const;
    void placeKong(Sparrow* const tiles[4], float& x, float y) const;
};
