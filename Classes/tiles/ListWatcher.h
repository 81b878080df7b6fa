#pragma once
// Told by a player's hand and meld lists just before they change, so that what was worked out
// from them as they stood can be finished first (the scoring makes its decomposition records
// only when they are read).
class ListWatcher {
public:
    virtual void listWillChange() = 0;

protected:
    ~ListWatcher() = default;
};
