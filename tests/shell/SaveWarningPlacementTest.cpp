// The line that says the coins cannot be saved covers nothing a player looks at: no tile, marker,
// counter, text or button of the table in a hand, and none of the start menu, in each language,
// for every cause it names, at 16:9, 4:3 and 21:9. Its strip is found in the picture (the pixels
// it changes); the pieces are every shown picture and text of the scene.
#include "shell/ShellFixture.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/SaveWarning.h"
#include "support/ScreenRect.h"

namespace {

// Every errno value the line has a text for, one it names only as a failed write, and a save
// folder that cannot be made: where a file is in its way (under `inTheWay`, made by the test) and
// where it may not be made (sysfs refuses any new folder).
struct Cause {
    int error;
    const char* folder = nullptr;
};
const char* const kInTheWay = "in-the-way";
const Cause kCauses[] = {{ENOSPC}, {EDQUOT}, {EFBIG}, {EROFS}, {EACCES}, {EPERM}, {ENOENT}, {ENOLCK}, {EIO},
                         {ENOTDIR, kInTheWay}, {EPERM, "/sys/zandrelle-save-warning"}};

struct Shape {
    const char* name;
    eng::Size frame;
};
const Shape kShapes[] = {{"16x9", {2208, 1242}}, {"4x3", {1024, 768}}, {"21x9", {2560, 1080}}};

struct Language {
    const char* name;
    int code;
};
const Language kLanguages[] = {{"en", LANGUAGE_EN}, {"zh", LANGUAGE_ZH}, {"zht", LANGUAGE_ZHT}};

// A piece the line must leave free, and where it stands.
struct Piece {
    std::string what;
    eng::Rect rect;
};

class SaveWarningPlacement : public ShellTest {
protected:
    void SetUp() override {}

    // The game launched on a file that holds the language, so every screen is built in it.
    void launchIn(const Shape& shape, const Language& language) {
        const std::string path = dir.file(std::string("settings-") + shape.name + "-" + language.name + ".txt");
        storeSettings(path, [&](eng::Settings& s) { s.setIntegerForKey("language", language.code); });
        launch(path, shape.frame);
    }

    // The first turn of the human, who deals the first hand of the lowest room.
    void toTheFirstTurn() {
        eng::seedRandom(7);
        tap(start()->startItem);
        advance(0.2f);
        tap(rooms()->fan0Item);
        for (int frame = 0; frame < 60 * 30 && !desk()->humanCanOut; ++frame) step();
        ASSERT_TRUE(desk()->humanCanOut);
        advance(1);
    }

    // Every shown picture and text but the cloth, the start menu's background (which fill the
    // frame), the glow along the edge of the seat whose turn it is, and the line itself.
    std::vector<Piece> pieces() const {
        std::set<const eng::Node*> skipped{desk()->deskBackground, start()->background, game->scene->saveWarning};
        for (const eng::Node* glow : desk()->turnIndicators) skipped.insert(glow);
        std::vector<Piece> out;
        collect(game->scene, skipped, out);
        return out;
    }

    static void collect(const eng::Node* node, const std::set<const eng::Node*>& skipped, std::vector<Piece>& out) {
        if (!node->isVisible() || node->getDisplayedOpacity() == 0 || skipped.count(node)) return;
        const eng::Rect r = screen::rectOf(node);
        if (r.size.width > 0 && r.size.height > 0) {
            if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
                out.push_back({"the text \"" + label->getString() + "\"", r});
            } else if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
                out.push_back({"the picture " + (sprite->getTexture() ? sprite->getTexture()->getPath() : "(none)"), r});
            }
        }
        for (const eng::Node* child : node->getChildren()) collect(child, skipped, out);
    }

    // The box around the pixels that differ between two pictures of one size (empty when none do),
    // y up as the scene's.
    static eng::Rect changed(const eng::Image& a, const eng::Image& b) {
        int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        return {float(x0), float(a.height() - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }

    // A store that saves nothing for the cause; one whose folder cannot be made is opened there,
    // in the language it had.
    void failSaves(const Cause& cause) {
        eng::Settings& store = eng::Settings::get();
        if (!cause.folder) {
            store.keepInMemory(cause.error);
            return;
        }
        const int language = storedLanguage();
        const bool inTheWay = cause.folder == kInTheWay;
        if (inTheWay) std::ofstream(dir.file(kInTheWay)) << "not a folder\n";
        store.open((inTheWay ? dir.file(kInTheWay) : std::string(cause.folder)) + "/settings.txt");
        ASSERT_TRUE(store.saveFolderNotMade());
        store.setIntegerForKey("language", language);
    }

    // Shows the line for each cause in turn and checks its strip against the pieces; the picture
    // with the longest text is kept for a person to look at.
    void checkEveryCause(const std::string& moment, const std::string& picture) {
        const std::vector<Piece> around = pieces();
        ASSERT_GT(around.size(), 5u);
        SaveWarning* line = game->scene->saveWarning;
        std::set<std::string> seen;
        std::string longest;
        for (const Cause& cause : kCauses) {
            const std::string text = SaveWarning::text(cause.error, storedLanguage(), cause.folder != nullptr);
            if (!seen.insert(text).second) continue;
            SCOPED_TRACE(moment + ", \"" + text + "\"");
            failSaves(cause);
            step();
            ASSERT_TRUE(line->isVisible());
            ASSERT_EQ(line->label->getString(), text);
            // Both pictures at one moment: the table's glows and fades go on between frames.
            game->headless.render();
            const eng::Image with = game->headless.picture();
            line->setVisible(false);
            game->headless.render();
            line->setVisible(true);
            const eng::Rect strip = changed(game->headless.picture(), with);
            ASSERT_GT(strip.size.width, 0) << "the line is not drawn";
            for (const Piece& piece : around)
                EXPECT_FALSE(screen::overlap(strip, piece.rect))
                    << "the strip " << screen::text(strip) << " covers " << piece.what << " " << screen::text(piece.rect);
            if (text.size() > longest.size()) longest = text;
        }
        eng::Settings::get().keepInMemory(0);
        for (const Cause& cause : kCauses)
            if (SaveWarning::text(cause.error, storedLanguage(), cause.folder != nullptr) == longest) failSaves(cause);
        step();
        EXPECT_TRUE(game->headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/shell/save_warning_" + picture + ".png"));
        eng::Settings::get().keepInMemory(0);
        step();
    }

    TempDir dir;
};

TEST_F(SaveWarningPlacement, CoversNothingOnTheStartMenuOrTheTable) {
    for (const Shape& shape : kShapes) {
        for (const Language& language : kLanguages) {
            const std::string name = std::string(shape.name) + "_" + language.name;
            SCOPED_TRACE(name);
            launchIn(shape, language);
            checkEveryCause("the start menu", "menu_" + name);
            toTheFirstTurn();
            checkEveryCause("a hand", "hand_" + name);
        }
    }
}

}  // namespace
