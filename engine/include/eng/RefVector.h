#pragma once
// A vector that holds one reference on each element. Copies retain every element again, so a
// copy may only be made on the main thread; workers use plain std::vector<T*> (see plain()).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "eng/Ref.h"

namespace eng {

template <class T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { for (T* t : items_) t->retain(); }
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            for (T* t : other.items_) t->retain();
            clear();
            items_ = other.items_;
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }
    ~RefVector() { clear(); }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(size_t i) const { return items_.at(i); }
    T* operator[](size_t i) const { return items_[i]; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }
    const std::vector<T*>& plain() const { return items_; }

    // Index of the first entry that is obj (by identity), or -1.
    long indexOf(const T* obj) const {
        auto it = std::find(items_.begin(), items_.end(), obj);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    bool contains(const T* obj) const { return indexOf(obj) >= 0; }

    void pushBack(T* obj) { obj->retain(); items_.push_back(obj); }
    void insert(size_t index, T* obj) { obj->retain(); items_.insert(items_.begin() + static_cast<long>(index), obj); }
    void replace(size_t index, T* obj) {
        obj->retain();
        items_[index]->release();
        items_[index] = obj;
    }
    void erase(size_t index) {
        T* obj = items_[index];
        items_.erase(items_.begin() + static_cast<long>(index));
        obj->release();
    }
    // Removes the first entry that is obj; false when absent.
    bool eraseObject(const T* obj) {
        long i = indexOf(obj);
        if (i < 0) return false;
        erase(static_cast<size_t>(i));
        return true;
    }
    void popBack() {
        if (!items_.empty()) erase(items_.size() - 1);
    }
    void swap(size_t i, size_t j) { std::swap(items_[i], items_[j]); }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* t : old) t->release();
    }
    void reserve(size_t n) { items_.reserve(n); }

private:
    std::vector<T*> items_;
};

}  // namespace eng
