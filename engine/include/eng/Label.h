#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {

class Texture;
struct TextStyle;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A line or block of UTF-8 text drawn with a TrueType font. Font names are file names under the
// asset directory ("fonts/x.ttf" or "x.ttf"); system font names ("Helvetica", ...) are resolved
// to a bundled face. The text is rendered to a texture when it, the font or the style changes.
class Label : public Node {
public:
    // An empty label; give it a font and a text.
    static Label* create();
    // dimensions {0,0} sizes the label to its text; a non-zero width wraps.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                                TextVAlignment v = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       Size dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                                       TextVAlignment v = TextVAlignment::Top);
    ~Label() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    void enableOutline(Color4B c, int width);
    void disableEffects();
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setDimensions(float width, float height);
    void setMaxLineWidth(float width);
    void setLineSpacing(float pixels);

    Size getContentSize() const override;  // lays out first if needed
    // Lays out before the transform is taken, so the anchor uses this frame's size.
    void visit(Renderer& renderer, const Affine& parentTransform) override;
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    // A new value is laid out and rendered again before the next draw.
    template <typename T>
    void restyle(T& field, const T& value) {
        if (change(field, value)) dirty_ = true;
    }
    void layoutIfNeeded() const;
    TextStyle style() const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Color4B textColor_;
    Color4B outlineColor_;
    int outlineWidth_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineSpacing_ = 0;
    mutable bool dirty_ = true;
    mutable Size textSize_;              // of the rendered text, measured by the last layout
    mutable Texture* rendered_ = nullptr;  // made when first drawn
};

}  // namespace eng
