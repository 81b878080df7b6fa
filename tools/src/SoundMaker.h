// Makes the OGG sounds: effects synthesised here, voices spoken by espeak-ng; sox encodes both.
#pragma once

#include <string>

#include "Manifest.h"

namespace assets {

class SoundMaker {
public:
    // Scratch files go to a temporary folder of this process, removed with the maker.
    explicit SoundMaker(std::string outDir);
    ~SoundMaker();
    SoundMaker(const SoundMaker&) = delete;
    SoundMaker& operator=(const SoundMaker&) = delete;

    // "effect NAME" or "voice male|female PINYIN [claim]"; false (with a message) when it fails.
    bool make(const Asset& asset) const;

private:
    bool effect(const std::string& name, const std::string& wav) const;
    bool speak(const std::string& text, bool female, bool claim, const std::string& wav) const;

    std::string outDir_;
    std::string scratch_;
    std::string maleVoice_, maleClaimVoice_;  // espeak-ng voice files in the scratch folder
};

}  // namespace assets
