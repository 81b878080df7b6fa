#pragma once
// Calls into the Android side: look a static method up by class path, name and signature, then
// call it. The desktop has no Android classes, so every lookup fails and nothing is called;
// tests register fake classes to see the calls.
#include <functional>
#include <string>
#include <vector>

namespace eng::bridge {

struct StaticMethodInfo {
    std::string classPath;
    std::string methodName;
    std::string signature;
    const void* method = nullptr;  // null when the lookup failed
};

bool getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature);
// Calls a "()V" method found by getStaticMethodInfo; does nothing for a failed lookup.
void callStaticVoidMethod(const StaticMethodInfo& info);

// Tests: a fake class method, and the journal of calls made ("class.method signature"). The
// journal is a thread-safe copy: calls may come from any thread.
void registerFakeMethod(const std::string& classPath, const std::string& methodName,
                        const std::string& signature, std::function<void()> body);
void clearFakeClasses();
std::vector<std::string> callJournal();
void clearCallJournal();

}  // namespace eng::bridge
