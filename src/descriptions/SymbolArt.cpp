// Interpreter of the symbol drawing language and reader of the symbol source file.
#include "descriptions/SymbolArt.h"

#include "graphics/Surface.h"
#include "platform/Utf8.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kArtSize = 1000;

class ArtDrawer {
public:
    ArtDrawer(Surface& s, const Rect& box) : s_(s), box_(box) {}

    void Run(std::string_view commands) {
        std::size_t from = 0;
        while (from <= commands.size()) {
            const auto semi = commands.find(';', from);
            const auto cmd = utf8::Trim(
                commands.substr(from, semi == std::string_view::npos ? std::string_view::npos : semi - from));
            if (!cmd.empty()) One(cmd);
            if (semi == std::string_view::npos) break;
            from = semi + 1;
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& cmd, const std::string& why) {
        throw std::runtime_error("\"" + cmd + "\": " + why);
    }

    std::int32_t X(int x) const {
        return box_.left +
               static_cast<std::int32_t>(std::lround(double(x) * (box_.right - box_.left) / kArtSize));
    }
    std::int32_t Y(int y) const {
        return box_.bottom +
               static_cast<std::int32_t>(std::lround(double(y) * (box_.top - box_.bottom) / kArtSize));
    }
    std::int32_t Len(int v) const {
        return static_cast<std::int32_t>(
            std::lround(double(v) * std::abs(box_.right - box_.left) / kArtSize));
    }
    Point P(int x, int y) const { return {X(x), Y(y)}; }

    void UsePen(bool filled) {
        Pen pen = pen_;
        Brush brush;
        if (filled) {
            pen.style = PenStyle::Null;
            brush = {BrushStyle::Solid, kBlack};
        }
        s_.SetPen(pen);
        s_.SetBrush(brush);
    }

    std::vector<Point> Points(const std::vector<int>& n, std::size_t min, const std::string& cmd) const {
        if (n.size() < min * 2 || n.size() % 2 != 0)
            Fail(cmd, "needs at least " + std::to_string(min) + " points");
        std::vector<Point> pts;
        for (std::size_t i = 0; i < n.size(); i += 2)
            pts.push_back(P(n[i], n[i + 1]));
        return pts;
    }

    void One(const std::string& cmd) {
        std::istringstream in(cmd);
        std::string op;
        in >> op;
        std::string text;
        if (op == "text") {
            const auto q1 = cmd.find('"');
            const auto q2 = cmd.rfind('"');
            if (q1 == std::string::npos || q2 == q1) Fail(cmd, "text needs a quoted string");
            text = cmd.substr(q1 + 1, q2 - q1 - 1);
            in.str(cmd.substr(0, q1));
            in.clear();
            in >> op;
        } else if (op == "cap") {
            std::string how;
            in >> how;
            if (how == "round")
                pen_.cap = PenCap::Round;
            else if (how == "flat")
                pen_.cap = PenCap::Flat;
            else if (how == "square")
                pen_.cap = PenCap::Square;
            else
                Fail(cmd, "cap is round, flat or square");
            return;
        }
        std::vector<int> n;
        for (std::string word; in >> word;) {
            try {
                std::size_t used = 0;
                n.push_back(std::stoi(word, &used));
                if (used != word.size()) throw std::invalid_argument(word);
            } catch (const std::exception&) {
                Fail(cmd, "\"" + word + "\" is not a whole number");
            }
        }
        const auto need = [&](std::size_t count) {
            if (n.size() != count) Fail(cmd, "takes " + std::to_string(count) + " numbers");
        };
        const auto inBox = [&](std::initializer_list<std::size_t> idx) {
            for (auto i : idx)
                if (n[i] < 0 || n[i] > kArtSize) Fail(cmd, "co-ordinate outside 0..1000");
        };
        const auto allInBox = [&]() {
            for (int v : n)
                if (v < 0 || v > kArtSize) Fail(cmd, "co-ordinate outside 0..1000");
        };
        const auto circleRect = [&](int cx, int cy, int rx, int ry) {
            if (cx - rx < 0 || cx + rx > kArtSize || cy - ry < 0 || cy + ry > kArtSize || rx <= 0 || ry <= 0)
                Fail(cmd, "shape outside 0..1000");
            return Rect{X(cx - rx), Y(cy + ry), X(cx + rx), Y(cy - ry)};
        };

        if (op == "w") {
            need(1);
            pen_.width = Len(n[0]);
        } else if (op == "dash") {
            need(2);
            pen_.style = n[0] > 0 ? PenStyle::Dash : PenStyle::Solid;
        } else if (op == "line") {
            allInBox();
            UsePen(false);
            const auto pts = Points(n, 2, cmd);
            s_.Polyline(pts);
        } else if (op == "poly" || op == "fill") {
            allInBox();
            UsePen(op == "fill");
            const auto pts = Points(n, 3, cmd);
            s_.Polygon(pts);
        } else if (op == "circle" || op == "disc") {
            need(3);
            UsePen(op == "disc");
            s_.Ellipse(circleRect(n[0], n[1], n[2], n[2]));
        } else if (op == "ellipse" || op == "oval") {
            need(4);
            UsePen(op == "oval");
            s_.Ellipse(circleRect(n[0], n[1], n[2], n[3]));
        } else if (op == "arc") {
            need(5);
            UsePen(false);
            const Rect r = circleRect(n[0], n[1], n[2], n[2]);
            const auto at = [&](int deg) {
                const double a = deg * std::numbers::pi / 180.0;
                return Point{X(n[0]) + static_cast<std::int32_t>(std::lround(Len(n[2]) * std::cos(a))),
                             Y(n[1]) + static_cast<std::int32_t>(std::lround(Len(n[2]) * std::sin(a)))};
            };
            s_.Arc(r, at(n[3]), at(n[4]));
        } else if (op == "rect" || op == "box") {
            need(4);
            inBox({0, 1, 2, 3});
            UsePen(op == "box");
            s_.Rectangle({X(std::min(n[0], n[2])), Y(std::max(n[1], n[3])), X(std::max(n[0], n[2])),
                          Y(std::min(n[1], n[3]))});
        } else if (op == "text") {
            need(3);
            inBox({0, 1});
            Font f;
            f.height = Len(n[2]);
            f.weight = 700;
            s_.SetFont(f);
            s_.SetTextColor(kBlack);
            s_.SetBackground(kWhite, false);
            s_.SetTextAlign(AlignCenter | AlignTop);
            s_.TextOut({X(n[0]), Y(n[1]) + f.height / 2}, text);
        } else {
            Fail(cmd, "unknown command");
        }
    }

    Surface& s_;
    Rect box_;
    Pen pen_{40, kBlack, PenStyle::Solid, PenCap::Round, PenJoin::Round};
};

} // namespace

void DrawSymbolArt(Surface& surface, std::string_view commands, const Rect& box) {
    ArtDrawer(surface, box).Run(commands);
}

std::vector<SymbolSource> ParseSymbolSource(std::string_view text) {
    static const std::map<std::string, int> kTitleKeys = {{"en", 0}, {"da", 1}, {"de", 2}, {"fr", 3},
                                                          {"it", 4}, {"sv", 5}, {"au", 6}};
    std::vector<SymbolSource> out;
    std::set<std::string> codes;
    std::vector<std::array<bool, 7>> seen;
    const auto fail = [](int line, const std::string& why) {
        throw std::runtime_error("line " + std::to_string(line) + ": " + why);
    };
    const auto finish = [&]() {
        if (out.empty()) return;
        const SymbolSource& s = out.back();
        for (const auto& [key, index] : kTitleKeys)
            if (!seen.back()[static_cast<std::size_t>(index)])
                fail(s.line, s.code + " has no title \"" + key + "\"");
        if (s.draw.empty()) fail(s.line, s.code + " has no drawing");
    };

    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::string line = utf8::Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) fail(lineNo, "a symbol starts with [CODE]");
            finish();
            SymbolSource s;
            s.code = line.substr(1, line.size() - 2);
            s.line = lineNo;
            if (!codes.insert(s.code).second) fail(lineNo, s.code + " is given twice");
            out.push_back(std::move(s));
            seen.push_back({});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) fail(lineNo, "expected key = value");
        if (out.empty()) fail(lineNo, "a value before the first [CODE]");
        const std::string key = utf8::Trim(line.substr(0, eq));
        const std::string value = utf8::Trim(line.substr(eq + 1));
        SymbolSource& s = out.back();
        if (key == "iof") {
            s.iof = value;
        } else if (key == "draw") {
            s.draw += (s.draw.empty() ? "" : ";") + value;
        } else if (const auto it = kTitleKeys.find(key); it != kTitleKeys.end()) {
            s.titles[static_cast<std::size_t>(it->second)] = value;
            seen.back()[static_cast<std::size_t>(it->second)] = true;
        } else {
            fail(lineNo, "unknown key " + key);
        }
    }
    finish();
    return out;
}
