// The JSON form of an event, written. Keys are fixed: scripts depend on them.
#include "cli/EventJson.h"

#include "model/EventDocument.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <vector>

using nlohmann::ordered_json;

namespace {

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

} // namespace

namespace {

// Writes the layout of nlohmann's dump with an indent of two, piece by piece: a list is never
// held whole as a tree, only one of its elements at a time.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject() { Begin('{', '}'); }
    void BeginArray() { Begin('[', ']'); }
    void End() {
        const Open open = open_.back();
        open_.pop_back();
        if (open.members > 0) {
            out_ << '\n';
            Indent();
        }
        out_ << open.close;
    }
    void Key(const std::string& key) {
        Member();
        out_ << Dump(ordered_json(key)) << ": ";
        afterKey_ = true;
    }
    void Value(const ordered_json& value) {
        Member();
        // A value's own lines are indented from the left margin; it stands deeper.
        const std::string text = Dump(value);
        const std::string indent(2 * open_.size(), ' ');
        for (char c : text) {
            out_ << c;
            if (c == '\n') out_ << indent;
        }
    }
    template <class T> void Field(const std::string& key, const T& value) {
        Key(key);
        Value(ordered_json(value));
    }

private:
    struct Open {
        char close;
        int members = 0;
    };

    static std::string Dump(const ordered_json& v) {
        return v.dump(2, ' ', false, ordered_json::error_handler_t::replace);
    }

    void Begin(char open, char close) {
        Member();
        out_ << open;
        open_.push_back({close});
    }
    // The separator and the indentation before a member, unless it is the value of a key.
    void Member() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (open_.empty()) return;
        out_ << (open_.back().members++ > 0 ? ",\n" : "\n");
        Indent();
    }
    void Indent() { out_ << std::string(2 * open_.size(), ' '); }

    std::ostream& out_;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

template <class List, class Element>
void WriteList(JsonWriter& w, const std::string& key, const List& list, Element element) {
    w.Key(key);
    w.BeginArray();
    for (const auto& item : list)
        element(item);
    w.End();
}

} // namespace

void DumpEventJson(const EventDocument& doc, std::ostream& out) {
    JsonWriter w(out);
    w.BeginObject();
    w.Field("version", doc.FileVersion());
    w.Field("name", doc.GetName());
    w.Field("mapScale", doc.GetMapScale());
    w.Key("pageOrigin");
    w.Value(Pt(doc.GetPageOrigin()));
    const MapLink& m = doc.GetMapLink();
    w.Key("map");
    w.Value({{"kind", m.kind},
             {"file", m.fileName},
             {"topLeft", Pt(m.topLeft)},
             {"resolution", {m.resolutionX, m.resolutionY}},
             {"bounds", {m.bounds.left, m.bounds.top, m.bounds.right, m.bounds.bottom}}});
    w.Field("cardOption", doc.GetCardOption());
    const CCardDimensions& card = doc.GetCardDimensions();
    w.Key("card");
    w.BeginObject();
    w.Field("type", card.cardType);
    w.Field("boxWidth", card.boxWidth);
    w.Field("boxHeight", card.boxHeight);
    w.Field("columns", card.columns);
    w.Field("rows", card.rows);
    WriteList(w, "boxes", card.boxes, [&](const CardBox& b) { w.Value({b.column, b.row}); });
    w.End();
    w.Field("layoutEditorSetting", doc.GetLayoutEditorSetting());
    w.Field("descriptionsWhenPrinting", doc.GetDescriptionsWhenPrinting());
    w.Field("printMap", doc.GetPrintMap());
    w.Field("descriptionsWhenPlotting", doc.GetDescriptionsWhenPlotting());
    w.Key("descriptionsOrigin");
    w.Value(Pt(doc.GetDescriptionsOrigin()));
    w.Field("descriptionsBoxWidth", doc.GetDescriptionsBoxWidth());
    const PlotTransform& t = doc.GetPlotTransform();
    w.Key("plot");
    w.Value({{"alignment", doc.GetPlotAlignment()},
             {"point", Pt(doc.GetPlotPoint())},
             {"transform", {{"origin", Pt(t.origin)}, {"c", t.c}, {"s", t.s}, {"active", t.active}}}});
    WriteList(w, "registrationMarks", doc.RegistrationMarks(), [&](const RegistrationMark& r) {
        w.Value({{"at", Pt(r.at)}, {"visible", r.visible}});
    });
    WriteList(w, "firstAidPoints", doc.FirstAidPoints(), [&](const FirstAidPoint& p) { w.Value(Pt(p.at)); });
    WriteList(w, "refreshmentPoints", doc.RefreshmentPoints(),
              [&](const RefreshmentPoint& p) { w.Value(Pt(p.at)); });
    WriteList(w, "crossingPoints", doc.CrossingPoints(), [&](const CrossingPoint& c) {
        w.Value({{"at", Pt(c.at)}, {"direction", c.direction}});
    });
    WriteList(w, "outOfBounds", doc.OutOfBoundsAreas(), [&](const OutOfBoundsArea& a) {
        w.BeginObject();
        WriteList(w, "vertices", a.vertices, [&](const Point& p) { w.Value(Pt(p)); });
        w.Field("boundary", a.boundary);
        w.Field("dangerous", a.dangerous);
        w.End();
    });
    WriteList(w, "legs", doc.Legs(), [&](const LegRecord& l) {
        w.BeginObject();
        w.Field("from", l.from);
        w.Field("to", l.to);
        WriteList(w, "points", l.points, [&](const LegPoint& p) {
            w.Value({{"at", Pt(p.at)}, {"kind", p.kind}});
        });
        w.End();
    });
    WriteList(w, "controls", doc.Controls(), [&](const auto& c) { w.Value(ControlJson(*c)); });
    WriteList(w, "courses", doc.Courses(), [&](const auto& c) { w.Value(CourseJson(*c)); });
    WriteList(w, "classes", doc.Classes(), [&](const auto& c) { w.Value(ClassJson(*c)); });
    w.End();
    out << "\n";
}
