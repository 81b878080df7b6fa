#pragma once
#include <atomic>
#include <cstdint>

#include "eng/Engine.h"

class Player;

// A tile's kind, from its code.
enum SparrowKind { TONG = 0, TIAO = 1, WAN = 2, FENG = 3, HUA = 4, JIAN = 5 };
// A tile's display state.
enum SparrowState { STAND = 0, LIE = 1, PLAIN = 2, COVER = 3, SMALL_LIE = 4 };

// One tile: code (row * 16 + number), a body sprite and a face cell cut from a sheet, and the
// human's touch protocol. The classification queries read only `code`, so the discard search
// may call them on its worker thread.
class Sparrow : public eng::Layer {
public:
    // A tile's code or state, read and written as an int. Every write is counted, so that a list
    // that keeps its tiles' codes and looks beside them can tell when one may have changed.
    class Field {
    public:
        Field() = default;
        Field(const Field&) = default;
        Field& operator=(const Field& other) { return *this = other.value_; }
        Field& operator=(int value) {
            value_ = value;
            writes_.fetch_add(1, std::memory_order_relaxed);
            return *this;
        }
        operator int() const { return value_; }
        // Writes to the code or the state of any tile so far.
        static uint64_t writes() { return writes_.load(std::memory_order_relaxed); }

    private:
        int value_ = 0;
        static inline std::atomic<uint64_t> writes_{0};
    };

    static Sparrow* create();
    static Sparrow* create(int code);
    ~Sparrow() override;
    bool init() override;

    using eng::Layer::update;
    // Chooses and applies both pictures from direction, state, size flags, gray flag and code.
    void update();
    void setGray(bool gray);

    SparrowKind getType() const;
    int getValue() const;
    bool isXuPai() const;
    bool isZiPai() const;
    bool isBuDao() const;
    bool isGreen() const;
    // A 2-5-8 tile of the regional rules.
    bool isJiang() const;

    void beginSmall();
    void beginNormal();
    void disappear();
    void appear();

    void addPlayerDelegate(Player* player);
    void removePlayerDelegate();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    eng::Rect rect() const;
    bool containsTouchLocation(eng::Touch* touch) const;

    Field code;
    int direction = 0;
    Field state;  // STAND at first
    float uiScale = 0;
    bool isGray = false;
    bool isDragging = false;
    Player* playerDelegate = nullptr;  // not retained
    bool isSelected = false;
    eng::Sprite* bodySprite = nullptr;
    eng::Sprite* faceSprite = nullptr;
    bool isMid = false;
    bool isBig = false;
    eng::Vec2 touchBeginPos;
    int savedZOrder = 0;

private:
    bool touchGateOpen() const;
    void applyDragRule();
};
