#pragma once
#include <string>

#include "eng/Engine.h"

// A line at the top of the frame, beside the coin counter, while the settings store cannot
// save: the coins on screen are then not kept. It says why in the stored language, wrapped and
// made smaller where it would not fit between the pieces of the table and the start menu, and
// goes once a save succeeds again.
class SaveWarning : public eng::Node {
public:
    static SaveWarning* create();
    bool init() override;
    void update(float dt) override;

    // The line for a failed save's errno value, in a language (a "language" setting); with
    // folderNotMade, the error is why the save folder could not be made.
    static std::string text(int error, int language, bool folderNotMade = false);

    eng::Label* label = nullptr;

private:
    void fitInPlace(const std::string& font, float designSize);

    eng::Rect place;  // where nothing else stands, in frame coordinates
    eng::DrawNode* strip = nullptr;
    float uiScale = 1;
    int shownError = 0;
    int shownLanguage = -1;
    bool shownFolderNotMade = false;
};
