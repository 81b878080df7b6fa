/*
 * Turns manifest entries into files in the output folder. build picks the entries of one kind and
 * shares them among threads, make produces one file, and paint maps an entry's painter word and
 * arguments to a painter call. The workers share the painters through const methods and coordinate
 * through two atomics. An entry for which make returns false does not stop the others; it only
 * turns the final result to false.
 */
#include "AssetBuilder.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "Style.h"

namespace assets {

namespace {

// The numbers follow edgeGlow's sides, so an unknown or empty word falls back to 0, the bottom.
int sideOf(const std::string& word) {
    if (word == "right") return 1;
    if (word == "up") return 2;
    if (word == "left") return 3;
    return 0;
}

// Base 16 makes "ff8000" the value 0xff8000. Text without a leading hex number makes stoul throw,
// which make reports as a bad argument.
Color hexColor(const std::string& hex) { return rgb(static_cast<uint32_t>(std::stoul(hex, nullptr, 16))); }

}  // namespace

// Members are built in the order the class declares them, so fonts_ must stay ahead of the
// painters and tiles_ ahead of board_, which keeps references to both. outDir is moved from here,
// so sounds_ reads the member instead.
AssetBuilder::AssetBuilder(std::string outDir, const std::string& fontDir)
    : outDir_(std::move(outDir)), fonts_(fontDir), tiles_(fonts_), controls_(fonts_), board_(fonts_, tiles_),
      sounds_(outDir_) {}

Canvas AssetBuilder::paint(const Asset& a) const {
    const int w = a.width, h = a.height;
    const std::string& p = a.painter;
    bool pressed = a.has("pressed"), gray = a.has("gray");
    // Painters whose arguments start with a palette, a language and a text.
    if (p == "button") return controls_.button(w, h, palette(a.arg(0)), a.arg(1), a.arg(2), pressed);
    if (p == "round") return controls_.roundButton(w, h, palette(a.arg(0)), a.arg(1), a.arg(2), pressed);
    if (p == "banner") return controls_.banner(w, h, palette(a.arg(0)), a.arg(1), a.arg(2));
    if (p == "panel") return controls_.panel(w, h, a.arg(0), a.arg(1), std::stoi(a.value("frame", "24")));
    if (p == "burst") return controls_.burst(w, h, hexColor(a.arg(0)), std::stoi(a.value("rays", "12")));
    if (p == "plate") return controls_.plate(w, h, std::stof(a.value("opacity", "0.7")));
    if (p == "band") return controls_.band(w, h);
    if (p == "icon") return controls_.icon(w, h, a.arg(0), pressed);
    if (p == "coins") return controls_.coinFrame(w, h, a.has("plus"), pressed);
    if (p == "card") return controls_.card(w, h, pressed);
    if (p == "cloth") return board_.tableCloth(w, h, a.arg(0), a.arg(1));
    if (p == "start") return board_.startScreen(w, h, a.arg(0), a.arg(1));
    if (p == "title") return board_.title(w, h, a.arg(0), a.arg(1));
    if (p == "glow") return board_.edgeGlow(w, h, sideOf(a.arg(0)));
    if (p == "dice") return board_.diceStrip(w, h, std::stoi(a.arg(0)), std::stoi(a.value("seed", "1")));
    // The number of glyph cells comes from the entry's columns, not from an argument.
    if (p == "digits") return board_.digitStrip(w, h, a.columns, a.arg(0));
    if (p == "winds") return board_.windMarkers(w, h);
    if (p == "badge") return board_.badge(w, h, a.arg(0), a.arg(1));
    if (p == "arrow") return board_.arrow(w, h);
    if (p == "flowericon") return board_.flowerIcon(w, h);
    if (p == "tile-stand") return tiles_.standing(w, h, sideOf(a.arg(0)), gray);
    if (p == "tile-lie") return tiles_.lying(w, h, std::stoi(a.arg(0)), true, gray);
    if (p == "tile-cover") return tiles_.lying(w, h, std::stoi(a.arg(0)), false, gray);
    if (p == "tile-faces") return tiles_.faceSheet(w, h, sideOf(a.arg(0)), gray);
    if (p == "tile-flowers") {
        return tiles_.flowerStrip(w, h, gray, std::stoi(a.value("top", "0")), std::stoi(a.value("bottom", "0")));
    }
    return {};
}

bool AssetBuilder::make(const Asset& a) const {
    if (a.kind == AssetKind::Sound) return sounds_.make(a);
    Canvas picture;
    // An exception that left a worker thread would end the whole program, so number errors stop
    // here and cost one asset.
    try {
        picture = paint(a);
    } catch (const std::exception& e) {  // a malformed number in the manifest
        std::fprintf(stderr, "assettool: line %d: bad argument for %s (%s)\n", a.line, a.name.c_str(), e.what());
        return false;
    }
    // paint returns an empty canvas when no painter word matched.
    if (picture.empty()) {
        std::fprintf(stderr, "assettool: line %d: unknown painter %s\n", a.line, a.painter.c_str());
        return false;
    }
    std::string path = outDir_ + "/" + a.name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!picture.savePng(path)) {
        std::fprintf(stderr, "assettool: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool AssetBuilder::build(const Manifest& manifest, AssetKind kind, int jobs) {
    std::vector<const Asset*> work;
    // These pointers stay valid because every worker is joined before build returns.
    for (const auto& a : manifest.assets) if (a.kind == kind) work.push_back(&a);
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(1, jobs); ++i) {
        workers.emplace_back([&] {
            // next++ hands each index to one worker. With 3 entries and 2 workers, indexes 0, 1
            // and 2 are made once, and each worker leaves at its first index of 3 or more.
            for (size_t k = next++; k < work.size(); k = next++) {
                if (!make(*work[k])) ok = false;
            }
        });
    }
    // The threads hold references to the locals above, so they must end before ok is read and the
    // function returns.
    for (auto& t : workers) t.join();
    return ok;
}

}  // namespace assets
