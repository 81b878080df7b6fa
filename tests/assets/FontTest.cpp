// The game's fonts open in SDL_ttf, hold the characters the game writes, and the traditional
// fonts draw simplified text in traditional characters.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using asset_test::assetPath;

struct FontCase {
    const char* font;
    const char* sample;  // characters the game draws with this font
};

const FontCase kFonts[] = {
    {"HYXingKaiJ.ttf", "底分:100 番值不足8番，无法胡牌。胜场负场流局自摸放炮得分总计性别音效语言简体中文"},
    {"HYXingKaiF.ttf", "番值不足8番，无法胡牌。胜场负场流局总计性别男女音效开关语言繁体中文"},
    {"FZLanTingHeiS.ttf", "底分:100   起胡番值:8 东风 东局 一、名词解释 和牌 荒庄 结算 • 金币无法保存：磁盘空间不足 存档文件夹只读 无法写入磁盘"},
    {"FZLanTingHeiT.ttf", "底分:100   起胡番值:8 南风 西局 二、麻将牌 补花 行牌 番种说明 金币无法保存：磁盘空间不足 存档文件夹只读 无法写入磁盘"},
    {"MaiandraGD.ttf", "× 0123456789 Less than 8 points.Can't be a ready hand. Wins: Draw Score Total:"},
    {"HelveticaNeue.ttf", "Glossary Tile information • Point of Coins cannot be saved: the disk is full read-only written"},
    {"Arial.ttf", "・• "},
};

std::vector<Uint32> codePoints(const std::string& utf8) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The pixels of a text drawn in a font, as a string of alpha bytes with the size in front.
std::string render(const char* font, const char* text) {
    TTF_Font* f = TTF_OpenFont(assetPath(font).c_str(), 64);
    if (!f) return "";
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(f);
    if (!s) return "";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    std::string out = std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ":";
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) out.push_back(static_cast<char>(row[x * 4 + 3]));
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(Fonts, EachOpensAndHoldsTheCharactersTheGameDraws) {
    for (const auto& c : kFonts) {
        TTF_Font* f = TTF_OpenFont(assetPath(c.font).c_str(), 40);
        ASSERT_NE(f, nullptr) << c.font << ": " << TTF_GetError();
        for (Uint32 cp : codePoints(c.sample)) {
            if (cp == ' ') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << c.font << " lacks U+" << std::hex << cp;
        }
        TTF_CloseFont(f);
    }
}

struct TraditionalCase {
    const char* traditionalFont;
    const char* simplifiedFont;
    const char* simplified;
    const char* traditional;
};

// Words the game stores in simplified characters and shows in traditional mode.
const TraditionalCase kTraditional[] = {
    {"HYXingKaiF.ttf", "HYXingKaiJ.ttf", "门风刻", "門風刻"},
    {"HYXingKaiF.ttf", "HYXingKaiJ.ttf", "番值不足8番，无法胡牌。", "番值不足8番，無法胡牌。"},
    {"HYXingKaiF.ttf", "HYXingKaiJ.ttf", "胜场:3  负场:2  流局:1", "勝場:3  負場:2  流局:1"},
    {"FZLanTingHeiT.ttf", "FZLanTingHeiS.ttf", "门风刻", "門風刻"},
    {"FZLanTingHeiT.ttf", "FZLanTingHeiS.ttf", "三、补花", "三、補花"},
    {"FZLanTingHeiT.ttf", "FZLanTingHeiS.ttf", "清一色 绿一色 双暗杠", "清一色 綠一色 雙暗槓"},
    {"FZLanTingHeiT.ttf", "FZLanTingHeiS.ttf", "金币无法保存：磁盘空间不足", "金幣無法保存：磁盤空間不足"},
    {"FZLanTingHeiT.ttf", "FZLanTingHeiS.ttf", "存档文件夹只读 无法写入", "存檔文件夾只讀 無法寫入"},
};

TEST(Fonts, TraditionalFontsDrawSimplifiedTextInTraditionalForm) {
    for (const auto& c : kTraditional) {
        std::string fromSimplified = render(c.traditionalFont, c.simplified);
        ASSERT_FALSE(fromSimplified.empty()) << c.traditionalFont;
        EXPECT_EQ(fromSimplified, render(c.traditionalFont, c.traditional))
            << c.traditionalFont << " does not draw " << c.simplified << " as " << c.traditional;
        // The simplified font keeps the simplified forms, or the check above proves nothing.
        EXPECT_NE(render(c.simplifiedFont, c.simplified), render(c.simplifiedFont, c.traditional)) << c.simplified;
    }
}

}  // namespace
