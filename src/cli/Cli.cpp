// orvane-cli: inspect, convert and (in time) print events without windows.
#include "cli/Cli.h"

#include "cards/Punches.h"
#include "cli/CardsCommand.h"
#include "cli/ConsolePerson.h"
#include "cli/DescriptionsCommand.h"
#include "cli/EventJson.h"
#include "cli/SymbolsCommand.h"
#include "listings/Listings.h"
#include "model/ConsistencyCheck.h"
#include "model/CourseDataExport.h"
#include "model/VudazezDoc.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/PersonInterface.h"
#include "platform/Strings.h"

#include <functional>
#include <map>

namespace cli {
namespace {

constexpr int kNotAnEvent = 62001;

const char* const kUsage =
    "Usage: orvane-cli COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  dump EVENT.wcd             print the whole event as JSON on standard output\n"
    "  build EVENT.json OUT.wcd   write an event file from JSON (missing keys take the\n"
    "                             defaults of a new event)\n"
    "  save IN.wcd OUT.wcd        load an event and save it in the current file version\n"
    "  check EVENT.wcd [--no-classes]\n"
    "                             check the event for consistency (classes left out on\n"
    "                             request); exit 1 when errors are found\n"
    "  export coursedata EVENT.wcd OUT\n"
    "                             write the course data export (code page 850 text)\n"
    "  variations EVENT.wcd       the course variations listing\n"
    "  teams EVENT.wcd            the team combinations listing\n"
    "  listing KIND EVENT.wcd     an overview listing; KIND is controls, courses, classes\n"
    "                             or relations (the control/course relations diagram)\n"
    "  listing punches [--punches FILE]\n"
    "                             the predefined punches (PUNCHES.DAT beside the program)\n"
    "  symbols --pdf OUT.pdf [--png DIR] [--library FILE]\n"
    "                             contact sheet of the symbol library (code, titles and\n"
    "                             picture of every symbol); --png writes one image each\n"
    "  descriptions EVENT.wcd --pdf OUT.pdf [--item NAME]... [--box MM] [--no-check]\n"
    "                             control description sheets of the chosen courses and\n"
    "                             classes (default: every course), one per relay variation,\n"
    "                             on A4 pages with the settings' margins, box side 7 mm\n"
    "                             unless given; the event is checked first, and errors are\n"
    "                             printed instead (exit 1)\n"
    "  allcontrols EVENT.wcd --pdf OUT.pdf\n"
    "                             the description rows of every control, in columns\n"
    "                             (both also take --settings FILE, an INI file to use\n"
    "                             instead of the person's settings, and --library FILE)\n"
    "  cards EVENT.wcd --pdf OUT.pdf [--item COURSE[:VARIATION]]... [--punches FILE]\n"
    "                             master control cards of the chosen courses (default:\n"
    "                             every course, one card per relay variation) for the\n"
    "                             event's card type; --punches names another PUNCHES.DAT\n"
    "  --help                     show this text\n"
    "\n"
    "Exit status: 0 on success, 1 when check finds errors, 2 when a file cannot be read\n"
    "or written, or when a listing kind is unknown.\n"
    "\n"
    "Listings print as tab-separated text, the header row first, one line per row,\n"
    "cells as the listing shows them. Drawn cells print as text: a description row as\n"
    "its columns C to H joined by \"|\", each empty, a symbol code (1.3), two symbol\n"
    "codes (1.3+8.2), a quoted text (\"2\") or two quoted texts (\"3\"&\"2\", or\n"
    "\"3\"/\"2\" with the diagonal line); a punch pattern as its set pin positions,\n"
    "separated by blanks.\n"
    "\n"
    "JSON form: points are [east, north] in tenths of a millimetre; controls, courses\n"
    "and classes stand in list order. Top-level keys: version, name, mapScale, pageOrigin,\n"
    "map {kind, file, topLeft, resolution, bounds}, cardOption, card {type, boxWidth,\n"
    "boxHeight, columns, rows, boxes}, layoutEditorSetting, descriptionsWhenPrinting,\n"
    "printMap, descriptionsWhenPlotting, descriptionsOrigin, descriptionsBoxWidth,\n"
    "plot {alignment, point, transform {origin, c, s, active}}, registrationMarks,\n"
    "firstAidPoints, refreshmentPoints, crossingPoints, outOfBounds, legs, controls,\n"
    "courses, classes.\n";

struct Context {
    std::ostream& out;
    std::ostream& err;
};

bool LoadEvent(CVudazezDoc& doc, const std::string& path, Context& ctx) {
    try {
        doc.LoadFile(path);
        return true;
    } catch (const FileError& e) {
        ctx.err << path << ": " << e.what() << "\n";
        return false;
    }
}

bool SaveEvent(CVudazezDoc& doc, const std::string& path, Context& ctx) {
    try {
        doc.SaveFile(path);
        return true;
    } catch (const FileError& e) {
        ctx.err << path << ": " << e.what() << "\n";
        return false;
    }
}

int Dump(const std::vector<std::string>& a, Context& ctx) {
    CVudazezDoc doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[0], ctx)) return FileFailure;
    ctx.out << DumpEventJson(doc);
    return Ok;
}

int Build(const std::vector<std::string>& a, Context& ctx) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(a[0]);
    } catch (const FileError& e) {
        ctx.err << a[0] << ": " << e.what() << "\n";
        return FileFailure;
    }
    CVudazezDoc doc;
    try {
        BuildEventFromJson(doc, std::string(bytes.begin(), bytes.end()));
    } catch (const JsonInputError& e) {
        ctx.err << Strings::Format(kNotAnEvent, {a[0], e.what()}) << "\n";
        return FileFailure;
    }
    return SaveEvent(doc, a[1], ctx) ? Ok : FileFailure;
}

int Save(const std::vector<std::string>& a, Context& ctx) {
    CVudazezDoc doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[0], ctx)) return FileFailure;
    return SaveEvent(doc, a[1], ctx) ? Ok : FileFailure;
}

int Export(const std::vector<std::string>& a, Context& ctx) {
    if (a[0] != "coursedata") {
        ctx.err << kUsage;
        return FileFailure;
    }
    CVudazezDoc doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[1], ctx)) return FileFailure;
    try {
        ExportCourseData(doc, a[2]);
    } catch (const FileError& e) {
        ctx.err << a[2] << ": " << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

// Headings and errors, one per line, as the check window lists them.
int Check(const std::vector<std::string>& a, Context& ctx) {
    if (a.size() == 2 && a[1] != "--no-classes") {
        ctx.err << kUsage;
        return FileFailure;
    }
    CVudazezDoc doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[0], ctx)) return FileFailure;
    const CheckResult result = RunCheck(doc, a.size() == 1);
    for (const CheckLine& line : result.lines)
        ctx.out << line.text << "\n";
    return result.allWell ? Ok : Problems;
}

void PrintTable(const ListingTable& table, std::ostream& out) {
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            out << (i ? "\t" : "") << row.cells[i].text;
        out << "\n";
    }
}

int PrintListing(const std::string& path, ListingTable (*build)(const CVudazezDoc&), Context& ctx) {
    CVudazezDoc doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, path, ctx)) return FileFailure;
    PrintTable(build(doc), ctx.out);
    return Ok;
}

int Variations(const std::vector<std::string>& a, Context& ctx) {
    return PrintListing(a[0], listings::CourseVariations, ctx);
}

int Teams(const std::vector<std::string>& a, Context& ctx) {
    return PrintListing(a[0], listings::TeamCombinations, ctx);
}

int Listing(const std::vector<std::string>& a, Context& ctx) {
    static const std::map<std::string, ListingTable (*)(const CVudazezDoc&)> kinds = {
        {"controls", listings::ControlOverview},
        {"courses", listings::CourseOverview},
        {"classes", listings::ClassOverview},
        {"relations", listings::ControlCourseRelations},
    };
    // The predefined punches belong to the installation, not to the event: "listing punches"
    // takes no event, and --punches names another file than the program's own.
    if (a[0] == "punches") {
        if (!(a.size() == 1 || (a.size() == 3 && a[1] == "--punches"))) {
            ctx.err << kUsage;
            return FileFailure;
        }
        PredefinedPunches punches;
        if (a.size() == 3)
            LoadPunchesFile(punches, a[2]);
        else
            LoadPunches(punches, DataDirectories::OfThisProgram());
        PrintTable(listings::PunchOverview(punches), ctx.out);
        return Ok;
    }
    const auto it = kinds.find(a[0]);
    if (it == kinds.end() || a.size() != 2) {
        ctx.err << "Unknown listing \"" << a[0]
                << "\"; choose controls, courses, classes, relations or punches.\n";
        return FileFailure;
    }
    return PrintListing(a[1], it->second, ctx);
}

int Symbols(const std::vector<std::string>& a, Context& ctx) {
    return SymbolsCommand(a, ctx.out, ctx.err);
}
int Descriptions(const std::vector<std::string>& a, Context& ctx) {
    return DescriptionsCommand(a, ctx.out, ctx.err);
}
int AllControls(const std::vector<std::string>& a, Context& ctx) {
    return AllControlsCommand(a, ctx.out, ctx.err);
}
int Cards(const std::vector<std::string>& a, Context& ctx) { return CardsCommand(a, ctx.out, ctx.err); }

struct Command {
    std::size_t arguments;
    std::function<int(const std::vector<std::string>&, Context&)> run;
    std::size_t optional = 0; // further arguments that may follow
};

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Context ctx{out, err};
    if (args.empty()) {
        err << kUsage;
        return FileFailure;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << kUsage;
        return Ok;
    }
    static const std::map<std::string, Command> commands = {
        {"dump", {1, Dump}},
        {"symbols", {2, Symbols, 4}},
        {"build", {2, Build}},
        {"save", {2, Save}},
        {"variations", {1, Variations}},
        {"teams", {1, Teams}},
        {"listing", {1, Listing, 2}},
        {"check", {1, Check, 1}},
        {"export", {3, Export}},
        {"descriptions", {3, Descriptions, 64}},
        {"allcontrols", {3, AllControls, 4}},
        {"cards", {3, Cards, 64}},
    };
    const auto it = commands.find(args[0]);
    const std::size_t given = args.size() - 1;
    if (it == commands.end() || given < it->second.arguments ||
        given > it->second.arguments + it->second.optional) {
        err << kUsage;
        return FileFailure;
    }
    return it->second.run(std::vector<std::string>(args.begin() + 1, args.end()), ctx);
}

} // namespace cli
