// Renders small scenes headless and checks their pixels: texture rectangles, nested affine
// transforms, labels with outline, colour layers, cascaded opacity, clipping, placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "eng/Renderer.h"
#include "render/TestPictures.h"
#include "support/UnwrittenFifo.h"

using namespace eng;

namespace {

// The frame is small enough that the positions in the tests can be checked by hand; y counts up
// from the bottom edge.
constexpr int kW = 320, kH = 240;
// Indexed [row][column] with row 0 at the top of the picture, each colour as 0xAARRGGBB. All eight
// differ, so a wrong cell shows as a wrong colour.
const uint32_t kSheetColours[2][4] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00},
                                      {0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFFFF8000}};

// Plain ints, so that differences between channels can go below zero without wrapping.
struct Rgb {
    int r, g, b;
};
// Drops the alpha byte: 0xFFFF8000 becomes (255, 128, 0).
Rgb rgbOf(uint32_t argb) { return {int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)}; }

::testing::AssertionResult near(Headless::Pixel p, Rgb want, int tolerance = 0) {
    // Each channel is held to the tolerance by itself, so with tolerance 2 the pixel (130, 2, 125)
    // still passes for (128, 0, 127). The result also works as a plain condition, which the tests
    // use to sort and count pixels.
    if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
        std::abs(p.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p.r) << "," << int(p.g) << "," << int(p.b)
                                         << "), wanted (" << want.r << "," << want.g << "," << want.b << ")";
}

// What a pixel shows where no node has drawn.
const Rgb kBlack{0, 0, 0};

// Gives each test its own asset folder, engine and empty scene. A test adds nodes to the scene,
// calls render() and then reads pixels with at(), which sees the frame only after it was drawn.
class SceneRender : public ::testing::Test {
protected:
    // The pictures and the font are written before the engine is made on their folder. An ASSERT
    // that fails here ends SetUp at once; the test body is then skipped, but TearDown still runs.
    void SetUp() override {
        ASSERT_FALSE(assets.path().empty());
        // A 64x32 picture of four columns and two rows. The callback gets (column, row) while the
        // table is indexed [row][column], hence the swapped order.
        ASSERT_TRUE(testpics::writeSheet(assets.file("sheet.png"), 4, 2, 16, 16,
                                         [](int c, int r) { return kSheetColours[r][c]; }));
        // The same layout in other colours: the inverse of each cell.
        ASSERT_TRUE(testpics::writeSheet(assets.file("sheet_en.png"), 4, 2, 16, 16,
                                         [](int c, int r) { return 0xFF000000 | ~kSheetColours[r][c]; }));
        // Left half red, right half green: shows which way a rotation turned.
        ASSERT_TRUE(testpics::writePNG(assets.file("halves.png"), 20, 10,
                                       [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF00FF00u; }));
        // White, so that a pixel's grey value gives the opacity it was drawn with directly.
        ASSERT_TRUE(testpics::writeSolid(assets.file("white.png"), 10, 10, 0xFFFFFFFF));
        // Labels name this font without its folder, so they also rely on the lookup under fonts/.
        ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", assets.file("fonts/DejaVuSans.ttf")));
        headless = std::make_unique<Headless>(Size(kW, kH), assets.path());
        scene = Scene::create();
        Director::get().runWithScene(scene);
        // Tests add their nodes after this step and only render, so what they check must not need
        // another step.
        headless->step();
    }
    // The engine goes while its asset folder still exists. When SetUp stopped early the pointer is
    // null and reset() does nothing.
    void TearDown() override { headless.reset(); }

    // Draws and keeps a picture of the frame for a person to look at.
    void render(const std::string& name) {
        // Each test passes a name of its own, or its picture would overwrite another's. A failed
        // ASSERT leaves only this helper: the test goes on to its pixel checks.
        ASSERT_TRUE(headless->renderToPNG(std::string(TEST_OUTPUT_DIR) + "/render/" + name + ".png"));
    }
    // floor picks the pixel that contains the point, also below zero: -0.5 gives -1, where a plain
    // cast would give 0.
    Headless::Pixel at(float x, float y) const {
        return headless->pixelAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }

    // Declared before the engine, so that it is destroyed after it: members go in reverse order.
    testpics::TempDir assets;
    std::unique_ptr<Headless> headless;
    // Handed to the Director in SetUp; tests add nodes to it and do not delete it.
    Scene* scene = nullptr;
};

// Texture rectangles count y from the top of the picture: Rect(16, 16, 16, 16) is magenta, whereas
// counting from the bottom would give the green cell of row 0.
TEST_F(SceneRender, SpriteShowsTheCellCountedFromTheTopLeft) {
    // Column 1 of row 1 (the lower row of the picture) is magenta.
    Sprite* cell = Sprite::create("sheet.png", Rect(16, 16, 16, 16));
    cell->setPosition(60, 60);
    // 16 texels at scale 2 cover 44 to 76 around 60, so 45 and 75 lie just inside and 42 just
    // outside.
    cell->setScale(2);
    scene->addChild(cell);
    // Cut after creation: the content size follows the rectangle.
    Sprite* later = Sprite::create("sheet.png");
    later->setTextureRect(Rect(48, 0, 16, 16));
    later->setPosition(200, 60);
    scene->addChild(later);
    render("sheet_cells");

    // The size must be that of the cell, not the 64x32 of the sheet. Unscaled around 200 it covers
    // 192 to 208, so 212 is black.
    EXPECT_EQ(later->getContentSize(), Size(16, 16));
    EXPECT_TRUE(near(at(60, 60), rgbOf(kSheetColours[1][1])));
    EXPECT_TRUE(near(at(45, 45), rgbOf(kSheetColours[1][1])));   // near the bottom-left corner
    EXPECT_TRUE(near(at(75, 75), rgbOf(kSheetColours[1][1])));   // near the top-right corner
    EXPECT_TRUE(near(at(42, 60), kBlack));                        // just outside
    EXPECT_TRUE(near(at(200, 60), rgbOf(kSheetColours[0][3])));
    EXPECT_TRUE(near(at(212, 60), kBlack));
}

// The expected places are worked out here with sine and cosine rather than with the engine's own
// Affine, so an error there cannot cancel itself out.
TEST_F(SceneRender, RotatedSpriteInScaledParentFollowsTheAffine) {
    const Vec2 parentPos{160, 120}, childPos{10, -5};
    const float parentScale = 2.5f, degrees = 30;
    Node* parent = Node::create();
    parent->setPosition(parentPos);
    parent->setScale(parentScale);
    scene->addChild(parent);
    Sprite* sprite = Sprite::create("halves.png");
    sprite->setPosition(childPos);
    sprite->setRotation(degrees);
    parent->addChild(sprite);
    render("rotated_in_scaled_parent");

    // Where a point of the picture (pixels, origin bottom-left) must land: about the anchor
    // (10, 5), clockwise on a y-up frame, then the parent's scale and position.
    const float r = degrees * 3.14159265f / 180;
    // For the corner (0, 0), x is -10 and y is -5, which turns into about (-1.16, -4.33) in the
    // parent and lands near (157.1, 109.2) in the frame.
    const auto world = [&](Vec2 p) {
        const float x = p.x - 10, y = p.y - 5;
        const Vec2 inParent{childPos.x + x * std::cos(r) + y * std::sin(r), childPos.y - x * std::sin(r) + y * std::cos(r)};
        return parentPos + inParent * parentScale;
    };
    const Vec2 centre = world({10, 5});
    struct Corner { Vec2 local; Rgb colour; };
    // Both corners at x 0 are red and both at x 20 are green. Checking all four ties down the
    // direction of the turn as well as the size and place.
    for (const Corner& corner : {Corner{{0, 0}, {255, 0, 0}}, Corner{{20, 0}, {0, 255, 0}},
                                 Corner{{20, 10}, {0, 255, 0}}, Corner{{0, 10}, {255, 0, 0}}}) {
        const Vec2 p = world(corner.local);
        // A vector of length 1, so the checks step exactly 3 pixels inwards and outwards along the
        // diagonal. Inwards that is still about 1.3 pixels from the nearer edge, clear of mixed
        // edge pixels, which would fail an exact match.
        const Vec2 towardCentre = (centre - p) * (1 / (centre - p).length());
        SCOPED_TRACE(::testing::Message() << "corner (" << corner.local.x << "," << corner.local.y << ") at ("
                                          << p.x << "," << p.y << ")");
        EXPECT_TRUE(near(at(p.x + towardCentre.x * 3, p.y + towardCentre.y * 3), corner.colour));
        EXPECT_TRUE(near(at(p.x - towardCentre.x * 3, p.y - towardCentre.y * 3), kBlack));
    }
}

// Reads one row of pixels through the middle of the letter as a string of colours and checks their
// order, so the exact shape of the glyph does not matter.
TEST_F(SceneRender, OutlineSurroundsTheFill) {
    Label* label = Label::createWithTTF("H", "DejaVuSans.ttf", 80);
    label->enableOutline(Color4B{255, 0, 0, 255}, 4);
    label->setPosition(160, 120);
    scene->addChild(label);
    render("outlined_label");

    const Size size = label->getContentSize();
    // A label that came out empty or tiny stops the test here, before the scan.
    ASSERT_GT(size.width, 40);
    ASSERT_GT(size.height, 60);
    // Across the middle of the H every run of white fill has red rim on both sides; mixed
    // edge pixels ('?') are left out.
    std::string line;
    for (int x = 160 - int(size.width / 2); x < 160 + int(size.width / 2); ++x) {
        const Headless::Pixel p = at(float(x), 120);
        // Red, white and black are far enough apart that a tolerance of 40 cannot match two of
        // them, so the order of the branches does not matter.
        if (near(p, {255, 0, 0}, 40)) line += 'r';
        else if (near(p, {255, 255, 255}, 40)) line += 'w';
        else if (near(p, kBlack, 40)) line += 'k';
    }
    EXPECT_NE(line.find('w'), std::string::npos) << line;
    // Accepts "rrwwrr" where the row meets the crossbar and "rrwwrrkkrrwwrr" where it meets two
    // stems; refuses white that touches black or an end of the row.
    EXPECT_TRUE(std::regex_match(line, std::regex("k*(r+w+r+k*)+"))) << line;
}

// Checks where the ink sits as a fraction of the box width, with ranges wide enough not to depend
// on the exact glyph widths.
TEST_F(SceneRender, LabelAlignsItsLinesInsideItsWidth) {
    struct Case { TextHAlignment align; float minCentre, maxCentre; };
    const Case cases[] = {{TextHAlignment::Left, 0, 0.25f}, {TextHAlignment::Center, 0.4f, 0.6f},
                          {TextHAlignment::Right, 0.75f, 1}};
    // The box runs from x 40 to 280.
    const float boxWidth = 240, left = 40;
    float y = 40;
    std::vector<std::pair<const Case*, float>> rows;
    for (const Case& c : cases) {
        // Height 0 fixes only the width of the box and leaves the height to the text.
        Label* label = Label::createWithTTF("ab", "DejaVuSans.ttf", 30, Size(boxWidth, 0), c.align);
        // Anchored at the left edge and half height, so x is where the box begins and y runs
        // through the middle of the text, where the scan below reads.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(left, y);
        scene->addChild(label);
        EXPECT_EQ(label->getContentSize().width, boxWidth);
        // The pointer stays good because the table of cases outlives the rows.
        rows.emplace_back(&c, y);
        // Rows at 40, 110 and 180 keep the labels apart and inside the frame.
        y += 70;
    }
    render("aligned_labels");
    for (const auto& [c, rowY] : rows) {
        SCOPED_TRACE(static_cast<int>(c->align));
        int first = -1, last = -1;
        for (int x = 0; x < kW; ++x) {
            const Headless::Pixel p = at(float(x), rowY);
            // Finds the outermost bright pixels of the row; gaps between and inside the letters do
            // not matter.
            if (p.r > 128) { if (first < 0) first = x; last = x; }
        }
        ASSERT_GE(first, 0);
        // Ink from 150 to 170 has its middle at 160, and (160 - 40) / 240 is 0.5, the centre of
        // the box.
        const float centre = ((first + last) / 2.0f - left) / boxWidth;
        EXPECT_GE(centre, c->minCentre);
        EXPECT_LE(centre, c->maxCentre);
    }
}

// Nothing is rendered or added to the scene: each size is read straight after the change, so the
// layout must be up to date without a frame in between.
TEST_F(SceneRender, LabelWrapsBreaksLinesAndRelaysOutOnChange) {
    Label* single = Label::createWithTTF("word", "DejaVuSans.ttf", 20);
    // The unit for the heights below, which are for the same face at size 20.
    const float lineHeight = single->getContentSize().height;
    ASSERT_GT(lineHeight, 10);

    Label* wrapped = Label::createWithTTF("one two three four five six seven", "DejaVuSans.ttf", 20, Size(100, 0));
    EXPECT_EQ(wrapped->getContentSize().width, 100);
    EXPECT_GE(wrapped->getContentSize().height, 3 * lineHeight);

    // Ideographic text has no spaces and still wraps.
    Label* ideographic = Label::createWithTTF("中文中文中文中文中文中文", "DejaVuSans.ttf", 20);
    const float oneLine = ideographic->getContentSize().height;
    // If the twelve characters are equally wide, 4.8 of them fit, so four go on a line and three
    // lines result. The bound of 2.5 lines leaves room for a line pitch that differs from the
    // height of a single line.
    ideographic->setMaxLineWidth(ideographic->getContentSize().width / 2.5f);
    EXPECT_GE(ideographic->getContentSize().height, 2.5f * oneLine);

    Label* lines = Label::createWithTTF("a\nb\nc", "DejaVuSans.ttf", 20);
    EXPECT_GE(lines->getContentSize().height, 2.8f * lineHeight);
    lines->setString("a");
    // Equal to the height of "word": a line's height must come from the font, not from how tall
    // its letters are.
    EXPECT_FLOAT_EQ(lines->getContentSize().height, lineHeight);
    const float narrow = lines->getContentSize().width;
    lines->setString("a much longer line");
    EXPECT_GT(lines->getContentSize().width, 4 * narrow);
    lines->setFont("DejaVuSans.ttf", 40);
    // Twice the font size should give about twice the height; 1.8 leaves room for rounding of the
    // font's metrics.
    EXPECT_GT(lines->getContentSize().height, 1.8f * lineHeight);

    // A fixed box keeps its size whatever the text.
    Label* boxed = Label::createWithTTF("x", "DejaVuSans.ttf", 20, Size(150, 80));
    EXPECT_EQ(boxed->getContentSize(), Size(150, 80));
}

// Opacity 128 of 255 is about 0.502, so red over blue gives 255 * 0.502 = 128 red and leaves 127
// blue. The tolerance of 2 covers rounding in the blend.
TEST_F(SceneRender, ColourLayerBlendsByItsOpacity) {
    // Made without a size, this layer must fill the frame: the checks at (18, 70) and (200, 200)
    // rely on it.
    scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    LayerColor* veil = LayerColor::create(Color4B{255, 0, 0, 128}, 100, 80);
    // The veil covers x 20 to 120 and y 30 to 110, so (21, 31) is just inside its corner and (18,
    // 70) just outside its left edge.
    veil->setPosition(20, 30);
    scene->addChild(veil);
    render("colour_layers");

    EXPECT_EQ(veil->getContentSize(), Size(100, 80));
    EXPECT_TRUE(near(at(70, 70), {128, 0, 127}, 2));
    EXPECT_TRUE(near(at(21, 31), {128, 0, 127}, 2));   // the layer's origin sits at its position
    EXPECT_TRUE(near(at(18, 70), {0, 0, 255}));
    EXPECT_TRUE(near(at(200, 200), {0, 0, 255}));
}

// The parent's opacity is set while it has no children, so handing it on only at that moment would
// miss the sprite. With cascading, white at 128 of 255 over black gives grey 128; without it the
// child stays fully white.
TEST_F(SceneRender, CascadedOpacityReachesChildrenAddedLater) {
    struct Case { bool cascade; float x; int grey; };
    for (const Case& c : {Case{true, 80, 128}, Case{false, 240, 255}}) {
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setOpacity(128);
        scene->addChild(parent);
        Sprite* sprite = Sprite::create("white.png");  // added after the opacity was set
        sprite->setPosition(c.x, 120);
        // The 10-pixel picture becomes 40 wide, so the two sprites cover 60 to 100 and 220 to 260
        // and do not overlap.
        sprite->setScale(4);
        parent->addChild(sprite);
    }
    render("cascaded_opacity");
    EXPECT_TRUE(near(at(80, 120), {128, 128, 128}, 2));
    EXPECT_TRUE(near(at(240, 120), {255, 255, 255}));
}

TEST_F(SceneRender, MissingPictureGivesAPlaceholderAndOneLogLine) {
    // Lines from SetUp or an earlier test must not count towards the one expected line.
    clearLogJournal();
    Sprite* first = Sprite::create("no_such_picture.png");
    Sprite* second = Sprite::create("no_such_picture.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->getTexture()->isPlaceholder());
    // Both sprites share one texture, and the second request for the missing name must not log
    // again.
    EXPECT_EQ(first->getTexture(), second->getTexture());
    EXPECT_GT(first->getContentSize().width, 0);
    const auto journal = logJournal();
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.find("no_such_picture.png") != std::string::npos; }),
              1);

    first->setPosition(160, 120);
    first->setScale(2);
    scene->addChild(first);
    render("placeholder");
    int magenta = 0;
    // Counts exact magenta along one row through the sprite. This shows that the placeholder is
    // visible without fixing its pattern or size.
    for (int x = 100; x < 220; ++x) magenta += near(at(float(x), 120), {255, 0, 255}) ? 1 : 0;
    EXPECT_GT(magenta, 20);
}

// A FIFO, a folder or a device where a picture should be is never read as one: a FIFO nobody
// writes to would hold up the start for ever.
TEST_F(SceneRender, SomethingOtherThanAFileGivesAPlaceholderAtOnce) {
    // Must live until the last check, which asks it whether anything tried to read from it.
    const UnwrittenFifo fifo(assets.file("fifo.png"));
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(assets.file("folder.png"));
    // A device that yields bytes without end, reached through a link with a picture's name;
    // reading it to its end would never finish.
    std::filesystem::create_symlink("/dev/zero", assets.file("device.png"));
    for (const char* file : {"fifo.png", "folder.png", "device.png"}) {
        SCOPED_TRACE(file);
        Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    }
    // Asked after the loop, so that it speaks for all three sprites: a placeholder alone does not
    // tell whether an open was held up first.
    EXPECT_FALSE(fifo.heldAReader()) << "a picture's open waited for a writer";
}

// A picture's size is read from its header before anything is decoded: up to 8192 pixels on a
// side it is drawn, past that it is a placeholder, with one line naming the file and its size.
// A picture of another kind is not decoded at all, whatever the size its own header gives.
TEST_F(SceneRender, PicturesPastTheSizeBoundAreRefusedByTheirHeader) {
    // Its stated size of 4x4 is far below the bound, so only its kind can be the reason it is not
    // drawn.
    std::ofstream(assets.file("drawing.png")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                                                 "<rect width=\"4\" height=\"4\" fill=\"#00ff00\"/></svg>\n";
    // Strips one pixel thick test each side at the bound and one past it while staying cheap to
    // write.
    const struct {
        const char* file;
        int width, height;  // of the PNG written
        bool drawn;
        const char* said;  // in the one line for a picture too large
    } cases[] = {
        {"widest.png", 8192, 1, true, nullptr},    {"tallest.png", 1, 8192, true, nullptr},
        {"too_wide.png", 8193, 1, false, "8193x1"}, {"too_tall.png", 1, 8193, false, "1x8193"},
        {"drawing.png", 0, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = assets.file(c.file);
        // Width 0 marks the drawing, which was written above and must not be replaced by a PNG.
        if (c.width > 0) {
            ASSERT_TRUE(testpics::writeSolid(path, c.width, c.height, 0xFF00FF00));
        }
        // Counts the journal's lines about this picture. Where no line is expected, said is null
        // and any line found fails too; testing it first keeps find() from being given a null
        // pointer.
        const auto linesOnItsSize = [&] {
            int lines = 0;
            for (const std::string& line : logJournal())
                if (line.find("picture \"" + path + "\"") != std::string::npos) {
                    ++lines;
                    EXPECT_TRUE(c.said && line.find(c.said) != std::string::npos) << line;
                }
            return lines;
        };
        clearLogJournal();
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture()->isPlaceholder(), !c.drawn);
        EXPECT_EQ(linesOnItsSize(), c.said ? 1 : 0);
        // Cleared again so that the sprite and the direct load are counted apart: each must report
        // a picture that is too large exactly once.
        clearLogJournal();
        Image image;
        // Loading straight from the path has no placeholder to fall back on, so a refusal shows as
        // false.
        EXPECT_EQ(image.load(path), c.drawn);
        EXPECT_EQ(linesOnItsSize(), c.said ? 1 : 0);
    }
}

// Column 2 of row 0 is blue in the first sheet and yellow, its inverse, in the second. Blue at the
// centre would mean the old picture was kept; a lost rectangle would show in getTextureRect().
TEST_F(SceneRender, SetTextureKeepsTheTextureRectangle) {
    Sprite* sprite = Sprite::create("sheet.png", Rect(32, 0, 16, 16));
    sprite->setPosition(160, 120);
    scene->addChild(sprite);
    sprite->setTexture("sheet_en.png");
    render("retextured");
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 16, 16));
    const Rgb blue = rgbOf(kSheetColours[0][2]);
    EXPECT_TRUE(near(at(160, 120), {255 - blue.r, 255 - blue.g, 255 - blue.b}));

    // A sprite without a rectangle takes the whole new picture.
    Sprite* empty = Sprite::create();
    empty->setTexture("halves.png");
    EXPECT_EQ(empty->getContentSize(), Size(20, 10));
}

// Draws its subtree inside a frame rectangle.
class ClipNode : public Node {
public:
    // The rectangle is set after the node has been initialised, so it must not be needed before
    // the first visit.
    static ClipNode* create(Rect r) {
        auto* n = createAndInit<ClipNode>();
        n->clip = r;
        return n;
    }
    // The clip is pushed before the subtree is drawn and popped after it. Without the pop it would
    // go on cutting whatever is drawn later, such as the next sibling.
    void visit(Renderer& renderer, const Affine& parentTransform) override {
        renderer.pushClip(clip);
        Node::visit(renderer, parentTransform);
        renderer.popClip();
    }
    // Passed to the renderer as it stands, without parentTransform: moving or scaling the node
    // does not move its clip.
    Rect clip;
};

// Outer covers 20 to 120 both ways; inner covers x 60 to 260 and y 60 to 90. Together they leave x
// 60 to 120 and y 60 to 90. If the inner clip replaced the outer one, (130, 75) would be green.
TEST_F(SceneRender, ClipsNestByIntersectionAndEndWithTheirNode) {
    ClipNode* outer = ClipNode::create(Rect(20, 20, 100, 100));
    ClipNode* inner = ClipNode::create(Rect(60, 60, 200, 30));  // reaches beyond the outer clip
    scene->addChild(outer);
    outer->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    outer->addChild(inner);
    inner->addChild(LayerColor::create(Color4B{0, 255, 0, 255}));
    // Lies wholly outside both clips, so it can only appear if they ended with their nodes.
    LayerColor* after = LayerColor::create(Color4B{255, 255, 255, 255}, 40, 40);
    after->setPosition(200, 150);
    scene->addChild(after);
    render("clips");

    EXPECT_TRUE(near(at(30, 30), {0, 0, 255}));
    EXPECT_TRUE(near(at(100, 75), {0, 255, 0}));
    EXPECT_TRUE(near(at(130, 75), kBlack));     // inside the inner clip, outside the outer one
    EXPECT_TRUE(near(at(10, 10), kBlack));
    EXPECT_TRUE(near(at(220, 170), {255, 255, 255}));
}

TEST_F(SceneRender, DrawNodeDrawsLinesAndRectangles) {
    DrawNode* draw = DrawNode::create(4);
    draw->drawLine({20, 100}, {300, 100}, Color4F{1, 0, 0, 1});
    // The 6 acts as a radius: the segment ends at y 220 and its round end must still cover 224,
    // which a full width of 6 would not reach.
    draw->drawSegment({160, 150}, {160, 220}, 6, Color4F{0, 1, 0, 1});
    // The second point is the opposite corner, not a size: read as a size, the rectangle would
    // reach x 80 and colour the pixel at (65, 35).
    draw->drawSolidRect({20, 20}, {60, 50}, Color4F{0, 0, 1, 1});
    scene->addChild(draw);
    render("draw_node");
    EXPECT_TRUE(near(at(150, 100), {255, 0, 0}));
    EXPECT_TRUE(near(at(150, 106), kBlack));
    EXPECT_TRUE(near(at(160, 224), {0, 255, 0}));   // the round end
    EXPECT_TRUE(near(at(40, 35), {0, 0, 255}));
    EXPECT_TRUE(near(at(65, 35), kBlack));
}

// Half the frame's size in each direction doubles the scene: a square of 10 at 50 covers 100 to
// 120, so 101 and 119 are inside and 122 is outside.
TEST_F(SceneRender, DesignResolutionScalesTheScene) {
    Director::get().getView()->setDesignResolutionSize(kW / 2.0f, kH / 2.0f, ResolutionPolicy::ExactFit);
    LayerColor* square = LayerColor::create(Color4B{255, 255, 0, 255}, 10, 10);
    square->setPosition(50, 50);
    scene->addChild(square);
    render("design_resolution");
    EXPECT_TRUE(near(at(101, 101), {255, 255, 0}));
    EXPECT_TRUE(near(at(119, 119), {255, 255, 0}));
    EXPECT_TRUE(near(at(122, 110), kBlack));
}

// The text and size stay the same, so a label's width depends only on the face that was loaded. It
// tells monospaced from proportional, but not one monospaced file from another.
TEST_F(SceneRender, FontNamesResolveToFilesUnderTheAssets) {
    // Mono and proportional faces tell which file a name reached by the width of "iiiiiiii".
    ASSERT_TRUE(testpics::copyFont("DejaVuSansMono.ttf", assets.file("fonts/HelveticaNeue.ttf")));
    ASSERT_TRUE(testpics::copyFont("DejaVuSansMono.ttf", assets.file("fonts/MonoFace.ttf")));
    // Placed directly in the asset folder, so that "fonts/SansFace.ttf" below names a folder the
    // file is not in and must still find it.
    ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", assets.file("SansFace.ttf")));
    const auto width = [](const std::string& font) {
        return Label::createWithSystemFont("iiiiiiii", font, 20)->getContentSize().width;
    };
    const float mono = width("fonts/MonoFace.ttf"), sans = width("SansFace.ttf");
    // If the two widths were close, the comparisons below would prove nothing.
    ASSERT_GT(mono, 1.5f * sans);
    struct Case { const char* name; bool mono; };
    // "Helvetica" must reach the monospaced HelveticaNeue.ttf, and a bare file name the copy under
    // fonts/. The last two names have no file of their own and must end at a monospaced copy, not
    // at DejaVuSans.ttf or SansFace.ttf.
    for (const Case& c : {Case{"Helvetica", true}, Case{"MonoFace.ttf", true}, Case{"fonts/SansFace.ttf", false},
                          Case{"Arial", true}, Case{"NoSuchFace.ttf", true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(width(c.name), c.mono ? mono : sans);
    }
}

}  // namespace
