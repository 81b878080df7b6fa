/*
 * Keeps a table of fake static methods, each found by its exact class path, method name and
 * signature, and runs them on request. A caller looks a method up to fill a StaticMethodInfo, then
 * passes that info to the call. All functions share one registry behind one mutex. A successful
 * call is written to the journal before its body runs, and clearing the fakes leaves the journal
 * alone.
 */
#include "eng/Bridge.h"

#include <map>
#include <mutex>
#include <tuple>

namespace eng::bridge {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Registry {
    std::mutex mutex;
    // std::map keeps each body at a fixed address, which StaticMethodInfo::method points at.
    std::map<Key, std::function<void()>> fakes;
    std::vector<std::string> journal;
};

Registry& registry() {
    static Registry r;
    return r;
}

Key keyOf(const StaticMethodInfo& info) { return {info.classPath, info.methodName, info.signature}; }

}  // namespace

bool getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature) {
    // Null names become empty strings, because building a std::string from null is undefined.
    info.classPath = classPath ? classPath : "";
    info.methodName = methodName ? methodName : "";
    info.signature = signature ? signature : "";
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto found = r.fakes.find(keyOf(info));
    info.method = found == r.fakes.end() ? nullptr : &found->second;
    return info.method != nullptr;
}

void callStaticVoidMethod(const StaticMethodInfo& info) {
    if (!info.method) return;
    // The body is copied under the lock and run after it is released, so a fake can itself
    // register, clear or call methods without blocking on the non-recursive mutex.
    std::function<void()> body;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Looked up again: the fake may have been cleared since the lookup.
        auto found = r.fakes.find(keyOf(info));
        // The stored pointer is compared but not followed, since it may dangle after a clear.
        if (found == r.fakes.end() || &found->second != info.method) return;
        body = found->second;
        r.journal.push_back(info.classPath + "." + info.methodName + " " + info.signature);
    }
    if (body) body();
}

void registerFakeMethod(const std::string& classPath, const std::string& methodName, const std::string& signature,
                        std::function<void()> body) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Registering the same triple again assigns into the existing entry, so infos looked up
    // earlier still match and run the new body.
    r.fakes[{classPath, methodName, signature}] = std::move(body);
}

void clearFakeClasses() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.fakes.clear();
}

std::vector<std::string> callJournal() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.journal;
}

void clearCallJournal() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.journal.clear();
}

}  // namespace eng::bridge
