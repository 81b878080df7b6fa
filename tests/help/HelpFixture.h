#pragma once
// The game launched headless into its start menu with a stored language, and the rules help sheet
// it built, read back node by node.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shell/HelpContent.h"
#include "shell/ShellFixture.h"
#include "table/MyScrollView.h"
#include "tiles/Sparrow.h"

class HelpTest : public ShellTest {
protected:
    void SetUp() override {}

    void launchIn(int language) {
        storeSettings(dir.file("settings.txt"), [&](eng::Settings& s) { s.setIntegerForKey("language", language); });
        launch(dir.file("settings.txt"));
    }
    // As the settings panel applies a choice: stored, then each screen re-skinned.
    void switchTo(int language) {
        eng::Settings::get().setIntegerForKey("language", language);
        help()->changeLanguage();
    }

    HelpPanel* help() const { return start()->helpPanel; }
    MyScrollView* view() const { return help()->scrollView; }
    eng::Node* container() const { return view()->getContainer(); }

    static const Sparrow* asTile(const eng::Node* node) { return dynamic_cast<const Sparrow*>(node); }
    static const eng::Label* asLabel(const eng::Node* node) { return dynamic_cast<const eng::Label*>(node); }

    // One line per node of the sheet: what it shows and where.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> lines;
        char where[64];
        for (const eng::Node* node : help()->sheetNodes) {
            std::snprintf(where, sizeof where, "(%.2f, %.2f) ", node->getPositionX(), node->getPositionY());
            if (const Sparrow* t = asTile(node)) {
                lines.push_back(std::string(where) + "tile " + std::to_string(t->code) + " state " +
                                std::to_string(t->state) + (t->isMid ? " mid" : ""));
            } else if (const eng::Label* l = asLabel(node)) {
                std::snprintf(where + std::strlen(where), sizeof where - std::strlen(where), "%.2f x %.2f ",
                              l->getContentSize().width, l->getContentSize().height);
                lines.push_back(std::string(where) + l->getFontFile() + " " + std::to_string(l->getFontSize()) + " " +
                                l->getString());
            } else {
                lines.push_back(std::string(where) + "other");
            }
        }
        return lines;
    }

    TempDir dir;
};
