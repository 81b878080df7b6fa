// Draws every picture and makes every sound of the manifest, several at a time.
#pragma once

#include <string>

#include "BoardPainter.h"
#include "Canvas.h"
#include "ControlPainter.h"
#include "Fonts.h"
#include "Manifest.h"
#include "SoundMaker.h"
#include "TilePainter.h"

namespace assets {

class AssetBuilder {
public:
    // Fonts are read from fontDir (the game's font files, made beforehand).
    AssetBuilder(std::string outDir, const std::string& fontDir);

    // Makes the assets of one kind; false when any of them failed.
    bool build(const Manifest& manifest, AssetKind kind, int jobs);

private:
    // The picture of one manifest line; empty when its painter is unknown.
    Canvas paint(const Asset& asset) const;
    bool make(const Asset& asset) const;

    std::string outDir_;
    Fonts fonts_;
    TilePainter tiles_;
    ControlPainter controls_;
    BoardPainter board_;
    SoundMaker sounds_;
};

}  // namespace assets
