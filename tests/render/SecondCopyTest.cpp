// A copy of the game started while another one runs, as from a desktop launcher, where no
// terminal shows its line: on a display it says so in a box of its own, in the settings'
// language, until the player closes the box, and then stops with status 1; headless it only
// prints the line. Both copies run under a virtual X server of the test's own; the box is found
// among the server's windows and read from its screen file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "eng/Image.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

const char kLine[] = "the game is already running; this copy does not start";

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A shell command run in the background; its exit status once it ends.
class Child {
public:
    explicit Child(const std::string& command) {
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Child() { stop(SIGKILL); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == 0) return true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        return false;
    }
    // Waits up to the limit for the end; the exit status, or -2 while it still runs.
    int wait(std::chrono::milliseconds limit) {
        for (auto waited = 0ms; running() && waited < limit; waited += 50ms) std::this_thread::sleep_for(50ms);
        return running() ? -2 : status_;
    }
    int stop(int signal) {
        if (running()) kill(-pid_, signal);
        return wait(10s);
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// A top-level window of the display: its id, title and place.
struct Window {
    std::string id, title;
    int x = 0, y = 0, width = 0, height = 0;
};

class SecondCopy : public ::testing::Test {
protected:
    void SetUp() override {
        exe = (std::filesystem::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle").string();
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo"}) ASSERT_TRUE(onPath(tool)) << tool << " is not installed";
        // The server keeps its screen in a file there, which the box is read from.
        const std::string number = dir.file("display");
        server = std::make_unique<Child>("Xvfb -displayfd 3 -nolisten tcp -fbdir " + quoted(dir.path()) +
                                         " -screen 0 1280x800x24 3>" + quoted(number) + " >/dev/null 2>&1");
        for (int i = 0; i < 100 && slurp(number).empty(); ++i) std::this_thread::sleep_for(100ms);
        ASSERT_FALSE(slurp(number).empty()) << "Xvfb did not start";
        display = ":" + slurp(number).substr(0, slurp(number).find('\n'));
    }

    // The game on the settings file, its output to the log; more switches after.
    std::unique_ptr<Child> game(const std::string& log, const std::string& switches = "") const {
        const std::string suppressions = std::string(TEST_SOURCE_DIR) + "/scripts/lsan-system.supp";
        return std::make_unique<Child>("env -u ZANDRELLE_HEADLESS -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" +
                                       display + " SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                       quoted(suppressions) + ":print_suppressions=0 " + quoted(exe) + " --assets " +
                                       quoted(TEST_ASSET_DIR) + " --settings " + quoted(dir.file("settings.txt")) + " " +
                                       switches + " >" + quoted(dir.file(log)) + " 2>&1");
    }

    // The display's top-level windows that are shown.
    std::vector<Window> windows() const {
        std::vector<Window> out;
        FILE* tree = popen(("DISPLAY=" + display + " xwininfo -root -children 2>/dev/null").c_str(), "r");
        if (!tree) return out;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, tree)) {
            // "     0x200004 "Zandrelle": ()  351x106+224+164  +224+164"
            const std::string line = buffer;
            const size_t open = line.find('"'), close = line.rfind("\":");
            if (line.find("0x") == std::string::npos || open == std::string::npos || close == std::string::npos ||
                close <= open)
                continue;
            Window w;
            std::istringstream(line) >> w.id;
            w.title = line.substr(open + 1, close - open - 1);
            const size_t geometry = line.find(')', close) + 1;
            char x = 0, plus = 0, plus2 = 0;
            std::istringstream(line.substr(geometry)) >> w.width >> x >> w.height >> plus >> w.x >> plus2 >> w.y;
            out.push_back(w);
        }
        pclose(tree);
        return out;
    }

    // A window titled "Zandrelle" that was not there before, within the limit.
    bool newWindow(const std::vector<Window>& before, Window& found, std::chrono::milliseconds limit) const {
        for (auto waited = 0ms; waited <= limit; waited += 100ms) {
            for (const Window& w : windows()) {
                bool old = false;
                for (const Window& b : before) old = old || b.id == w.id;
                if (!old && w.title == "Zandrelle" && w.width > 0) {
                    found = w;
                    return true;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The window's pixels from the server's screen file (an XWD image: a big-endian header, a
    // colour map, rows of 32-bit pixels in the server's order).
    eng::Image pixelsOf(const Window& w) const {
        const std::string screen = slurp(dir.file("Xvfb_screen0"));
        const auto field = [&](int k) {
            const auto* b = reinterpret_cast<const unsigned char*>(screen.data()) + 4 * k;
            return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
        };
        eng::Image out(w.width, w.height);
        if (screen.size() < 100 || field(11) != 32) return out;
        const size_t start = field(0) + size_t(field(19)) * 12, stride = field(12);
        for (int y = 0; y < w.height; ++y)
            for (int x = 0; x < w.width; ++x) {
                const size_t at = start + size_t(w.y + y) * stride + size_t(w.x + x) * 4;
                if (at + 4 > screen.size()) continue;
                const auto* p = reinterpret_cast<const unsigned char*>(screen.data()) + at;
                out.setPixel(x, y, 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
            }
        return out;
    }

    static size_t colours(const eng::Image& picture) {
        return std::set<uint32_t>(picture.pixels().begin(), picture.pixels().end()).size();
    }

    size_t linesSaying(const std::string& log) const {
        std::istringstream in(slurp(dir.file(log)));
        size_t n = 0;
        for (std::string line; std::getline(in, line);) n += line == kLine;
        return n;
    }

    // The settings file as a player who chose the language left it.
    void storeLanguage(int language) const {
        std::ofstream(dir.file("settings.txt")) << "# zandrelle settings\nlanguage = int:" << language << "\nend\n";
    }

    // The first copy started and shown in its window.
    std::unique_ptr<Child> firstCopy() {
        auto first = game("first.log");
        Window shown;
        EXPECT_TRUE(newWindow({}, shown, 60s)) << "the first copy shows no window:\n" << slurp(dir.file("first.log"));
        return first;
    }

    TempDir dir;
    std::string exe, display;
    std::unique_ptr<Child> server;
};

// In each language the box stays until the player closes it; the copy then ends with status 1.
// The three boxes differ: each says the sentence in its own language.
TEST_F(SecondCopy, SaysSoInABoxInTheSettingsLanguage) {
    const struct {
        const char* name;
        int language;
    } languages[] = {{"en", 0}, {"zh", 2}, {"zht", 1}};
    std::vector<eng::Image> boxes;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.name);
        storeLanguage(l.language);
        auto first = firstCopy();
        const std::vector<Window> before = windows();
        auto second = game("second.log");
        Window box;
        ASSERT_TRUE(newWindow(before, box, 60s)) << "no box; the second copy said:\n" << slurp(dir.file("second.log"));
        EXPECT_LT(box.width, 1280) << "a box, not a game window";
        eng::Image shown = pixelsOf(box);
        for (int i = 0; i < 50 && colours(shown) < 3; ++i) {
            std::this_thread::sleep_for(100ms);
            shown = pixelsOf(box);
        }
        EXPECT_GE(colours(shown), 3u) << "the box shows no text";
        const std::string kept = std::string(TEST_OUTPUT_DIR) + "/render/second_copy_" + l.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(kept).parent_path());
        EXPECT_TRUE(shown.savePNG(kept));
        boxes.push_back(shown);
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(second->wait(0ms), -2) << "the copy stopped while its box was up";
        // Return presses the box's button, as the player's click would.
        std::system(("DISPLAY=" + display + " xdotool key --window " + box.id + " Return").c_str());
        EXPECT_EQ(second->wait(20s), 1) << slurp(dir.file("second.log"));
        EXPECT_EQ(linesSaying("second.log"), 1u) << slurp(dir.file("second.log"));
        EXPECT_EQ(first->stop(SIGTERM), 0) << slurp(dir.file("first.log"));
    }
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_TRUE(boxes[a].width() != boxes[b].width() || boxes[a].pixels() != boxes[b].pixels())
                << languages[a].name << " and " << languages[b].name << " show the same box";
}

// Headless, with the display there, only the line: no box waits for a player who asked for none.
TEST_F(SecondCopy, HeadlessItOnlyPrintsTheLine) {
    storeLanguage(2);
    auto first = firstCopy();
    const std::vector<Window> before = windows();
    auto second = game("second.log", "--headless --frames 3");
    EXPECT_EQ(second->wait(30s), 1) << slurp(dir.file("second.log"));
    EXPECT_EQ(linesSaying("second.log"), 1u) << slurp(dir.file("second.log"));
    Window box;
    EXPECT_FALSE(newWindow(before, box, 0ms)) << "a window \"" << box.title << "\" came up";
    EXPECT_EQ(first->stop(SIGTERM), 0) << slurp(dir.file("first.log"));
}

}  // namespace
