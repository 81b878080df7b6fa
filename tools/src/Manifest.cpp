/*
 * Turns the manifest text into a list of assets and a list of error messages. A bad line is
 * reported with its number and left out while parsing goes on, so one run gathers the first fault
 * of each bad line; callers need to look at errors before relying on the list. Reading a file just
 * feeds its text to parse, and an unreadable file gives no assets and one error.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace assets {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Quotes and '#' count only at the start of a token, so a#b is one plain token while a separate #
// ends the line. The quotes are dropped, and "" yields an empty argument. A missing closing quote
// sets ok to false.
std::vector<std::string> tokens(const std::string& line, bool& ok) {
    std::vector<std::string> out;
    ok = true;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') { ++i; continue; }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) { ok = false; return out; }
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

bool pair(const std::string& s, int& a, int& b) {
    // A dash leaves both numbers as they were, so the defaults of Asset stand: size 0x0 and one
    // cell.
    if (s == "-") return true;
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    try {
        a = std::stoi(s.substr(0, x));
        b = std::stoi(s.substr(x + 1));
    } catch (...) {
        // std::stoi throws on text without a leading number and on values too large for an int;
        // both count as a bad pair.
        return false;
    }
    return a > 0 && b > 0;
}

}  // namespace

bool Asset::has(const std::string& flag) const {
    for (const auto& a : args) if (a == flag) return true;
    return false;
}

std::string Asset::value(const std::string& key, const std::string& fallback) const {
    // The first match wins. A key that is the last argument has nothing after it and gives the
    // fallback.
    for (size_t i = 0; i + 1 < args.size(); ++i) if (args[i] == key) return args[i + 1];
    return fallback;
}

const std::string& Asset::arg(size_t i) const {
    // A static string, so the returned reference stays valid when the index is out of range.
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

Manifest Manifest::parse(const std::string& text) {
    Manifest m;
    std::istringstream in(text);
    std::string line;
    std::set<std::string> seen;
    for (int number = 1; std::getline(in, line); ++number) {
        bool ok = true;
        auto t = tokens(line, ok);
        std::string where = "line " + std::to_string(number) + ": ";
        if (!ok) { m.errors.push_back(where + "unterminated quote"); continue; }
        if (t.empty()) continue;
        if (t.size() < 4) { m.errors.push_back(where + "needs name, size, cells and painter"); continue; }
        Asset a;
        a.name = t[0];
        a.line = number;
        a.kind = endsWith(a.name, ".ogg") ? AssetKind::Sound : endsWith(a.name, ".ttf") ? AssetKind::Font
                                                                                         : AssetKind::Picture;
        if (a.kind == AssetKind::Picture && !endsWith(a.name, ".png")) {
            m.errors.push_back(where + "unknown file type " + a.name);
            continue;
        }
        if (!pair(t[1], a.width, a.height) || !pair(t[2], a.columns, a.rows)) {
            m.errors.push_back(where + "bad size or cells");
            continue;
        }
        // Columns and rows are above zero here, as pair has checked, so the remainders cannot
        // divide by zero. A 300x100 sheet passes with 3x1 cells but not with 3x3, as 100 leaves 1.
        // A picture with a dash for its size fails too.
        if (a.kind == AssetKind::Picture && (a.width == 0 || a.width % a.columns || a.height % a.rows)) {
            m.errors.push_back(where + a.name + " needs a size that splits into equal cells");
            continue;
        }
        // Names are recorded only after the other checks, so a rejected line does not block a
        // later correct one of the same name.
        if (!seen.insert(a.name).second) { m.errors.push_back(where + "duplicate " + a.name); continue; }
        a.painter = t[3];
        a.args.assign(t.begin() + 4, t.end());
        m.assets.push_back(std::move(a));
    }
    return m;
}

Manifest Manifest::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Manifest m;
        m.errors.push_back("cannot read " + path);
        return m;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str());
}

// The pointer leads into the assets vector and is void once that grows or the manifest goes.
const Asset* Manifest::find(const std::string& name) const {
    for (const auto& a : assets) if (a.name == name) return &a;
    return nullptr;
}

// Works on the name alone: whether the base picture exists is not checked, and any picture ending
// in _t or _en counts as a variant.
std::string variantBase(const std::string& name) {
    for (const std::string suffix : {"_en", "_t"}) {
        std::string png = suffix + ".png";
        if (endsWith(name, png)) return name.substr(0, name.size() - png.size()) + ".png";
        std::string big = suffix + "-big.png";
        if (endsWith(name, big)) return name.substr(0, name.size() - big.size()) + "-big.png";
    }
    return "";
}

}  // namespace assets
