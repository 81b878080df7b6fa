#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "eng/Bridge.h"
#include "eng/Log.h"
#include "eng/Platform.h"

using namespace eng;

namespace {

// Saves and restores the locale variables around a test.
class EnginePlatformTest : public ::testing::Test {
protected:
    // saved_ is matched to this list by index, so both loops must go through it in the same order.
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* v : kVars) {
            const char* value = std::getenv(v);
            // The flag tells an unset variable from one set to an empty text. The value is copied
            // before unsetenv, which may invalidate the pointer from getenv.
            saved_.emplace_back(value != nullptr, value ? value : "");
            ::unsetenv(v);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i].first)
                ::setenv(kVars[i], saved_[i].second.c_str(), 1);
            else
                ::unsetenv(kVars[i]);
        }
    }
    std::vector<std::pair<bool, std::string>> saved_;
};

TEST_F(EnginePlatformTest, LanguageComesFromTheFirstLocaleVariableSet) {
    const struct {
        const char* language;
        const char* all;
        const char* lang;
        LanguageType expected;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", LanguageType::Chinese},
        {nullptr, nullptr, "zh_TW.UTF-8", LanguageType::Chinese},
        {nullptr, nullptr, "en_GB.UTF-8", LanguageType::English},
        {nullptr, nullptr, "de_DE.UTF-8", LanguageType::Other},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", LanguageType::Chinese},
        {"en", "zh_CN.UTF-8", "zh_CN.UTF-8", LanguageType::English},
        {nullptr, nullptr, "C", LanguageType::English},
        {nullptr, nullptr, nullptr, LanguageType::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(none)");
        for (const char* v : kVars) ::unsetenv(v);
        if (c.language) ::setenv("LANGUAGE", c.language, 1);
        if (c.all) ::setenv("LC_ALL", c.all, 1);
        if (c.lang) ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(getCurrentLanguage(), c.expected);
    }
    EXPECT_EQ(getTargetPlatform(), Platform::Linux);
    // A test may claim another platform, until it gives the answer back.
    setTargetPlatform(Platform::IPad);
    EXPECT_EQ(getTargetPlatform(), Platform::IPad);
    setTargetPlatform(Platform::Linux);
    EXPECT_EQ(getTargetPlatform(), Platform::Linux);
}

TEST_F(EnginePlatformTest, RandomNumbersRepeatForASeedAndSpreadOut) {
    seedRandom(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 100; ++i) first.push_back(eng::arc4random());
    seedRandom(42);
    // The eng:: prefix is needed because some C libraries declare an arc4random of their own.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(eng::arc4random(), first[i]);
    seedRandom(43);
    EXPECT_NE(eng::arc4random(), first[0]);
    // Every bucket of 16 is hit in 16000 draws, both halves of the word vary.
    std::vector<int> buckets(16);
    // A bit stuck at 0 would stay 0 in orAll, and a bit stuck at 1 would stay 1 in andAll, so
    // together they show that each of the 32 bits takes both values.
    uint32_t orAll = 0, andAll = ~0u;
    for (int i = 0; i < 16000; ++i) {
        const uint32_t r = eng::arc4random();
        ++buckets[r % 16];
        orAll |= r;
        andAll &= r;
    }
    // The mean is 16000 / 16 = 1000 per bucket, so 800 leaves room for chance; the fixed seed
    // makes the outcome the same on every run.
    for (int b : buckets) EXPECT_GT(b, 800);
    EXPECT_EQ(orAll, ~0u);
    EXPECT_EQ(andAll, 0u);
}

TEST_F(EnginePlatformTest, RandomNumbersAreSafeAcrossThreads) {
    seedRandom(7);
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread inserts only into its own set, so the
    // generator is the only state they share.
    std::vector<std::set<uint32_t>> seen(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < 2000; ++i) seen[t].insert(eng::arc4random());
        });
    for (auto& t : threads) t.join();
    std::set<uint32_t> all;
    for (const auto& s : seen) all.insert(s.begin(), s.end());
    // 4 * 2000 draws give 8000 values. Up to nine repeats are allowed, since 32-bit random values
    // may coincide by chance.
    EXPECT_GT(all.size(), 7990u);  // no draws handed out twice by a torn state
}

TEST(EngineLogTest, LinesGoToTheJournalAndAndroidLinesAreTagged) {
    clearLogJournal();
    log("流局：%d，总局：%d，非流局率为%.2f", 3, 16, 0.8125);
    androidLog(AndroidLogPriority::Debug, "main", "%s", "JNI_OnLoad");
    androidLog(AndroidLogPriority::Error, "Classes/RadioMenu", "Assert failed: %s", "x");
    // An Android line is the first letter of its priority, a slash, the tag, a colon and the
    // formatted text; a plain log line is kept as formatted, with 0.8125 shown as 0.81.
    EXPECT_EQ(logJournal(), (std::vector<std::string>{"流局：3，总局：16，非流局率为0.81", "D/main: JNI_OnLoad",
                                                      "E/Classes/RadioMenu: Assert failed: x"}));
    EXPECT_TRUE(logJournalContains("总局"));
    clearLogJournal();
    EXPECT_TRUE(logJournal().empty());
}

TEST(EngineBridgeTest, LookupsFailUnlessAFakeIsRegisteredAndCallsAreJournaled) {
    bridge::clearFakeClasses();
    bridge::clearCallJournal();
    bridge::StaticMethodInfo info;
    // With no fake registered the lookup fails, and info must still be usable as an argument to
    // the call below.
    EXPECT_FALSE(bridge::getStaticMethodInfo(info, "com/orvelkin/mahjong/AppActivity", "showAd", "()V"));
    bridge::callStaticVoidMethod(info);  // nothing happens
    EXPECT_TRUE(bridge::callJournal().empty());

    int shown = 0;
    bridge::registerFakeMethod("com/orvelkin/mahjong/AppActivity", "showAd", "()V", [&] { ++shown; });
    // The signature is part of the match: the same class and method name with "(I)V" is not found.
    EXPECT_FALSE(bridge::getStaticMethodInfo(info, "com/orvelkin/mahjong/AppActivity", "showAd", "(I)V"));
    ASSERT_TRUE(bridge::getStaticMethodInfo(info, "com/orvelkin/mahjong/AppActivity", "showAd", "()V"));
    bridge::callStaticVoidMethod(info);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bridge::callJournal(), std::vector<std::string>{"com/orvelkin/mahjong/AppActivity.showAd ()V"});

    // A lookup made before the fakes were cleared calls nothing afterwards.
    bridge::clearFakeClasses();
    // info still describes a method that was found, so the call has to look for the fake again
    // instead of relying on the earlier success.
    bridge::callStaticVoidMethod(info);
    EXPECT_EQ(shown, 1);
    bridge::clearCallJournal();
}

// Reading the journal while other threads call (run under TSan to see a torn read).
TEST(EngineBridgeTest, TheJournalCanBeReadWhileOtherThreadsCall) {
    bridge::clearFakeClasses();
    bridge::clearCallJournal();
    bridge::registerFakeMethod("com/orvelkin/mahjong/AppActivity", "vibrate", "()V", [] {});
    bridge::StaticMethodInfo info;
    // Looked up once before the threads start; they only read it.
    ASSERT_TRUE(bridge::getStaticMethodInfo(info, "com/orvelkin/mahjong/AppActivity", "vibrate", "()V"));
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&info] {
            for (int i = 0; i < 500; ++i) bridge::callStaticVoidMethod(info);
        });
    size_t seen = 0;
    // Runs until all 4 * 500 calls are recorded. Each pass takes its own copy of the journal, and
    // as nothing clears it meanwhile, its size may never shrink from one copy to the next.
    while (seen < 2000) {
        const std::vector<std::string> journal = bridge::callJournal();
        EXPECT_GE(journal.size(), seen);
        seen = journal.size();
    }
    // The callers must have finished before the fake and the journal they use are cleared.
    for (auto& t : callers) t.join();
    bridge::clearFakeClasses();
    bridge::clearCallJournal();
}

}  // namespace
