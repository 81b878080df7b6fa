/*
 * Counts references and deletes an object when release brings its count to zero. autorelease
 * postpones a release by putting the object in a pool, and drain later releases every entry once.
 * Neither counts nor pool are locked, so they belong to the main thread; checkThread tests this
 * only when ENG_CHECK_MAIN_THREAD is defined.
 */
#include "eng/Ref.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "eng/Log.h"

namespace eng {
namespace {

// The thread that ran static initialisation is the main thread until the director says otherwise.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

void abortOnViolation(const char* operation) {
    std::fprintf(stderr, "eng: %s called off the main thread\n", operation);
    std::abort();
}

std::atomic<ThreadViolationHandler> g_violationHandler{&abortOnViolation};

// Main thread only, like the counts it holds.
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

inline void checkThread(const char* operation) {
#ifdef ENG_CHECK_MAIN_THREAD
    // A handler that returns lets the operation go ahead.
    if (!isMainThread()) g_violationHandler.load()(operation);
#else
    (void)operation;
#endif
}

}  // namespace

bool isMainThread() { return std::this_thread::get_id() == g_mainThread.load(); }
void markMainThread() { g_mainThread.store(std::this_thread::get_id()); }

ThreadViolationHandler setThreadViolationHandler(ThreadViolationHandler handler) {
    // Null restores the aborting handler. The previous one is returned so that a caller can put it
    // back.
    return g_violationHandler.exchange(handler ? handler : &abortOnViolation);
}

Ref::~Ref() = default;

void Ref::retain() {
    checkThread("retain");
    ++refCount_;
}

void Ref::release() {
    checkThread("release");
    if (refCount_ <= 0) {
        log("eng: release of an object with no references left");
        return;
    }
    // The object may be gone after this, so no member may be used below.
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    checkThread("autorelease");
    AutoreleasePool::add(this);
    return this;
}

// An object added twice is listed twice and gets two releases.
void AutoreleasePool::add(Ref* obj) { pool().push_back(obj); }

void AutoreleasePool::drain() {
    // Objects autoreleased while draining (by destructors) wait for the next drain.
    std::vector<Ref*> objects;
    // Destructors may push to the pool while the loop runs, which would invalidate its iterators
    // without the swap.
    objects.swap(pool());
    for (Ref* obj : objects) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) {
    const auto& objects = pool();
    return std::find(objects.begin(), objects.end(), obj) != objects.end();
}

size_t AutoreleasePool::size() { return pool().size(); }

RefString* RefString::create(std::string value) { return createAndInit<RefString>(std::move(value)); }

}  // namespace eng
