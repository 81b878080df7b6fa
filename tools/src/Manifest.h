// The list of every asset the game loads, read from tools/manifest.txt.
//
// One asset a line: name, size (WxH or -), cell grid (CxR or -), painter, then the painter's
// arguments; "quoted text" may hold spaces; '#' starts a comment.
#pragma once

#include <string>
#include <vector>

namespace assets {

enum class AssetKind { Picture, Sound, Font };

struct Asset {
    std::string name;  // path under the asset folder, e.g. "ogg/5tong.ogg"
    AssetKind kind = AssetKind::Picture;
    int width = 0, height = 0;  // pictures only
    int columns = 1, rows = 1;  // equal cells of a sheet or strip
    std::string painter;
    std::vector<std::string> args;
    int line = 0;

    bool has(const std::string& flag) const;
    // The argument after a key, e.g. value("inset") of "... inset 6"; fallback when absent.
    std::string value(const std::string& key, const std::string& fallback = "") const;
    const std::string& arg(size_t i) const;
};

struct Manifest {
    std::vector<Asset> assets;
    std::vector<std::string> errors;

    static Manifest load(const std::string& path);
    static Manifest parse(const std::string& text);
    const Asset* find(const std::string& name) const;
};

// The picture a language variant belongs to: "btn_chi_on_en.png" -> "btn_chi_on.png",
// "bg_t-big.png" -> "bg-big.png"; empty when the name is no variant.
std::string variantBase(const std::string& name);

}  // namespace assets
