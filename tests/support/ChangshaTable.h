#pragma once
// The table running the base table's Changsha flow, entered as only the tests and benchmarks
// enter it: rule-set code 0, the claim bar and the chow chooser bound to the Changsha handlers,
// the human's touches sent to the base table's discard, and every hand dealt by the base hand
// start, stacked when asked, sorted, and begun with the dealer's turn. The driver plays it as it
// plays the Guobiao table. Every seat gets a Changsha brain: the Guobiao table sets only the
// Guobiao player's own.
#include <memory>
#include <vector>

#include "support/TableDriver.h"

class AI;

class ChangshaTable {
public:
    explicit ChangshaTable(TableDriver& driver);
    // The Guobiao table's own seat host and rule set back.
    ~ChangshaTable();
    ChangshaTable(const ChangshaTable&) = delete;
    ChangshaTable& operator=(const ChangshaTable&) = delete;

    // A new hand: the table reset (the old hand's steps and tiles dropped), the base deal, the
    // stacked tiles, the hands sorted, then the dealer's turn.
    void startHand(const TableDriver::Stack& stack = {});
    // Deals and stacks without starting the dealer's turn (the test starts it).
    void dealHand(const TableDriver::Stack& stack = {});

    TableDriver& driver;

private:
    class Seats;
    std::unique_ptr<Seats> seats_;
    std::vector<AI*> brains_;  // retained
};
