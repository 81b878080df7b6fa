#pragma once
// Reference counting with a per-frame autorelease pool. Objects start with one reference;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
// Counts are main-thread only: builds with ENG_CHECK_MAIN_THREAD abort when another thread
// retains, releases or autoreleases.
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();       // deletes at zero
    Ref* autorelease();   // returns this
    int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    int refCount_ = 1;
};

// The pool drained by the director at the end of every frame (and by tests at will).
class AutoreleasePool {
public:
    static void add(Ref* obj);
    static void drain();
    static bool contains(const Ref* obj);
    static size_t size();
};

// Two-phase creation: value-initialise, run init(args...), autorelease on success,
// delete and return null on failure.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* obj = new (std::nothrow) T();
    if (obj && obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

// The same with an init step of another name, e.g.
// createAndInitWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); }).
template <class T, class Init>
T* createAndInitWith(Init&& initialise) {
    T* obj = new (std::nothrow) T();
    if (obj && initialise(*obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

// Helpers for members that hold a reference.
template <class T>
void safeRetain(T* obj) { if (obj) obj->retain(); }
template <class T>
void safeRelease(T*& obj) { if (obj) { obj->release(); obj = nullptr; } }
// Retains the new value before releasing the old one, so assigning the same object is safe.
template <class T>
void assignRetained(T*& member, T* value) {
    if (value) value->retain();
    if (member) member->release();
    member = value;
}

// A boxed string, for lists of engine objects that hold names.
class RefString : public Ref {
public:
    static RefString* create(std::string value);
    const std::string& getString() const { return value_; }
    bool init(std::string value) { value_ = std::move(value); return true; }
private:
    std::string value_;
};

// True on the frame loop's thread: the last one marked, else the one that started the program.
bool isMainThread();
// Marks the calling thread as the main thread (done by the director, Headless and
// Application::run at start-up).
void markMainThread();

// Called when a reference count is touched off the main thread (builds with
// ENG_CHECK_MAIN_THREAD). The default handler prints the operation and aborts; tests install
// their own to watch the check. Returns the previous handler; null restores the default.
using ThreadViolationHandler = void (*)(const char* operation);
ThreadViolationHandler setThreadViolationHandler(ThreadViolationHandler handler);

}  // namespace eng
