// JSON form of an event. Keys are fixed: scripts depend on them.
#include "cli/EventJson.h"

#include "model/EventDocument.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"

#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::ordered_json;

namespace {

constexpr int kTextNotStorable = 62000;
constexpr int kValueOutOfRange = 62002;

ordered_json Pt(Point p) {
    return ordered_json::array({p.x, p.y});
}

ordered_json Column(const DescriptionColumn& c) {
    return {{"kind", c.kind}, {"diagonal", c.diagonal}, {"first", c.first}, {"second", c.second}};
}

ordered_json ControlJson(const CControl& c) {
    ordered_json cols = ordered_json::array();
    for (int i = CControl::kColumnC; i <= CControl::kColumnH; ++i)
        cols.push_back(Column(c.columns[i]));
    return {{"code", c.Code()},
            {"type", c.type},
            {"position", Pt(c.position)},
            {"marked", c.marked},
            {"circleGaps", c.circleGaps},
            {"numberOffset", Pt(c.numberOffset)},
            {"freeText", c.freeText},
            {"columns", cols},
            {"usesPredefinedPunch", c.usesPredefinedPunch},
            {"punch", c.punch.bytes},
            {"emitSameAsControl", c.emitSameAsControl},
            {"emitCode", c.emitCode}};
}

ordered_json CourseJson(const CCourse& c) {
    ordered_json entries = ordered_json::array();
    for (const auto& e : c.entries) {
        ordered_json offsets = ordered_json::array();
        for (const auto& p : e.numberOffsets)
            offsets.push_back(Pt(p));
        entries.push_back({{"branched", e.branched}, {"codes", e.codes}, {"numberOffsets", offsets}});
    }
    return {{"name", c.GetName()},
            {"length", c.length},
            {"useCalculatedLength", c.useCalculatedLength},
            {"climb", c.climb},
            {"printAsText", c.printAsText},
            {"start", c.start},
            {"finish", c.finish},
            {"entries", entries},
            {"relayLegs", c.relayLegs},
            {"groupCount", c.groupCount},
            {"groupLimits", c.groupLimits},
            {"variationCount", c.variationCount},
            {"teamIndexSum", c.teamIndexSum}};
}

ordered_json ClassJson(const CClass& c) {
    return {{"name", c.GetName()},
            {"course", c.course},
            {"competitors", c.competitors},
            {"printTextual", c.printTextual}};
}

// --- reading ---

[[noreturn]] void OutOfRange(const std::string& key) {
    throw JsonInputError(Strings::Format(kValueOutOfRange, {key}));
}

std::int64_t Int(const ordered_json& v, const std::string& key, std::int64_t lo, std::int64_t hi) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (!v.is_number_integer() &&
        !(v.is_number_float() && v.get<double>() == static_cast<std::int64_t>(v.get<double>())))
        throw JsonInputError("\"" + key + "\": " + std::string(v.type_name()));
    const auto n = v.is_number_float() ? static_cast<std::int64_t>(v.get<double>()) : v.get<std::int64_t>();
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) OutOfRange(key);
    if (n < lo || n > hi) OutOfRange(key);
    return n;
}

template <class T> void GetInt(const ordered_json& o, const char* key, T& out) {
    if (o.contains(key))
        out = static_cast<T>(Int(o[key], key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

void GetBool(const ordered_json& o, const char* key, bool& out) {
    if (o.contains(key))
        out = Int(o[key], key, std::numeric_limits<std::int64_t>::min(),
                  std::numeric_limits<std::int64_t>::max()) != 0;
}

std::string Text(const ordered_json& v, const std::string& key) {
    if (!v.is_string()) throw JsonInputError("\"" + key + "\": " + std::string(v.type_name()));
    auto s = v.get<std::string>();
    if (!CanEncode(s, CodePage::Windows1252)) throw JsonInputError(Strings::Format(kTextNotStorable, {s}));
    return s;
}

void GetText(const ordered_json& o, const char* key, std::string& out) {
    if (o.contains(key)) out = Text(o[key], key);
}

Point ToPoint(const ordered_json& v, const std::string& key) {
    if (!v.is_array() || v.size() != 2) throw JsonInputError("\"" + key + "\": [east, north]");
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    return {static_cast<std::int32_t>(Int(v[0], key, lo, hi)),
            static_cast<std::int32_t>(Int(v[1], key, lo, hi))};
}

void GetPoint(const ordered_json& o, const char* key, Point& out) {
    if (o.contains(key)) out = ToPoint(o[key], key);
}

const ordered_json& Array(const ordered_json& o, const char* key) {
    static const ordered_json empty = ordered_json::array();
    if (!o.contains(key)) return empty;
    if (!o[key].is_array()) throw JsonInputError(std::string("\"") + key + "\": " + o[key].type_name());
    return o[key];
}

const ordered_json& Object(const ordered_json& o, const char* key) {
    static const ordered_json empty = ordered_json::object();
    if (!o.contains(key)) return empty;
    if (!o[key].is_object()) throw JsonInputError(std::string("\"") + key + "\": " + o[key].type_name());
    return o[key];
}

const ordered_json& Obj(const ordered_json& v, const char* what) {
    if (!v.is_object()) throw JsonInputError(std::string("\"") + what + "\": " + v.type_name());
    return v;
}

void ReadColumn(const ordered_json& jv, DescriptionColumn& c) {
    const auto& j = Obj(jv, "columns");
    GetInt(j, "kind", c.kind);
    GetInt(j, "diagonal", c.diagonal);
    if (c.kind > 15 || c.diagonal > 15) OutOfRange("kind");
    GetText(j, "first", c.first);
    GetText(j, "second", c.second);
}

void ReadControl(const ordered_json& jv, CControl& c) {
    const auto& j = Obj(jv, "controls");
    GetText(j, "code", c.columns[CControl::kColumnB].first);
    GetInt(j, "type", c.type);
    if (c.type < 0 || c.type > 0xFFFF) OutOfRange("type");
    GetPoint(j, "position", c.position);
    GetInt(j, "marked", c.marked);
    GetInt(j, "circleGaps", c.circleGaps);
    GetPoint(j, "numberOffset", c.numberOffset);
    GetText(j, "freeText", c.freeText);
    const auto& cols = Array(j, "columns");
    if (cols.size() > 6) OutOfRange("columns");
    for (std::size_t i = 0; i < cols.size(); ++i)
        ReadColumn(cols[i], c.columns[CControl::kColumnC + i]);
    GetBool(j, "usesPredefinedPunch", c.usesPredefinedPunch);
    if (j.contains("punch")) {
        const auto& p = Array(j, "punch");
        if (p.size() > 255) OutOfRange("punch");
        c.punch.bytes.clear();
        for (const auto& b : p)
            c.punch.bytes.push_back(static_cast<std::uint8_t>(Int(b, "punch", 0, 255)));
    }
    GetBool(j, "emitSameAsControl", c.emitSameAsControl);
    GetInt(j, "emitCode", c.emitCode);
}

void ReadCourse(const ordered_json& jv, CCourse& c) {
    const auto& j = Obj(jv, "courses");
    std::string name;
    GetText(j, "name", name);
    c.SetName(name);
    GetText(j, "length", c.length);
    GetBool(j, "useCalculatedLength", c.useCalculatedLength);
    GetText(j, "climb", c.climb);
    GetInt(j, "printAsText", c.printAsText);
    GetText(j, "start", c.start);
    GetText(j, "finish", c.finish);
    for (const auto& jev : Array(j, "entries")) {
        const auto& je = Obj(jev, "entries");
        CourseEntry e;
        GetInt(je, "branched", e.branched);
        const auto& codes = Array(je, "codes");
        if (codes.size() > 4) OutOfRange("codes");
        for (std::size_t i = 0; i < codes.size(); ++i)
            e.codes[i] = Text(codes[i], "codes");
        const auto& offsets = Array(je, "numberOffsets");
        if (offsets.size() > 4) OutOfRange("numberOffsets");
        for (std::size_t i = 0; i < offsets.size(); ++i)
            e.numberOffsets[i] = ToPoint(offsets[i], "numberOffsets");
        c.entries.push_back(e);
    }
    c.UpdateVariations();
}

void ReadClass(const ordered_json& jv, CClass& c) {
    const auto& j = Obj(jv, "classes");
    std::string name;
    GetText(j, "name", name);
    c.SetName(name);
    GetText(j, "course", c.course);
    GetInt(j, "competitors", c.competitors);
    GetInt(j, "printTextual", c.printTextual);
}

} // namespace

std::string DumpEventJson(const EventDocument& doc) {
    ordered_json j;
    j["version"] = doc.FileVersion();
    j["name"] = doc.GetName();
    j["mapScale"] = doc.GetMapScale();
    j["pageOrigin"] = Pt(doc.GetPageOrigin());
    const MapLink& m = doc.GetMapLink();
    j["map"] = {{"kind", m.kind},
                {"file", m.fileName},
                {"topLeft", Pt(m.topLeft)},
                {"resolution", {m.resolutionX, m.resolutionY}},
                {"bounds", {m.bounds.left, m.bounds.top, m.bounds.right, m.bounds.bottom}}};
    j["cardOption"] = doc.GetCardOption();
    const CCardDimensions& card = doc.GetCardDimensions();
    ordered_json boxes = ordered_json::array();
    for (const auto& b : card.boxes)
        boxes.push_back({b.column, b.row});
    j["card"] = {{"type", card.cardType},   {"boxWidth", card.boxWidth}, {"boxHeight", card.boxHeight},
                 {"columns", card.columns}, {"rows", card.rows},         {"boxes", boxes}};
    j["layoutEditorSetting"] = doc.GetLayoutEditorSetting();
    j["descriptionsWhenPrinting"] = doc.GetDescriptionsWhenPrinting();
    j["printMap"] = doc.GetPrintMap();
    j["descriptionsWhenPlotting"] = doc.GetDescriptionsWhenPlotting();
    j["descriptionsOrigin"] = Pt(doc.GetDescriptionsOrigin());
    j["descriptionsBoxWidth"] = doc.GetDescriptionsBoxWidth();
    const PlotTransform& t = doc.GetPlotTransform();
    j["plot"] = {{"alignment", doc.GetPlotAlignment()},
                 {"point", Pt(doc.GetPlotPoint())},
                 {"transform", {{"origin", Pt(t.origin)}, {"c", t.c}, {"s", t.s}, {"active", t.active}}}};
    ordered_json marks = ordered_json::array();
    for (const auto& r : doc.RegistrationMarks())
        marks.push_back({{"at", Pt(r.at)}, {"visible", r.visible}});
    j["registrationMarks"] = marks;
    ordered_json aid = ordered_json::array();
    for (const auto& p : doc.FirstAidPoints())
        aid.push_back(Pt(p.at));
    j["firstAidPoints"] = aid;
    ordered_json refresh = ordered_json::array();
    for (const auto& p : doc.RefreshmentPoints())
        refresh.push_back(Pt(p.at));
    j["refreshmentPoints"] = refresh;
    ordered_json crossings = ordered_json::array();
    for (const auto& c : doc.CrossingPoints())
        crossings.push_back({{"at", Pt(c.at)}, {"direction", c.direction}});
    j["crossingPoints"] = crossings;
    ordered_json areas = ordered_json::array();
    for (const auto& a : doc.OutOfBoundsAreas()) {
        ordered_json vertices = ordered_json::array();
        for (const auto& p : a.vertices)
            vertices.push_back(Pt(p));
        areas.push_back({{"vertices", vertices}, {"boundary", a.boundary}, {"dangerous", a.dangerous}});
    }
    j["outOfBounds"] = areas;
    ordered_json legs = ordered_json::array();
    for (const auto& l : doc.Legs()) {
        ordered_json points = ordered_json::array();
        for (const auto& p : l.points)
            points.push_back({{"at", Pt(p.at)}, {"kind", p.kind}});
        legs.push_back({{"from", l.from}, {"to", l.to}, {"points", points}});
    }
    j["legs"] = legs;
    ordered_json controls = ordered_json::array();
    for (const auto& c : doc.Controls())
        controls.push_back(ControlJson(*c));
    j["controls"] = controls;
    ordered_json courses = ordered_json::array();
    for (const auto& c : doc.Courses())
        courses.push_back(CourseJson(*c));
    j["courses"] = courses;
    ordered_json classes = ordered_json::array();
    for (const auto& c : doc.Classes())
        classes.push_back(ClassJson(*c));
    j["classes"] = classes;
    return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

void BuildEventFromJson(EventDocument& doc, const std::string& text) {
    ordered_json j;
    try {
        j = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        throw JsonInputError(e.what());
    }
    if (!j.is_object()) throw JsonInputError(std::string("top level: ") + j.type_name());
    try {
        std::string name = doc.GetName();
        GetText(j, "name", name);
        std::int32_t scale = doc.GetMapScale();
        GetInt(j, "mapScale", scale);
        doc.SetEventDescription(name, scale);
        Point p = doc.GetPageOrigin();
        GetPoint(j, "pageOrigin", p);
        doc.SetPageOrigin(p);

        MapLink m = doc.GetMapLink();
        const auto& jm = Object(j, "map");
        GetInt(jm, "kind", m.kind);
        GetText(jm, "file", m.fileName);
        GetPoint(jm, "topLeft", m.topLeft);
        if (jm.contains("resolution")) {
            const Point r = ToPoint(jm["resolution"], "resolution");
            m.resolutionX = r.x;
            m.resolutionY = r.y;
        }
        if (jm.contains("bounds")) {
            const auto& b = jm["bounds"];
            if (!b.is_array() || b.size() != 4)
                throw JsonInputError("\"bounds\": [left, top, right, bottom]");
            const Point lt = ToPoint(ordered_json::array({b[0], b[1]}), "bounds");
            const Point rb = ToPoint(ordered_json::array({b[2], b[3]}), "bounds");
            m.bounds = {lt.x, lt.y, rb.x, rb.y};
        }
        doc.SetMapLink(m.kind, m.fileName, m.resolutionX, m.resolutionY, m.bounds);
        doc.SetMapTopLeft(m.topLeft);

        std::uint8_t cardOption = doc.GetCardOption();
        GetInt(j, "cardOption", cardOption);
        doc.SetCardOption(cardOption);
        CCardDimensions card = doc.GetCardDimensions();
        const auto& jc = Object(j, "card");
        GetInt(jc, "type", card.cardType);
        GetInt(jc, "boxWidth", card.boxWidth);
        GetInt(jc, "boxHeight", card.boxHeight);
        GetInt(jc, "columns", card.columns);
        GetInt(jc, "rows", card.rows);
        if (jc.contains("boxes")) {
            card.boxes.clear();
            for (const auto& b : Array(jc, "boxes")) {
                const Point cr = ToPoint(b, "boxes");
                card.boxes.push_back({cr.x, cr.y});
            }
        }
        doc.SetCardDimensions(card);

        std::int32_t v = doc.GetLayoutEditorSetting();
        GetInt(j, "layoutEditorSetting", v);
        doc.SetLayoutEditorSetting(v);
        v = doc.GetDescriptionsWhenPrinting();
        GetInt(j, "descriptionsWhenPrinting", v);
        doc.SetDescriptionsWhenPrinting(v);
        v = doc.GetPrintMap();
        GetInt(j, "printMap", v);
        doc.SetPrintMap(v);
        v = doc.GetDescriptionsWhenPlotting();
        GetInt(j, "descriptionsWhenPlotting", v);
        doc.SetDescriptionsWhenPlotting(v);
        p = doc.GetDescriptionsOrigin();
        GetPoint(j, "descriptionsOrigin", p);
        doc.SetDescriptionsOrigin(p);
        v = doc.GetDescriptionsBoxWidth();
        GetInt(j, "descriptionsBoxWidth", v);
        doc.SetDescriptionsBoxWidth(v);

        const auto& jp = Object(j, "plot");
        v = doc.GetPlotAlignment();
        GetInt(jp, "alignment", v);
        doc.SetPlotAlignment(v);
        p = doc.GetPlotPoint();
        GetPoint(jp, "point", p);
        doc.SetPlotPoint(p);
        PlotTransform t = doc.GetPlotTransform();
        const auto& jt = Object(jp, "transform");
        GetPoint(jt, "origin", t.origin);
        if (jt.contains("c")) {
            if (!jt["c"].is_number()) throw JsonInputError("\"c\": number");
            t.c = jt["c"].get<double>();
        }
        if (jt.contains("s")) {
            if (!jt["s"].is_number()) throw JsonInputError("\"s\": number");
            t.s = jt["s"].get<double>();
        }
        GetInt(jt, "active", t.active);
        doc.SetPlotTransform(t);

        for (const auto& rv : Array(j, "registrationMarks")) {
            const auto& r = Obj(rv, "registrationMarks");
            RegistrationMark mark;
            GetPoint(r, "at", mark.at);
            GetInt(r, "visible", mark.visible);
            doc.RegistrationMarks().push_back(mark);
        }
        for (const auto& r : Array(j, "firstAidPoints"))
            doc.FirstAidPoints().push_back({ToPoint(r, "firstAidPoints")});
        for (const auto& r : Array(j, "refreshmentPoints"))
            doc.RefreshmentPoints().push_back({ToPoint(r, "refreshmentPoints")});
        for (const auto& rv : Array(j, "crossingPoints")) {
            const auto& r = Obj(rv, "crossingPoints");
            CrossingPoint c;
            GetPoint(r, "at", c.at);
            GetInt(r, "direction", c.direction);
            doc.CrossingPoints().push_back(c);
        }
        for (const auto& rv : Array(j, "outOfBounds")) {
            const auto& r = Obj(rv, "outOfBounds");
            OutOfBoundsArea a;
            for (const auto& q : Array(r, "vertices"))
                a.vertices.push_back(ToPoint(q, "vertices"));
            GetInt(r, "boundary", a.boundary);
            GetInt(r, "dangerous", a.dangerous);
            doc.OutOfBoundsAreas().push_back(a);
        }
        for (const auto& rv : Array(j, "legs")) {
            const auto& r = Obj(rv, "legs");
            LegRecord leg;
            GetText(r, "from", leg.from);
            GetText(r, "to", leg.to);
            for (const auto& qv : Array(r, "points")) {
                const auto& q = Obj(qv, "points");
                LegPoint lp;
                GetPoint(q, "at", lp.at);
                GetInt(q, "kind", lp.kind);
                leg.points.push_back(lp);
            }
            doc.Legs().push_back(leg);
        }
        for (const auto& r : Array(j, "controls")) {
            auto c = std::make_unique<CControl>(&doc);
            ReadControl(r, *c);
            doc.AddLoadedControl(std::move(c));
        }
        for (const auto& r : Array(j, "courses")) {
            auto c = std::make_unique<CCourse>(&doc);
            ReadCourse(r, *c);
            doc.AddLoadedCourse(std::move(c));
        }
        for (const auto& r : Array(j, "classes")) {
            auto c = std::make_unique<CClass>(&doc);
            ReadClass(r, *c);
            doc.AddLoadedClass(std::move(c));
        }
    } catch (const ordered_json::exception& e) {
        throw JsonInputError(e.what());
    }
}
