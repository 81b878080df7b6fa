/*
 * Checks which body picture, face cell, offset and scale a tile shows for its direction, state,
 * size flags and code. PNGs of known size are generated into a temporary directory that the
 * fixture loads from, so an expected rectangle follows from the sheet size alone. One table of
 * cases runs twice: with a fresh tile for each row, then with a single tile carried through all
 * rows, which exposes anything left from the row before. The other tests cover a direction outside
 * the table, the state after creation, and the shrink and fade animations.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>

#include "eng/Image.h"
#include "tiles/TableFixture.h"

namespace {

// Sheets whose sizes do not divide evenly, so a cut must truncate its cell sizes.
const std::map<std::string, eng::Size>& sheetSizes() {
    // For example 905 / 9 is 100.6 and must be cut as 100, and a strip of 813 / 8 = 101.6 as 101;
    // an untruncated cell would give a different rectangle.
    static const std::map<std::string, eng::Size> sizes = {
        {"down_big_sparrow.png", {905, 403}},      {"down_big_gray_sparrow.png", {914, 410}},
        {"down_mid_sparrow.png", {460, 250}},      {"down_sparrow.png", {367, 165}},
        {"right_sparrow.png", {370, 210}},         {"up_sparrow.png", {400, 300}},
        {"left_sparrow.png", {280, 170}},          {"flower.png", {813, 120}},
        {"flower_mid.png", {405, 61}},
    };
    return sizes;
}

// A picture's position here decides its size in bodySize, so the names must stay unique;
// reordering them is harmless.
const char* const kBodies[] = {
    "down_stand.png", "down_stand_gray.png", "down_stand_mid.png", "down_stand_small.png", "right_stand.png",
    "up_stand.png", "left_stand.png", "down_lie_big.png", "down_lie_big_gray.png", "down_lie_mid.png",
    "down_lie.png", "right_lie.png", "up_lie.png", "left_lie.png", "down.png", "right.png", "up.png", "left.png",
    "down_cover_big.png", "down_cover_mid.png", "down_cover.png", "right_cover.png", "up_cover.png",
    "left_cover.png",
};

// Every body picture has its own size, so a rectangle left from an earlier picture shows.
eng::Size bodySize(const std::string& file) {
    // The comparison is by text, since one side is a std::string. "up_stand.png" is at index 5, so
    // it measures 25 x 40.
    const auto* at = std::find(std::begin(kBodies), std::end(kBodies), file);
    const float i = float(at - std::begin(kBodies));
    return {20 + i, 30 + 2 * i};
}

// Returns void because ASSERT_TRUE needs it. A failed write ends only this helper and marks the
// test failed; the caller goes on to the next picture.
void writePng(const std::string& dir, const std::string& file, int w, int h) {
    std::string why;
    ASSERT_TRUE(eng::Image(w, h, 0xFFC8B478).savePNG(dir + "/" + file, &why)) << why;
}

// A private asset directory with every tile picture at a known size, removed at exit.
class PictureDir {
public:
    PictureDir() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/tiles_pictures_XXXXXX";
        path = mkdtemp(pattern);
        for (const auto& [file, size] : sheetSizes()) writePng(path, file, int(size.width), int(size.height));
        for (const char* body : kBodies) {
            const eng::Size size = bodySize(body);
            writePng(path, body, int(size.width), int(size.height));
        }
    }
    ~PictureDir() { std::filesystem::remove_all(path); }
    std::string path;
};

// The directory is built on the first call and shared by later ones in the process, so the PNGs
// are written once. It has to exist before the fixture's base is constructed, which holds because
// the path is an argument to that constructor.
const std::string& pictureDir() {
    static const PictureDir dir;
    return dir.path;
}

// The length test comes first: with a shorter text the unsigned subtraction would wrap and compare
// would throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class SparrowPictures : public TableFixture {
protected:
    // A half-size frame, so every scale and offset shows its factor of uiScale.
    SparrowPictures() : TableFixture({1104, 621}, pictureDir()) {}
};

// How the face is cut: a 9 x 4 sheet cell (column, row) or a flower strip cell (index).
enum class Cut { Hidden, Sheet, Strip };

// The fields up to code are set on the tile, the rest is what it must then show. In a Hidden row
// face, column, row, faceY and faceScale are not read.
struct PictureCase {
    int direction, state;
    bool big, mid, gray;
    int code;
    const char* body;
    Cut cut;
    const char* face;
    int column, row;        // strip cells use column only
    float faceY;            // in units of uiScale
    float faceScale;        // in units of uiScale
    float bodyScale;        // in units of uiScale
};

// For a sheet cell the code's high hex digit is the row and the low digit minus one the column:
// 0x37 is column 6, row 3. A strip uses the low digit alone, so 0x43 is cell 2. By the same rule
// 0x1A would be column 9, past the last column 8.
const PictureCase kPictureCases[] = {
    // Standing tiles of the other sides show only their backs.
    {1, STAND, false, false, false, 0x15, "right_stand.png", Cut::Hidden, "", 0, 0, 0, 1, 1},
    {2, STAND, false, false, false, 0x15, "up_stand.png", Cut::Hidden, "", 0, 0, 0, 1, 1},
    {3, STAND, true, false, false, 0x15, "left_stand.png", Cut::Hidden, "", 0, 0, 0, 1, 1},
    // The human's standing tiles.
    {0, STAND, true, false, true, 0x05, "down_stand_gray.png", Cut::Sheet, "down_big_gray_sparrow.png", 4, 0, -20, 1, 1},
    {0, STAND, true, true, false, 0x12, "down_stand_mid.png", Cut::Sheet, "down_big_sparrow.png", 1, 1, -20, 1, 1},
    {0, STAND, true, false, false, 0x37, "down_stand.png", Cut::Sheet, "down_big_sparrow.png", 6, 3, -20, 1, 1},
    {0, STAND, true, false, false, 0x43, "down_stand.png", Cut::Strip, "flower.png", 2, 0, -20, 1, 1},
    // A large grayed flower is cut as a strip cell from the gray face sheet.
    {0, STAND, true, false, true, 0x46, "down_stand_gray.png", Cut::Strip, "down_big_gray_sparrow.png", 5, 0, -20, 1, 1},
    {0, STAND, false, false, false, 0x29, "down_stand_small.png", Cut::Sheet, "down_sparrow.png", 8, 2, -20, 1, 1},
    {0, STAND, false, false, false, 0x48, "down_stand_small.png", Cut::Strip, "flower_mid.png", 7, 0, -20, 1, 1},
    // Lying face up.
    {0, LIE, true, false, true, 0x21, "down_lie_big_gray.png", Cut::Sheet, "down_big_gray_sparrow.png", 0, 2, 44, 1, 1},
    {0, LIE, true, false, false, 0x31, "down_lie_big.png", Cut::Sheet, "down_big_sparrow.png", 0, 3, 44, 1, 1},
    {0, LIE, true, false, false, 0x41, "down_lie_big.png", Cut::Strip, "flower.png", 0, 0, 20, 1, 1},
    {0, LIE, false, true, false, 0x09, "down_lie_mid.png", Cut::Sheet, "down_mid_sparrow.png", 8, 0, 20, 1, 1},
    {0, LIE, false, true, false, 0x42, "down_lie_mid.png", Cut::Strip, "flower_mid.png", 1, 0, 20, 1, 1},
    {0, LIE, false, false, false, 0x44, "down_lie.png", Cut::Strip, "flower_mid.png", 3, 0, 20, 0.73f, 1},
    {0, LIE, false, false, false, 0x13, "down_lie.png", Cut::Sheet, "down_sparrow.png", 2, 1, 20, 1, 1},
    {2, LIE, true, false, false, 0x35, "up_lie.png", Cut::Sheet, "up_sparrow.png", 4, 3, 44, 1, 1},
    {1, LIE, true, false, false, 0x34, "right_lie.png", Cut::Sheet, "right_sparrow.png", 3, 3, 20, 1, 1},
    {3, LIE, false, false, false, 0x26, "left_lie.png", Cut::Sheet, "left_sparrow.png", 5, 2, 20, 1, 1},
    // Plain and face down.
    {2, PLAIN, false, false, false, 0x26, "up.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {0, COVER, true, false, false, 0x26, "down_cover_big.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {0, COVER, false, true, false, 0x26, "down_cover_mid.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {0, COVER, false, false, false, 0x26, "down_cover.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {1, COVER, true, false, false, 0x26, "right_cover.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    // Small lying tiles.
    {3, SMALL_LIE, false, false, false, 0x11, "left_lie.png", Cut::Sheet, "left_sparrow.png", 0, 1, 12, 0.6f, 0.6f},
    {0, SMALL_LIE, true, false, false, 0x27, "down_lie.png", Cut::Sheet, "down_sparrow.png", 6, 2, 12, 0.6f, 0.6f},
    // Cuts that would fall outside their sheet show no face: a flower on a 9 x 4 sheet, code 0,
    // a code from the gap between two rows.
    {1, LIE, false, false, false, 0x45, "right_lie.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {2, LIE, false, false, false, 0x41, "up_lie.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
    {0, SMALL_LIE, false, false, false, 0x41, "down_lie.png", Cut::Hidden, "", 0, 0, 0, 0, 0.6f},
    {0, STAND, true, false, false, 0, "down_stand.png", Cut::Hidden, "", 0, 0, 0, 1, 1},
    {0, LIE, false, false, false, 0x1A, "down_lie.png", Cut::Hidden, "", 0, 0, 0, 0, 1},
};

eng::Rect expectedCell(const PictureCase& c) {
    // Called only for visible faces. The empty face name of a Hidden row is not in the map, and at
    // would throw on it, as on a misspelt name.
    const eng::Size size = sheetSizes().at(c.face);
    if (c.cut == Cut::Strip) {
        // Cell 2 of the 813 wide flower strip starts at 2 * 101 = 202, is 101 wide and takes the
        // full height of 120.
        const float w = float(int(size.width) / 8);
        return eng::Rect(c.column * w, 0, w, size.height);
    }
    // On the 905 x 403 sheet cells are 100 x 100, so column 6, row 3 starts at (600, 300); the
    // leftover pixels at the far edges belong to no cell.
    const float w = float(int(size.width) / 9);
    const float h = float(int(size.height) / 4);
    return eng::Rect(c.column * w, c.row * h, w, h);
}

void expectPictures(Sparrow* tile, const PictureCase& c, float s) {
    SCOPED_TRACE(std::string("direction ") + std::to_string(c.direction) + " state " + std::to_string(c.state) +
                 " big " + std::to_string(c.big) + " mid " + std::to_string(c.mid) + " gray " +
                 std::to_string(c.gray) + " code " + std::to_string(c.code));
    tile->code = c.code;
    tile->direction = c.direction;
    tile->state = c.state;
    tile->isBig = c.big;
    tile->isMid = c.mid;
    // Has to come after the other fields: no update call follows, so the checks below rely on
    // setGray to choose the pictures from what was set above.
    tile->setGray(c.gray);

    // Fatal, because the next line dereferences the texture. It leaves only this helper, so the
    // remaining cases still run.
    ASSERT_NE(tile->bodySprite->getTexture(), nullptr);
    EXPECT_PRED2(endsWith, tile->bodySprite->getTexture()->getPath(), c.body);
    const eng::Size body = bodySize(c.body);
    EXPECT_EQ(tile->bodySprite->getTextureRect(), eng::Rect(0, 0, body.width, body.height));
    EXPECT_FLOAT_EQ(tile->bodySprite->getScale(), c.bodyScale * s);
    if (c.cut == Cut::Hidden) {
        EXPECT_FALSE(tile->faceSprite->isVisible());
        // A standing tile seen from behind must still have its hidden face scaled; in the other
        // hidden states the face's scale is left open.
        if (c.state == STAND) {
            EXPECT_FLOAT_EQ(tile->faceSprite->getScale(), s);
        }
        return;
    }
    EXPECT_TRUE(tile->faceSprite->isVisible());
    ASSERT_NE(tile->faceSprite->getTexture(), nullptr);
    EXPECT_PRED2(endsWith, tile->faceSprite->getTexture()->getPath(), c.face);
    EXPECT_EQ(tile->faceSprite->getTextureRect(), expectedCell(c));
    // The offset is relative to the tile and scales too: at s = 0.5 a faceY of 44 is expected at
    // 22.
    EXPECT_POINT_NEAR(tile->faceSprite->getPosition(), eng::Vec2(0, c.faceY * s));
    EXPECT_FLOAT_EQ(tile->faceSprite->getScale(), c.faceScale * s);
}

TEST_F(SparrowPictures, UpdateChoosesBodyFaceCellAndScales) {
    // Checked first, because the expectations multiply by the same s and would silently follow a
    // wrong scale.
    ASSERT_FLOAT_EQ(s, 0.5f);
    for (const PictureCase& c : kPictureCases) expectPictures(Sparrow::create(), c, s);
}

// A tile goes through many states in a hand; each update must replace the previous cut.
TEST_F(SparrowPictures, UpdateOfAReusedTileReplacesEveryPicture) {
    Sparrow* tile = Sparrow::create();
    // The order of the rows matters here. The small lying 0x27 leaves a visible face and a body at
    // 0.6, and the next row, 0x45, needs the face hidden and the body back at 1.
    for (const PictureCase& c : kPictureCases) expectPictures(tile, c, s);
}

TEST_F(SparrowPictures, DirectionOutsideTheTableLeavesBothSprites) {
    Sparrow* tile = Sparrow::create(0x11);
    tile->update();
    const eng::Texture* body = tile->bodySprite->getTexture();
    // Directions run from 0 to 3. The state changes as well, so a body chosen by state alone would
    // replace the texture remembered above.
    tile->direction = 4;
    tile->state = LIE;
    tile->update();
    EXPECT_EQ(tile->bodySprite->getTexture(), body);
    EXPECT_PRED2(endsWith, body->getPath(), "down_stand_small.png");
}

TEST_F(SparrowPictures, CreateWithCodeStartsStandingDownWithoutPictures) {
    Sparrow* tile = Sparrow::create(0x23);
    EXPECT_EQ(tile->code, 0x23);
    EXPECT_EQ(tile->direction, 0);
    EXPECT_EQ(tile->state, STAND);
    EXPECT_FALSE(tile->isBig || tile->isMid || tile->isGray);
    EXPECT_FLOAT_EQ(tile->uiScale, 0.5f);
    // Creating a tile chooses no picture; it has a texture only after a refresh, so a new tile
    // needs one before it is shown.
    EXPECT_EQ(tile->bodySprite->getTexture(), nullptr);
    EXPECT_EQ(tile->getChildrenCount(), 2u);
}

TEST_F(SparrowPictures, SmallAndNormalScaleAnimations) {
    Sparrow* tile = Sparrow::create(0x11);
    // The tile joins the desk so that its actions run as headless time advances.
    desk->addChild(tile);
    tile->isBig = true;
    tile->update();
    tile->beginSmall();
    headless.advance(0.5f);
    // With s = 0.5 this is about 0.28, and half a second is enough to reach it.
    const float small = s * 76.0f / 135.0f;
    EXPECT_NEAR(tile->faceSprite->getScale(), small, 1e-5f);
    EXPECT_NEAR(tile->bodySprite->getScale(), small, 1e-5f);
    EXPECT_POINT_NEAR(tile->faceSprite->getPosition(), eng::Vec2(0, 20 * s));
    tile->beginNormal();
    EXPECT_FLOAT_EQ(tile->faceSprite->getScale(), s);
    EXPECT_FLOAT_EQ(tile->bodySprite->getScale(), s);
    // The scales return at once, but the face keeps the offset 20 * s, whereas update gives a big
    // standing tile -20 * s. The update below puts it back before the second run.
    EXPECT_POINT_NEAR(tile->faceSprite->getPosition(), eng::Vec2(0, 20 * s));

    // Restoring mid-way stops the shrink for good.
    tile->update();
    tile->beginSmall();
    headless.advance(0.1f);
    tile->beginNormal();
    // Long enough for a shrink that was still running to finish, which would pull both scales down
    // to about 0.28 again.
    headless.advance(0.5f);
    EXPECT_FLOAT_EQ(tile->faceSprite->getScale(), s);
    EXPECT_FLOAT_EQ(tile->bodySprite->getScale(), s);
}

TEST_F(SparrowPictures, DisappearFadesBothSpritesAndAppearRestores) {
    Sparrow* tile = Sparrow::create(0x41);
    desk->addChild(tile);
    tile->isBig = true;
    tile->update();
    tile->disappear();
    headless.advance(0.5f);
    EXPECT_EQ(tile->faceSprite->getOpacity(), 0);
    EXPECT_EQ(tile->bodySprite->getOpacity(), 0);
    // No time passes before the checks, so both opacities must be back at once, without a fade.
    tile->appear();
    EXPECT_EQ(tile->faceSprite->getOpacity(), 255);
    EXPECT_EQ(tile->bodySprite->getOpacity(), 255);
}

}  // namespace
