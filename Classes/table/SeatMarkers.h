#pragma once
#include "eng/Engine.h"

class ZandrelleDesk;

// What stands at each seat's edge of the Guobiao table, children of the table that its members
// name: the seat's claim banner (seatTips), its flower counter ("×" and the number, beside the
// anchor the flower icons fly to) and its seat-wind marker cut from "feng.png". A view on the
// table, made where it is used.
class SeatMarkers {
public:
    explicit SeatMarkers(ZandrelleDesk& desk) : desk_(desk) {}

    // Creates them for the four seats, the counters and markers hidden, and adds them to the table.
    void build(const eng::Size& frame);
    // Each seat's marker shows its wind in the stored language; before the first hand the seats
    // have no wind yet and the markers stay hidden.
    void cutWindMarkers();
    // A flower icon fades in over the replaced flower and flies to the seat's counter, which then
    // counts it (buhuaFinish); in fast mode the counters count at once.
    void flyFlowerIcon(const eng::Node* flower, int seat);
    // The counters of the seats that hold flowers show how many.
    void showFlowerCounts();
    void hideFlowerCounts();

private:
    ZandrelleDesk& desk_;
};
