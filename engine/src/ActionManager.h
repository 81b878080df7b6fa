#pragma once
// Runs every node's actions, one list for all nodes so that they advance in start order.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& get();

    // Retains the action and starts it on target.
    void add(Action* action, Node* target);
    // True when an action stepped on a node on screen.
    bool update(float dt);
    void remove(Action* action);
    void removeByTag(int tag, const Node* target);
    void removeAllFromTarget(const Node* target);
    Action* getByTag(int tag, const Node* target) const;
    size_t countFor(const Node* target) const;
    size_t countFor(const Node* target, int tag) const;
    void clear();

private:
    struct Entry {
        Action* action;  // one reference while alive
        Node* target;
        bool alive;
    };
    struct Pass;
    void kill(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    // Nesting depth of passes over entries_; dead entries are only erased at depth 0, since
    // stopping or releasing an action can run destructors that re-enter the manager.
    int busy_ = 0;
};

}  // namespace eng
