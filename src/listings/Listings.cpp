// Builds each listing's table from the event, with the titles, widths and cell texts the
// listing windows show.
#include "listings/Listings.h"

#include "cards/Punches.h"
#include "model/EventDocument.h"
#include "platform/MulDiv.h"
#include "platform/Strings.h"
#include "relay/TeamCombinations.h"

#include <cstdio>

namespace {

// A row of a variation's controls this long gets more default rows before it is measured.
constexpr std::size_t kItemsPerDefaultRow = 12;
constexpr int kControlRowUnits = 40;
constexpr int kRelationsColumnWidth = 35;
constexpr int kRelationsHeaderUnits = 70;
constexpr int kPunchRowPoints = 50;

ListingTable NewTable(Text titleId, std::vector<ListingColumn> columns, CellKind headerKind,
                      RowHeight headerHeight = {}) {
    ListingTable t;
    t.titleId = static_cast<int>(titleId);
    t.title = Strings::text(titleId);
    t.columns = std::move(columns);
    ListingRow header;
    header.height = headerHeight;
    for (const auto& c : t.columns)
        header.cells.push_back({headerKind, c.header, nullptr, {}});
    t.rows.push_back(std::move(header));
    return t;
}

// A data row of plain texts in the columns' own kinds.
ListingRow TextRow(const ListingTable& t, std::vector<std::string> texts, RowHeight height = {}) {
    ListingRow row;
    row.height = height;
    for (std::size_t i = 0; i < t.columns.size(); ++i)
        row.cells.push_back(
            {t.columns[i].kind, i < texts.size() ? std::move(texts[i]) : std::string(), nullptr, {}});
    return row;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

std::string Tenths(std::int32_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v / 10.0);
    return buf;
}

std::string DescriptionColumnText(const DescriptionColumn& c) {
    switch (c.kind) {
    case DescriptionColumn::OneSymbol:
        return c.first;
    case DescriptionColumn::TwoSymbols:
        return c.first + "+" + c.second;
    case DescriptionColumn::Text:
        return "\"" + c.first + "\"";
    case DescriptionColumn::TwoTexts:
        return "\"" + c.first + "\"" + (c.diagonal ? "/" : "&") + "\"" + c.second + "\"";
    default:
        return "";
    }
}

} // namespace

std::string DescriptionRowText(const CControl& control) {
    std::string s;
    for (int col = CControl::kColumnC; col <= CControl::kColumnH; ++col) {
        if (col != CControl::kColumnC) s += '|';
        s += DescriptionColumnText(control.columns[col]);
    }
    return s;
}

std::string PunchPatternText(const PunchPattern& punch) {
    // Position i is bit i mod 8 of byte i / 8, least significant bit first.
    std::string s;
    for (std::size_t i = 0; i < punch.bytes.size() * 8; ++i) {
        if (punch.bytes[i / 8] & (1u << (i % 8))) {
            if (!s.empty()) s += ' ';
            s += std::to_string(i);
        }
    }
    return s;
}

namespace listings {

std::int64_t CourseCompetitors(const EventDocument& doc, const CCourse& course) {
    const std::string name = course.GetName(false);
    if (name.empty()) return 0;
    std::int64_t sum = 0;
    for (const auto& cls : doc.Classes())
        sum += cls->CompetitorsFor(name);
    return sum;
}

std::int64_t ControlCompetitors(const EventDocument& doc, const CControl& control) {
    if (control.Code().empty()) return 0;
    std::int64_t sum = 0;
    for (const auto& course : doc.Courses())
        sum += std::int64_t{course->VisitsPerTeam(control.Code())} * CourseCompetitors(doc, *course);
    return sum;
}

std::string CourseControlsText(const CCourse& course) {
    std::string s;
    for (const auto& e : course.entries) {
        if (!e.IsBranched()) {
            s += e.codes[0] + " ";
            continue;
        }
        s += "( ";
        const std::size_t n = e.groupSize > 4 ? 4 : e.groupSize;
        for (std::size_t b = 0; b < n; ++b)
            s += (b ? " / " : "") + e.codes[b];
        s += ") ";
    }
    return TrimRight(s);
}

std::string RelationText(const EventDocument& doc, const CControl& control, const CCourse& course) {
    const std::string& code = control.Code();
    switch (control.type) {
    case TypeNormal:
    case TypeCrossing:
    case TypeMarkedRoute:
    case TypeMarkingToMapChange:
    case TypeMapChange: {
        // A control without a code would match every empty branch; it stands nowhere.
        if (code.empty()) return "-";
        int position = 0;
        for (const auto& e : course.entries) {
            ++position;
            const int branches = e.IsBranched() ? 4 : 1;
            for (int b = 0; b < branches; ++b)
                if (e.codes[b] == code)
                    return std::to_string(position) + (e.IsBranched() ? std::string(1, char('A' + b)) : "");
        }
        return "-";
    }
    case TypeStart:
        return doc.Controls().Find(course.start) == &control ? Strings::text(Text::Start) : "-";
    case TypeFinishFull:
    case TypeFinishForked:
    case TypeFinishNone:
        return doc.Controls().Find(course.finish) == &control ? Strings::text(Text::Finish) : "-";
    default:
        return "-";
    }
}

ListingTable CourseVariations(const EventDocument& doc) {
    ListingTable t = NewTable(Text::CourseVariationsListing,
                              {{Strings::text(Text::CourseKind), 110, CellKind::HeaderCentred},
                               {Strings::text(Text::VariationCode), 110, CellKind::Centred},
                               {Strings::text(Text::LengthColumn), 110, CellKind::Centred},
                               {Strings::text(Text::ControlsColumn), 340, CellKind::Plain}},
                              CellKind::HeaderCentred);
    for (const auto& course : doc.Courses()) {
        if (course->relayLegs == 1) continue;
        for (const std::int32_t v : course->Variations()) {
            const VariationControlList list = course->VariationControls(v, 0);
            std::string controls;
            for (const auto& item : list.items)
                controls += item.code + " ";
            RowHeight height;
            height.measureColumn = 3;
            if (list.items.size() > kItemsPerDefaultRow)
                height.defaultRows = static_cast<int>(list.items.size() / kItemsPerDefaultRow + 1);
            t.rows.push_back(TextRow(t,
                                     {course->GetName(false),
                                      LegText(v, VariationCode(v, course->relayLegs, course->groupCount)),
                                      course->GetVariationLength(v), TrimRight(controls)},
                                     height));
        }
    }
    return t;
}

ListingTable TeamCombinations(const EventDocument& doc) {
    std::vector<ListingColumn> columns = {{Strings::text(Text::CourseKind), 110, CellKind::HeaderCentred},
                                          {Strings::text(Text::CombinationNo), 100, CellKind::Centred}};
    for (int leg = 0; leg < 4; ++leg)
        columns.push_back({Strings::text(static_cast<int>(Text::Leg1) + leg), 110, CellKind::Centred});
    ListingTable t = NewTable(Text::TeamCombinationsListing, std::move(columns), CellKind::HeaderCentred);
    for (const auto& course : doc.Courses()) {
        for (const auto& combination : ::TeamCombinations(*course)) {
            std::vector<std::string> texts = {course->GetName(false), std::to_string(combination.number)};
            for (std::size_t leg = 0; leg < combination.legs.size() && leg < 4; ++leg)
                texts.push_back(LegText(combination.legs[leg].index, combination.legs[leg].code));
            t.rows.push_back(TextRow(t, std::move(texts), RowHeight{0, 1, 1}));
        }
    }
    return t;
}

ListingTable ControlOverview(const EventDocument& doc) {
    const RowHeight height{kControlRowUnits, 1, -1};
    ListingTable t = NewTable(Text::AllControlsListing,
                              {{"", 40, CellKind::HeaderCentred},
                               {Strings::text(Text::Description), 160, CellKind::ControlRow},
                               {Strings::text(Text::Type), 150, CellKind::Centred},
                               {Strings::text(Text::XCoor), 50, CellKind::Centred},
                               {Strings::text(Text::YCoor), 50, CellKind::Centred},
                               {Strings::text(Text::PunchPattern), 70, CellKind::Punch},
                               {Strings::text(Text::CompetitorsEstimateColumn), 100, CellKind::Right}},
                              CellKind::HeaderCentred, height);
    for (const auto& control : doc.Controls()) {
        ListingRow row =
            TextRow(t,
                    {control->Code(), DescriptionRowText(*control), control->GetTypeName(),
                     Tenths(control->position.x), Tenths(control->position.y),
                     PunchPatternText(control->punch), std::to_string(ControlCompetitors(doc, *control))},
                    height);
        row.cells[1].control = std::make_shared<const CControl>(*control);
        row.cells[5].punch = control->punch;
        t.rows.push_back(std::move(row));
    }
    return t;
}

ListingTable CourseOverview(const EventDocument& doc) {
    ListingTable t = NewTable(Text::AllCoursesListing,
                              {{Strings::text(Text::CourseKind), 110, CellKind::Centred},
                               {Strings::text(Text::Length), 70, CellKind::Centred},
                               {Strings::text(Text::Climb), 60, CellKind::Centred},
                               {Strings::text(Text::Start), 50, CellKind::Centred},
                               {Strings::text(Text::Controls), 250, CellKind::Plain},
                               {Strings::text(Text::Finish), 50, CellKind::Centred},
                               {Strings::text(Text::CompetitorsEstimateColumn), 80, CellKind::Centred}},
                              CellKind::HeaderCentred, RowHeight{0, 2, -1});
    for (const auto& course : doc.Courses())
        t.rows.push_back(TextRow(t,
                                 {course->GetName(false), course->GetVariationLength(0), course->climb,
                                  course->start, CourseControlsText(*course), course->finish,
                                  std::to_string(CourseCompetitors(doc, *course))},
                                 RowHeight{0, 1, 4}));
    return t;
}

ListingTable ClassOverview(const EventDocument& doc) {
    ListingTable t = NewTable(Text::AllClassesListing,
                              {{Strings::text(Text::ClassKind), 0, CellKind::Plain},
                               {Strings::text(Text::CourseKind), 0, CellKind::Plain},
                               {Strings::text(Text::CompetitorsEstimate), 0, CellKind::Right}},
                              CellKind::HeaderCentred, RowHeight{0, 2, -1});
    for (const auto& cls : doc.Classes())
        t.rows.push_back(TextRow(t, {cls->GetName(false), cls->course, std::to_string(cls->competitors)}));
    return t;
}

ListingTable ControlCourseRelations(const EventDocument& doc) {
    std::vector<ListingColumn> columns = {{"", kRelationsColumnWidth, CellKind::Header}};
    for (const auto& course : doc.Courses())
        columns.push_back({course->GetName(false), kRelationsColumnWidth, CellKind::Centred});
    ListingTable t = NewTable(Text::ControlCourseRelationsDiagram, std::move(columns),
                              CellKind::VerticalHeader, RowHeight{kRelationsHeaderUnits, 1, -1});
    for (const auto& control : doc.Controls()) {
        std::vector<std::string> texts = {control->Code()};
        for (const auto& course : doc.Courses())
            texts.push_back(RelationText(doc, *control, *course));
        t.rows.push_back(TextRow(t, std::move(texts)));
    }
    return t;
}

ListingTable PunchOverview(const PredefinedPunches& punches, int pixelsPerInch) {
    const RowHeight height{MulDiv(kPunchRowPoints, pixelsPerInch, 72), 1, -1};
    ListingTable t = NewTable(
        Text::PredefinedPunchesListing,
        {{"", 40, CellKind::HeaderCentred}, {Strings::text(Text::PunchPattern), 50, CellKind::Punch}},
        CellKind::HeaderCentred, height);
    // The punch list is the program's, not the event's: the printed header is the title alone.
    t.eventNameInReport = false;
    for (const CStandardPunch& punch : punches.Punches()) {
        ListingRow row = TextRow(t, {punch.code, PunchPatternText(punch.pattern)}, height);
        row.cells[1].punch = punch.pattern;
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace listings
