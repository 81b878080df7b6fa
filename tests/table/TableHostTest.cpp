#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessTable.h"
#include "table/AndroidClasses.h"
#include "table/SeatCoins.h"
#include "table/TableHost.h"
#include "table/ZandrelleDesk.h"

namespace {

// A host that is not the application: it keeps what the table asks of it.
class RecordingHost : public TableHost {
public:
    GameKind ruleSet() const override { return GAME_GUOBIAO; }
    bool shopMode() const override { return shop; }
    int& advertHands() override { return adverts; }
    void playSound(const char* file) override { sounds.emplace_back(file); }
    void showCoins(int coins) override { shownCoins.push_back(coins); }

    bool shop = false;
    int adverts = 0;
    std::vector<std::string> sounds;
    std::vector<int> shownCoins;
};

template <class List>
bool holds(const List& sounds, const std::string& file) {
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

// Quick test hands (four computer seats, no animation) on a table whose host is the recorder.
struct HostedTable {
    explicit HostedTable(TableHost* host) {
        table.desk->host = host;
        eng::Sound::get().clearJournal();
        eng::bridge::clearCallJournal();
        eng::bridge::registerFakeMethod(android::kGameActivity, "showAd", "()V", [this] { ++adsShown; });
    }
    ~HostedTable() { eng::bridge::clearFakeClasses(); }
    void play(int hands) {
        eng::seedRandom(7);
        table.desk->gameTestBegin();
        for (int frame = 0; frame < 20000 && table.desk->logHandCount < hands; ++frame) table.headless.step(0.02f);
        ASSERT_EQ(table.desk->logHandCount, hands);
    }

    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    int adsShown = 0;
};

// The table asks its host for the sounds (its players' too) and the coin counter and plays
// nothing itself.
TEST(TableHost, SoundsAndTheCoinCounterGoThroughTheHost) {
    RecordingHost host;
    HostedTable hosted(&host);
    hosted.play(3);
    EXPECT_TRUE(eng::Sound::get().journal().empty());
    for (const char* file : {"ogg/GAME_START.ogg", "ogg/dice.ogg", "ogg/shuffle.ogg", "ogg/send.ogg"})
        EXPECT_TRUE(holds(host.sounds, file)) << file;
    ASSERT_FALSE(host.shownCoins.empty()) << "seat 0 pays or is paid in every hand won";
    EXPECT_EQ(host.shownCoins.back(), seatCoins(0));
}

// Off the application the table plays on, silently.
TEST(TableHost, ATableWithoutHostPlaysSilently) {
    HostedTable hosted(nullptr);
    hosted.play(3);
    EXPECT_TRUE(eng::Sound::get().journal().empty());
}

// Out of shop mode the advert shows after every hand and the pacing count stays; in shop mode
// it shows after the first hand and then every second one, in rooms 0 and 1 only, the count
// running 1, 2, 1, 2 ... through the host.
TEST(TableHost, TheAdvertPacingCountsThroughTheHost) {
    const struct {
        const char* tag;
        bool shop;
        int room;
        int ads;
        int count;
    } cases[] = {
        {"no shop", false, 0, 5, 0},
        {"shop, room 0", true, 0, 3, 1},
        {"shop, room 1", true, 1, 3, 1},
        {"shop, room 2", true, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        RecordingHost host;
        host.shop = c.shop;
        HostedTable hosted(&host);
        for (int seat = 0; seat < 4; ++seat) storeSeatCoins(seat, 1000000);
        eng::Settings::get().setIntegerForKey("sel_room", c.room);
        hosted.play(5);
        EXPECT_EQ(hosted.adsShown, c.ads);
        EXPECT_EQ(host.adverts, c.count);
    }
}

}  // namespace
