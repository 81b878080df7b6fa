#include "FontResolver.h"

#include <sys/stat.h>

#include <cctype>
#include <set>
#include <utility>
#include <vector>

#include "eng/Headless.h"
#include "eng/Log.h"

namespace eng {

namespace {

// Faces that stand in for the names of platform fonts, in order of preference.
const std::vector<std::string>& systemFaces(const std::string& name) {
    static const std::vector<std::string> helvetica{"HelveticaNeue.ttf", "Arial.ttf"};
    static const std::vector<std::string> arial{"Arial.ttf", "HelveticaNeue.ttf"};
    static const std::vector<std::string> none;
    if (name == "Helvetica" || name == "Helvetica Neue" || name == "HelveticaNeue") return helvetica;
    if (name == "Arial") return arial;
    return none;
}

// Faces that draw what a system font's face lacks, in order of preference.
const char* const kFallbackFaces[] = {"FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "HYXingKaiJ.ttf"};

// The last resort when the asset directory has no usable face.
const char* const kSystemDefaultFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool isFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool hasFontExtension(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file for a font file name, looked up as given, then in "fonts/", then at the top.
std::string findFontFile(const std::string& file) {
    if (!file.empty() && file[0] == '/') return isFile(file) ? file : std::string();
    const std::string base = baseName(file);
    for (const std::string& candidate : {file, "fonts/" + base, base}) {
        std::string full = fullPathForFilename(candidate);
        if (isFile(full)) return full;
    }
    return {};
}

std::string findSystemFace(const std::string& name) {
    for (const std::string& face : systemFaces(name)) {
        std::string found = findFontFile(face);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

std::string resolveFontPath(const std::string& name) {
    std::string found = hasFontExtension(name) ? findFontFile(name) : findSystemFace(name);
    if (found.empty() && !hasFontExtension(name)) found = findFontFile(name + ".ttf");
    if (!found.empty()) return found;

    static std::set<std::string> reported;
    if (reported.insert(assetDirectory() + '\n' + name).second)
        log("font \"%s\" not found; using the default face", name.c_str());
    found = findSystemFace("Helvetica");
    if (found.empty() && isFile(kSystemDefaultFace)) found = kSystemDefaultFace;
    return found;
}

std::vector<std::string> fallbackFontPaths(const std::string& name) {
    std::vector<std::string> paths;
    if (hasFontExtension(name)) return paths;
    for (const char* face : kFallbackFaces) {
        std::string found = findFontFile(face);
        if (!found.empty()) paths.push_back(std::move(found));
    }
    return paths;
}

}  // namespace eng
