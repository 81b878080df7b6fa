#include "tiles/Sparrow.h"

#include <array>
#include <cstdio>
#include <string>

#include "tiles/Player.h"
#include "tiles/SeatLayout.h"
#include "tiles/TileCode.h"

namespace {

// Indexed by direction. The words form part of the picture file names, so their order and spelling
// must match both the direction numbers and the files.
const char* const kSideWords[4] = {"down", "right", "up", "left"};

// A picture's name for each side ("%s_lie.png": "down_lie.png" to "left_lie.png"), made once, so
// that an update looks its pictures up without building a name.
using SideNames = std::array<std::string, 4>;

SideNames sideNames(const char* format) {
    SideNames names;
    for (int side = 0; side < 4; ++side) {
        char name[64];
        std::snprintf(name, sizeof name, format, kSideWords[side]);
        names[size_t(side)] = name;
    }
    return names;
}

const SideNames kStand = sideNames("%s_stand.png");
const SideNames kStandGray = sideNames("%s_stand_gray.png");
const SideNames kStandMid = sideNames("%s_stand_mid.png");
const SideNames kLie = sideNames("%s_lie.png");
const SideNames kPlain = sideNames("%s.png");
const SideNames kCoverBig = sideNames("%s_cover_big.png");
const SideNames kCoverMid = sideNames("%s_cover_mid.png");
const SideNames kCover = sideNames("%s_cover.png");
const SideNames kSheet = sideNames("%s_sparrow.png");
const std::string kDownStandSmall = "down_stand_small.png";
const std::string kDownLieBig = "down_lie_big.png";
const std::string kDownLieBigGray = "down_lie_big_gray.png";
const std::string kDownLieMid = "down_lie_mid.png";
const std::string kBigGraySheet = "down_big_gray_sparrow.png";
const std::string kBigSheet = "down_big_sparrow.png";
const std::string kMidSheet = "down_mid_sparrow.png";
const std::string kSmallSheet = "down_sparrow.png";
const std::string kFlowers = "flower.png";
const std::string kFlowersMid = "flower_mid.png";

// How a face is cut from its picture.
enum class Cut { None, Sheet, FlowerStrip };

struct FacePicture {
    const std::string* file = nullptr;
    Cut cut = Cut::None;
};

const std::string& bodyPicture(const Sparrow& t) {
    const size_t side = size_t(t.direction);
    const bool down = t.direction == 0;
    switch (t.state) {
    case STAND:
        if (!down) return kStand[side];
        if (!t.isBig) return kDownStandSmall;
        if (t.isGray) return kStandGray[side];
        if (t.isMid) return kStandMid[side];
        return kStand[side];
    case LIE:
        if (down && t.isBig) return t.isGray ? kDownLieBigGray : kDownLieBig;
        if (down && t.isMid) return kDownLieMid;
        return kLie[side];
    case PLAIN:
        return kPlain[side];
    case COVER:
        if (down && t.isBig) return kCoverBig[side];
        if (down && t.isMid) return kCoverMid[side];
        return kCover[side];
    default:  // SMALL_LIE
        return kLie[side];
    }
}

// The face sheet a tile's state and side call for, and how the face is cut from it. A flower
// on a 9 x 4 sheet would lie below its last row, so faceCell hides it.
FacePicture facePicture(const Sparrow& t) {
    const size_t side = size_t(t.direction);
    const bool down = t.direction == 0;
    const bool flower = t.getType() == HUA;
    FacePicture sheet{nullptr, Cut::Sheet};
    switch (t.state) {
    case STAND:
        if (!down) return {};
        if (t.isBig && t.isGray && flower) return {&kBigGraySheet, Cut::FlowerStrip};
        if (t.isBig && t.isGray) sheet.file = &kBigGraySheet;
        else if (t.isBig && flower) return {&kFlowers, Cut::FlowerStrip};
        else if (t.isBig) sheet.file = &kBigSheet;
        else if (flower) return {&kFlowersMid, Cut::FlowerStrip};
        else sheet.file = &kSmallSheet;
        break;
    case LIE:
        if (down && flower) return {t.isBig ? &kFlowers : &kFlowersMid, Cut::FlowerStrip};
        if (down && t.isBig) sheet.file = t.isGray ? &kBigGraySheet : &kBigSheet;
        else if (down && t.isMid) sheet.file = &kMidSheet;
        else sheet.file = &kSheet[side];
        break;
    case SMALL_LIE:
        sheet.file = &kSheet[side];
        break;
    default:  // PLAIN, COVER
        return {};
    }
    return sheet;
}

// The cell of the tile's code, or false when that cell would lie outside the picture
// (code 0, the gaps between the rows, anything past the honours or the eighth flower).
bool faceCell(const Sparrow& t, Cut cut, const eng::Texture& picture, eng::Rect& cell) {
    // The low four bits give the column, counted from 1, and the bits above them the row. Code
    // 0x25 on a sheet 900 wide and 400 high gives number 5 and row 2, so the cell starts at (400,
    // 200) and measures 100 by 100.
    const int number = t.code & 15;
    const int row = t.code >> 4;
    if (cut == Cut::FlowerStrip) {
        if (t.getType() != HUA || number < 1 || number > 8) return false;
        const int w = picture.getPixelsWide() / 8;
        cell = eng::Rect(float((number - 1) * w), 0, float(w), float(picture.getPixelsHigh()));
        return true;
    }
    if (number < 1 || number > 9 || row < 0 || row > 3) return false;
    const int w = picture.getPixelsWide() / 9;
    const int h = picture.getPixelsHigh() / 4;
    cell = eng::Rect(float((number - 1) * w), float(row * h), float(w), float(h));
    return true;
}

}  // namespace

Sparrow* Sparrow::create() {
    return eng::createAndInit<Sparrow>();
}

Sparrow* Sparrow::create(int code) {
    Sparrow* tile = create();
    // The code is set after create() because init() resets it to 0. No picture is chosen yet; the
    // tile needs an update() to show one.
    if (tile) tile->code = code;
    return tile;
}

Sparrow::~Sparrow() {
    removeChild(bodySprite);
    removeChild(faceSprite);
}

bool Sparrow::init() {
    if (!eng::Layer::init()) return false;
    state = STAND;
    direction = 0;
    code = 0;
    isGray = false;
    bodySprite = eng::Sprite::create();
    faceSprite = eng::Sprite::create();
    if (!bodySprite || !faceSprite) return false;
    addChild(bodySprite);
    addChild(faceSprite);
    isBig = false;
    isMid = false;
    uiScale = designScale();
    setCascadeColorEnabled(true);
    setTouchEnabled(true);
    // A touch one tile claims reaches no other tile: neighbouring boxes share their edges. A
    // touch the tile refuses still goes on to the listeners below.
    setSwallowTouches(true);
    isDragging = false;
    return true;
}

void Sparrow::update() {
    if (direction < 0 || direction > 3) return;
    if (state < STAND || state > SMALL_LIE) return;
    const float s = uiScale;
    const bool small = state == SMALL_LIE;

    eng::Texture* body = eng::TextureCache::get().addImage(bodyPicture(*this));
    bodySprite->setTexture(body);
    bodySprite->setTextureRect(eng::Rect(0, 0, float(body->getPixelsWide()), float(body->getPixelsHigh())));
    bodySprite->setScale(small ? 0.6f * s : s);

    const FacePicture face = facePicture(*this);
    eng::Rect cell;
    eng::Texture* sheet = face.cut == Cut::None ? nullptr : eng::TextureCache::get().addImage(*face.file);
    if (!sheet || !faceCell(*this, face.cut, *sheet, cell)) {
        faceSprite->setVisible(false);
        if (state == STAND) faceSprite->setScale(s);
        return;
    }
    faceSprite->setVisible(true);
    faceSprite->setTexture(sheet);
    faceSprite->setTextureRect(cell);

    if (state == STAND) {
        faceSprite->setPosition(0, -20 * s);
        faceSprite->setScale(s);
    } else if (small) {
        faceSprite->setPosition(0, 12 * s);
        faceSprite->setScale(0.6f * s);
    } else if (direction == 0 && getType() == HUA) {
        faceSprite->setPosition(0, 20 * s);
        faceSprite->setScale(isBig || isMid ? s : 0.73f * s);
    } else if ((direction == 0 || direction == 2) && isBig) {
        faceSprite->setPosition(0, 44 * s);
        faceSprite->setScale(s);
    } else {
        faceSprite->setPosition(0, 20 * s);
        faceSprite->setScale(s);
    }
}

void Sparrow::setGray(bool gray) {
    isGray = gray;
    update();
}

SparrowKind Sparrow::getType() const { return static_cast<SparrowKind>(TileCode::kind(code)); }
int Sparrow::getValue() const { return TileCode::value(code); }
bool Sparrow::isXuPai() const { return TileCode::isSuited(code); }
bool Sparrow::isZiPai() const { return TileCode::isHonour(code); }
bool Sparrow::isBuDao() const { return TileCode::isReversible(code); }
bool Sparrow::isGreen() const { return TileCode::isGreen(code); }

void Sparrow::beginSmall() {
    // Shrinks the 135-unit width used by rect() to 76 units, about 0.56 of full size.
    const float small = uiScale * (76.0f / 135.0f);
    faceSprite->runAction(eng::act::spawn({eng::act::moveTo(0.3f, eng::Vec2(0, 20 * uiScale)),
                                           eng::act::scaleTo(0.3f, small)}));
    bodySprite->runAction(eng::act::scaleTo(0.3f, small));
}

void Sparrow::beginNormal() {
    // Running actions are stopped first, or an unfinished shrink would overwrite the scales set
    // below.
    faceSprite->stopAllActions();
    bodySprite->stopAllActions();
    faceSprite->setScale(uiScale);
    bodySprite->setScale(uiScale);
}

void Sparrow::disappear() {
    eng::Action* fade = eng::act::fadeOut(0.3f);
    faceSprite->runAction(fade);
    // An action can run on only one node at a time, so the body gets its own copy of the fade.
    bodySprite->runAction(fade->clone());
}

void Sparrow::appear() {
    faceSprite->setOpacity(255);
    bodySprite->setOpacity(255);
}

void Sparrow::addPlayerDelegate(Player* player) {
    playerDelegate = player;
}

void Sparrow::removePlayerDelegate() {
    playerDelegate = nullptr;
}

// ---- touch ----

// The player answers for its table.
bool Sparrow::touchGateOpen() const {
    if (!playerDelegate || !playerDelegate->takesTileTouches()) return false;
    return direction == 0 && state == STAND && !isGray;
}

// The box reaches e units further down while its top edge stays put, and further still when the
// tile is selected. At scale 1 it is 135 wide and runs from 160 below the centre to 120 above it,
// or from 180 below once selected. The half-window shift puts it in the coordinates that
// containsTouchLocation() compares with.
eng::Rect Sparrow::rect() const {
    const eng::Size frame = eng::Director::get().getWinSize();
    const int w = int(135 * uiScale);
    const int h = int(240 * uiScale);
    const int e = isSelected ? 60 : 40;
    return eng::Rect(float(-(w / 2)) - frame.width / 2, float(-(h / 2) - e) - frame.height / 2, float(w),
                     float(h + e));
}

bool Sparrow::containsTouchLocation(eng::Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

namespace {
// Marks the slide home after a short drag, so that onTouchBegan() can tell it from other actions
// on the tile.
constexpr int kSlideBackTag = 0x5b01;
}  // namespace

bool Sparrow::onTouchBegan(eng::Touch* touch) {
    // A tile no player holds (a replaced flower, invisible where it stood) claims nothing: the
    // claimed touch would be kept from the hand tile now standing there.
    if (!touchGateOpen() || !playerDelegate || !containsTouchLocation(touch)) return false;
    // A tile still sliding back from a short drag is put where it was going; any other move of
    // the tile stops here, so the finger and an action never both move it.
    if (getActionByTag(kSlideBackTag)) setPosition(touchBeginPos);
    stopAllActions();
    // Read only after the snap above. If a tile were caught halfway home, its passing position
    // would otherwise become the place it returns to.
    touchBeginPos = getPosition();
    return true;
}

void Sparrow::onTouchMoved(eng::Touch* touch) {
    if (!touchGateOpen() || !playerDelegate) return;
    // A finger that wanders less than 10 design units is still a tap.
    const eng::Vec2 moved = touch->getLocation() - touch->getStartLocation();
    // The threshold applies only until the drag starts; moving back within it does not turn the
    // drag into a tap again.
    if (!isDragging && moved.length() < 10 * uiScale) return;
    if (!isDragging) savedZOrder = getLocalZOrder();
    isDragging = true;
    // The offset is the whole distance from the touch's start, not a step since the last event, so
    // nothing accumulates.
    setPosition(touchBeginPos + moved);
    if (getParent()) getParent()->reorderChild(this, 214);
}

void Sparrow::applyDragRule() {
    // Only upward travel counts, and it must exceed 240 design units. At scale 0.5, a tile dropped
    // 121 above its start is passed to the player, while one at exactly 120 slides back.
    if (getPositionY() - touchBeginPos.y > 240 * uiScale) {
        // The tile must outlive this call, since isSelected here and isDragging in onTouchEnded()
        // are written after it returns.
        playerDelegate->sparrowClick(this, false);
    } else {
        runAction(eng::act::moveTo(0.1f, touchBeginPos))->setTag(kSlideBackTag);
        if (getParent()) getParent()->reorderChild(this, 200);
    }
    isSelected = false;
}

void Sparrow::onTouchEnded(eng::Touch* touch) {
    if (!touchGateOpen() || !playerDelegate) return;
    if (containsTouchLocation(touch)) {
        if (isDragging) {
            applyDragRule();
        } else if (!isSelected) {
            // The first tap selects and a second tap on the selected tile clicks it. The flag is
            // set before the call, so the player already sees this tile as selected.
            isSelected = true;
            playerDelegate->sparrowUpdate(this);
        } else {
            playerDelegate->sparrowClick(this, false);
        }
    } else if (isDragging) {
        applyDragRule();
    }
    isDragging = false;
}

void Sparrow::onTouchCancelled(eng::Touch* touch) {
    if (touchGateOpen() && playerDelegate) isDragging = false;
}

bool Sparrow::isJiang() const { return TileCode::isJiang(code); }
