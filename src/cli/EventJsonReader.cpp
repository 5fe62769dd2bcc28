// The event built from its JSON form, read as a stream: each element of a list becomes its
// record as soon as it is complete and its text is dropped, so memory follows the event, not
// the size of the text.
#include "cli/EventJson.h"

#include "model/EventDocument.h"
#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/Strings.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <type_traits>

using nlohmann::ordered_json;

namespace {

constexpr Text kTextNotStorable = Text::CannotStoreText;
constexpr int kValueOutOfRange = 62002;

[[noreturn]] void OutOfRange(const std::string& key) {
    throw JsonInputError(Strings::Format(kValueOutOfRange, {key}));
}

[[noreturn]] void WrongType(const std::string& key, const ordered_json& v) {
    throw JsonInputError("\"" + key + "\": " + std::string(v.type_name()));
}

std::int64_t Int(const ordered_json& v, const std::string& key, std::int64_t lo, std::int64_t hi) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    std::int64_t n = 0;
    if (v.is_number_float()) {
        // A whole number written as 3.0 or 1e3; beyond 64 bits it cannot even be converted.
        constexpr double kTwoTo63 = 9223372036854775808.0;
        const double d = v.get<double>();
        if (d != std::trunc(d)) WrongType(key, v);
        if (!(d >= -kTwoTo63 && d < kTwoTo63)) OutOfRange(key);
        n = static_cast<std::int64_t>(d);
    } else if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) OutOfRange(key);
        n = v.get<std::int64_t>();
    } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    } else {
        WrongType(key, v);
    }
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
    if (!v.is_string()) WrongType(key, v);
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
    if (!o[key].is_array()) WrongType(key, o[key]);
    return o[key];
}

const ordered_json& Object(const ordered_json& o, const char* key) {
    static const ordered_json empty = ordered_json::object();
    if (!o.contains(key)) return empty;
    if (!o[key].is_object()) WrongType(key, o[key]);
    return o[key];
}

const ordered_json& Obj(const ordered_json& v, const char* what) {
    if (!v.is_object()) WrongType(what, v);
    return v;
}

// --- one element each ---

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

CourseEntry ReadEntry(const ordered_json& jv) {
    const auto& je = Obj(jv, "entries");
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
    return e;
}

// The entries arrive separately, read as they came.
void ReadCourse(const ordered_json& jv, std::vector<CourseEntry> entries, CCourse& c) {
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
    Array(j, "entries"); // present only when it is not a list
    c.entries = std::move(entries);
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

LegPoint ReadLegPoint(const ordered_json& qv) {
    const auto& q = Obj(qv, "points");
    LegPoint lp;
    GetPoint(q, "at", lp.at);
    GetInt(q, "kind", lp.kind);
    return lp;
}

// A setting of the event that the key may change: read, changed and set again.
template <class T>
void Setting(EventDocument& doc, const ordered_json& j, const char* key, T (EventDocument::*get)() const,
             void (EventDocument::*set)(T)) {
    T v = (doc.*get)();
    if constexpr (std::is_same_v<T, Point>)
        GetPoint(j, key, v);
    else
        GetInt(j, key, v);
    (doc.*set)(v);
}

// Everything that is not a list of records or map objects, from the top-level object.
void ReadEventData(EventDocument& doc, const ordered_json& j, std::vector<CardBox>* boxes) {
    std::string name = doc.GetName();
    GetText(j, "name", name);
    std::int32_t scale = doc.GetMapScale();
    GetInt(j, "mapScale", scale);
    doc.SetEventDescription(name, scale);
    Setting(doc, j, "pageOrigin", &EventDocument::GetPageOrigin, &EventDocument::SetPageOrigin);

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
        if (!b.is_array() || b.size() != 4) throw JsonInputError("\"bounds\": [left, top, right, bottom]");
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
    Array(jc, "boxes"); // present only when it is not a list
    if (boxes) card.boxes = std::move(*boxes);
    doc.SetCardDimensions(card);

    Setting(doc, j, "layoutEditorSetting", &EventDocument::GetLayoutEditorSetting,
            &EventDocument::SetLayoutEditorSetting);
    Setting(doc, j, "descriptionsWhenPrinting", &EventDocument::GetDescriptionsWhenPrinting,
            &EventDocument::SetDescriptionsWhenPrinting);
    Setting(doc, j, "printMap", &EventDocument::GetPrintMap, &EventDocument::SetPrintMap);
    Setting(doc, j, "descriptionsWhenPlotting", &EventDocument::GetDescriptionsWhenPlotting,
            &EventDocument::SetDescriptionsWhenPlotting);
    Setting(doc, j, "descriptionsOrigin", &EventDocument::GetDescriptionsOrigin,
            &EventDocument::SetDescriptionsOrigin);
    Setting(doc, j, "descriptionsBoxWidth", &EventDocument::GetDescriptionsBoxWidth,
            &EventDocument::SetDescriptionsBoxWidth);

    const auto& jp = Object(j, "plot");
    Setting(doc, jp, "alignment", &EventDocument::GetPlotAlignment, &EventDocument::SetPlotAlignment);
    Setting(doc, jp, "point", &EventDocument::GetPlotPoint, &EventDocument::SetPlotPoint);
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
}

// The lists whose elements are taken one by one: the top-level ones, and within their
// elements the card's boxes, an area's vertices, a leg's points and a course's entries.
enum class List {
    None,
    RegistrationMarks,
    FirstAidPoints,
    RefreshmentPoints,
    CrossingPoints,
    OutOfBounds,
    Legs,
    Controls,
    Courses,
    Classes,
    Boxes,
    Vertices,
    LegPoints,
    Entries,
};

struct ListKind {
    const char* key;
    List list;
    std::size_t limit; // the event file's: 16-bit record counts, 32-bit map object counts
};

constexpr std::size_t kMapObjects = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kRecords = EventDocument::kMaxListLength;
constexpr ListKind kTopLists[] = {
    {"registrationMarks", List::RegistrationMarks, kMapObjects},
    {"firstAidPoints", List::FirstAidPoints, kMapObjects},
    {"refreshmentPoints", List::RefreshmentPoints, kMapObjects},
    {"crossingPoints", List::CrossingPoints, kMapObjects},
    {"outOfBounds", List::OutOfBounds, kRecords},
    {"legs", List::Legs, kRecords},
    {"controls", List::Controls, kRecords},
    {"courses", List::Courses, kRecords},
    {"classes", List::Classes, kRecords},
};
// Within an element of a top-level list (or the card object): its own list.
constexpr struct {
    List parent; // List::None: the card
    const char* key;
    ListKind kind;
} kInnerLists[] = {
    {List::None, "boxes", {"boxes", List::Boxes, kMapObjects}},
    {List::OutOfBounds, "vertices", {"vertices", List::Vertices, kMapObjects}},
    {List::Legs, "points", {"points", List::LegPoints, kMapObjects}},
    {List::Courses, "entries", {"entries", List::Entries, kRecords}},
};

// A SAX receiver of nlohmann::json that keeps a small tree of what is not yet complete.
class EventReader {
public:
    explicit EventReader(EventDocument& doc) : doc_(doc) {}

    bool null() { return Value(ordered_json(nullptr)); }
    bool boolean(bool v) { return Value(ordered_json(v)); }
    bool number_integer(ordered_json::number_integer_t v) { return Value(ordered_json(v)); }
    bool number_unsigned(ordered_json::number_unsigned_t v) { return Value(ordered_json(v)); }
    bool number_float(ordered_json::number_float_t v, const ordered_json::string_t&) {
        return Value(ordered_json(v));
    }
    bool string(ordered_json::string_t& v) { return Value(ordered_json(std::move(v))); }
    bool binary(ordered_json::binary_t&) { return Value(ordered_json()); } // JSON text has none
    bool key(ordered_json::string_t& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return Open(ordered_json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(ordered_json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const ordered_json::exception& e) {
        throw JsonInputError(e.what());
    }

    // Sets what the top-level object holds besides its lists, once all is read.
    void Finish() {
        ReadEventData(doc_, root_, boxesSeen_ ? &boxes_ : nullptr);
        for (const ListKind& k : kTopLists)
            Array(root_, k.key); // present only when it is not a list
    }

private:
    struct Frame {
        ordered_json value;
        std::string key;                // of an object: the key whose value is being read
        const ListKind* list = nullptr; // an array taken element by element
        std::size_t count = 0;
    };

    bool Open(ordered_json value) {
        if (stack_.empty() && !value.is_object())
            throw JsonInputError("top level: " + std::string(value.type_name()));
        Frame frame;
        frame.value = std::move(value);
        if (frame.value.is_array()) frame.list = ListAt();
        if (frame.value.is_object() && ElementOf() != List::None) StartElement();
        stack_.push_back(std::move(frame));
        return true;
    }

    bool Close() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        if (stack_.empty()) {
            root_ = std::move(frame.value);
            return true;
        }
        return Value(std::move(frame.value));
    }

    bool Value(ordered_json v) {
        if (stack_.empty()) throw JsonInputError("top level: " + std::string(v.type_name()));
        Frame& parent = stack_.back();
        if (parent.list) {
            if (++parent.count > parent.list->limit) OutOfRange(parent.list->key);
            Take(parent.list->list, v);
        } else if (parent.value.is_array()) {
            parent.value.push_back(std::move(v));
        } else {
            parent.value[parent.key] = std::move(v);
        }
        return true;
    }

    // The list an array that opens now is, if it is one taken element by element.
    const ListKind* ListAt() {
        if (stack_.size() == 1) {
            for (const ListKind& k : kTopLists)
                if (stack_[0].key == k.key) return Once(k, seenTop_);
        } else if (stack_.size() == 2 && stack_[0].key == "card" && stack_[1].value.is_object()) {
            if (stack_[1].key == "boxes") {
                if (boxesSeen_) Repeated("boxes");
                boxesSeen_ = true;
                boxes_.clear();
                return &kInnerLists[0].kind;
            }
        } else if (stack_.size() == 3 && stack_[1].list && stack_[2].value.is_object()) {
            for (const auto& inner : kInnerLists)
                if (inner.parent == stack_[1].list->list && stack_[2].key == inner.key)
                    return Once(inner.kind, seenInner_);
        }
        return nullptr;
    }

    // The top-level list whose element opens now, if it is one.
    List ElementOf() const {
        return stack_.size() == 2 && stack_[1].list ? stack_[1].list->list : List::None;
    }

    // JSON lets a key come twice and keeps the last; lists taken as they come cannot.
    const ListKind* Once(const ListKind& k, std::set<std::string>& seen) {
        if (!seen.insert(k.key).second) Repeated(k.key);
        return &k;
    }
    [[noreturn]] static void Repeated(const std::string& key) {
        throw JsonInputError("\"" + key + "\": twice");
    }

    void StartElement() {
        seenInner_.clear();
        vertices_.clear();
        points_.clear();
        entries_.clear();
    }

    template <class T, class Read> void AddRecord(T* (EventDocument::*add)(std::unique_ptr<T>), Read read) {
        auto record = std::make_unique<T>(&doc_);
        read(*record);
        (doc_.*add)(std::move(record));
    }

    void Take(List list, const ordered_json& v) {
        switch (list) {
        case List::RegistrationMarks: {
            const auto& r = Obj(v, "registrationMarks");
            RegistrationMark mark;
            GetPoint(r, "at", mark.at);
            GetInt(r, "visible", mark.visible);
            doc_.RegistrationMarks().push_back(mark);
            break;
        }
        case List::FirstAidPoints:
            doc_.FirstAidPoints().push_back({ToPoint(v, "firstAidPoints")});
            break;
        case List::RefreshmentPoints:
            doc_.RefreshmentPoints().push_back({ToPoint(v, "refreshmentPoints")});
            break;
        case List::CrossingPoints: {
            const auto& r = Obj(v, "crossingPoints");
            CrossingPoint c;
            GetPoint(r, "at", c.at);
            GetInt(r, "direction", c.direction);
            doc_.CrossingPoints().push_back(c);
            break;
        }
        case List::OutOfBounds: {
            const auto& r = Obj(v, "outOfBounds");
            OutOfBoundsArea a;
            Array(r, "vertices");
            a.vertices = std::move(vertices_);
            GetInt(r, "boundary", a.boundary);
            GetInt(r, "dangerous", a.dangerous);
            doc_.OutOfBoundsAreas().push_back(std::move(a));
            break;
        }
        case List::Legs: {
            const auto& r = Obj(v, "legs");
            LegRecord leg;
            GetText(r, "from", leg.from);
            GetText(r, "to", leg.to);
            Array(r, "points");
            leg.points = std::move(points_);
            doc_.Legs().push_back(std::move(leg));
            break;
        }
        case List::Controls:
            AddRecord(&EventDocument::AddLoadedControl, [&](CControl& c) { ReadControl(v, c); });
            break;
        case List::Courses:
            AddRecord(&EventDocument::AddLoadedCourse,
                      [&](CCourse& c) { ReadCourse(v, std::move(entries_), c); });
            break;
        case List::Classes:
            AddRecord(&EventDocument::AddLoadedClass, [&](CClass& c) { ReadClass(v, c); });
            break;
        case List::Boxes: {
            const Point cr = ToPoint(v, "boxes");
            boxes_.push_back({cr.x, cr.y});
            break;
        }
        case List::Vertices:
            vertices_.push_back(ToPoint(v, "vertices"));
            break;
        case List::LegPoints:
            points_.push_back(ReadLegPoint(v));
            break;
        case List::Entries:
            entries_.push_back(ReadEntry(v));
            break;
        case List::None:
            break;
        }
    }

    EventDocument& doc_;
    std::vector<Frame> stack_;
    ordered_json root_;
    std::set<std::string> seenTop_, seenInner_;
    bool boxesSeen_ = false;
    // The inner lists of the element being read.
    std::vector<CardBox> boxes_;
    std::vector<Point> vertices_;
    std::vector<LegPoint> points_;
    std::vector<CourseEntry> entries_;
};

template <class Input> void Read(EventDocument& doc, Input&& input) {
    EventReader reader(doc);
    try {
        ordered_json::sax_parse(std::forward<Input>(input), &reader);
    } catch (const ordered_json::exception& e) {
        throw JsonInputError(e.what());
    }
    reader.Finish();
}

} // namespace

void BuildEventFromJson(EventDocument& doc, const std::string& text) {
    Read(doc, text);
}

void BuildEventFromJsonFile(EventDocument& doc, const std::string& path) {
    CheckReadable(path);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw FileError::FromErrno(FileErrorKind::Open, path, errno);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(f, &std::fclose);
    try {
        Read(doc, f);
    } catch (const JsonInputError&) {
        // A read that fails looks like the end of the text to the parser.
        if (std::ferror(f)) throw FileError::FromErrno(FileErrorKind::Read, path, EIO);
        throw;
    } catch (const std::bad_alloc&) {
        throw FileError::NoMemory(path);
    }
}
