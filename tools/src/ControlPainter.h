// Buttons, panels, banners and the small controls of the menus and the table.
#pragma once

#include <string>

#include "Canvas.h"
#include "Fonts.h"
#include "Style.h"

namespace assets {

class ControlPainter {
public:
    explicit ControlPainter(const Fonts& fonts) : fonts_(fonts) {}

    // A rounded button with its word; pressed ones are darker with the word pushed down.
    Canvas button(int w, int h, const Palette& p, const std::string& language, const std::string& text,
                  bool pressed) const;
    // A round claim button with one big word.
    Canvas roundButton(int w, int h, const Palette& p, const std::string& language, const std::string& text,
                       bool pressed) const;
    // A framed parchment sheet with its title on a ribbon; frame is the border width.
    Canvas panel(int w, int h, const std::string& language, const std::string& title, int frame) const;
    // A word in big outlined letters on a transparent ground.
    Canvas banner(int w, int h, const Palette& p, const std::string& language, const std::string& text) const;
    // The flash behind a banner: a glow with rays.
    Canvas burst(int w, int h, Color color, int rays) const;
    // A dark translucent rounded plate with a gold rim.
    Canvas plate(int w, int h, float opacity) const;
    // A full-width dark band that fades out at both ends.
    Canvas band(int w, int h) const;
    // "question", "setting", "close", "check", "uncheck", "loading".
    Canvas icon(int w, int h, const std::string& kind, bool pressed) const;
    // The coin counter's frame; withPlus adds the buy sign of the shop button.
    Canvas coinFrame(int w, int h, bool withPlus, bool pressed) const;
    // The light card behind a chow option.
    Canvas card(int w, int h, bool pressed) const;

private:
    const Fonts& fonts_;
};

}  // namespace assets
