// orvane-cli: inspect, convert and (in time) print events without windows.
#include "cli/Cli.h"

#include "cards/Punches.h"
#include "cli/CardsCommand.h"
#include "cli/ConsolePerson.h"
#include "cli/DataFiles.h"
#include "cli/DescriptionsCommand.h"
#include "cli/EventJson.h"
#include "cli/PrintSettings.h"
#include "cli/SymbolsCommand.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PdfPages.h"
#include "listings/ListingReport.h"
#include "listings/Listings.h"
#include "model/ConsistencyCheck.h"
#include "model/CourseDataExport.h"
#include "model/EventDocument.h"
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
constexpr Size kA4{2100, 2970};

const char* const kUsage =
    "Usage: orvane-cli COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  dump EVENT.wcd             print the whole event as JSON on standard output\n"
    "  build EVENT.json OUT.wcd   write an event file from JSON (missing keys take the\n"
    "                             defaults of a new event)\n"
    "  save IN.wcd OUT.wcd        load an event and save it in the current file version\n"
    "  check EVENT.wcd [--no-classes] [--library FILE]\n"
    "                             check the event for consistency (classes left out on\n"
    "                             request), description symbols against the symbol\n"
    "                             library; exit 1 when errors are found\n"
    "  export coursedata EVENT.wcd OUT\n"
    "                             write the course data export (code page 850 text)\n"
    "  variations EVENT.wcd       the course variations listing\n"
    "  teams EVENT.wcd            the team combinations listing\n"
    "  listing KIND EVENT.wcd [--pdf OUT.pdf [--library FILE]]\n"
    "                             a listing; KIND is controls, courses, classes,\n"
    "                             relations (the control/course relations diagram),\n"
    "                             variations or teams; --pdf prints its report instead\n"
    "  listing punches [--punches FILE] [--pdf OUT.pdf]\n"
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
    "or written (the message names the file and the reason), when memory runs out, or\n"
    "when a listing kind is unknown.\n"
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

// The messages name the file and the reason themselves.
bool LoadEvent(EventDocument& doc, const std::string& path, Context& ctx) {
    try {
        doc.LoadFile(path);
        return true;
    } catch (const FileError& e) {
        ctx.err << e.what() << "\n";
        return false;
    }
}

bool SaveEvent(EventDocument& doc, const std::string& path, Context& ctx) {
    try {
        doc.SaveFile(path);
        return true;
    } catch (const FileError& e) {
        ctx.err << e.what() << "\n";
        return false;
    }
}

int Dump(const std::vector<std::string>& a, Context& ctx) {
    EventDocument doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[0], ctx)) return FileFailure;
    DumpEventJson(doc, ctx.out);
    return Ok;
}

int Build(const std::vector<std::string>& a, Context& ctx) {
    EventDocument doc;
    try {
        BuildEventFromJsonFile(doc, a[0]);
    } catch (const FileError& e) {
        ctx.err << e.what() << "\n";
        return FileFailure;
    } catch (const JsonInputError& e) {
        ctx.err << Strings::Format(kNotAnEvent, {a[0], e.what()}) << "\n";
        return FileFailure;
    }
    return SaveEvent(doc, a[1], ctx) ? Ok : FileFailure;
}

int Save(const std::vector<std::string>& a, Context& ctx) {
    EventDocument doc;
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
    EventDocument doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[1], ctx)) return FileFailure;
    try {
        ExportCourseData(doc, a[2]);
    } catch (const FileError& e) {
        ctx.err << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

// Headings and errors, one per line, as the check window lists them; description symbols are
// looked up in the library the program uses, or in the one named.
int Check(const std::vector<std::string>& a, Context& ctx) {
    bool classes = true;
    std::string libraryFile;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "--no-classes") {
            classes = false;
        } else if (a[i] == "--library" && i + 1 < a.size()) {
            libraryFile = a[++i];
        } else {
            ctx.err << kUsage;
            return FileFailure;
        }
    }
    EventDocument doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[0], ctx)) return FileFailure;
    CSymbolLibrary library;
    if (!LoadLibrary(library, libraryFile, ctx.err)) return FileFailure;
    doc.SetSymbols(&library);
    const CheckResult result = RunCheck(doc, classes);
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

int PrintListing(const std::string& path, ListingTable (*build)(const EventDocument&), Context& ctx) {
    EventDocument doc;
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

bool DrawsDescriptions(const ListingTable& table) {
    for (const auto& row : table.rows)
        for (const auto& cell : row.cells)
            if (cell.kind == CellKind::ControlRow) return true;
    return false;
}

// A listing as a printed report: A4 pages with the settings' margins. Control rows draw their
// symbols: only those listings need the library.
int ListingPdf(const ListingTable& table, const std::string& eventName, const std::string& pdf,
               const std::string& libraryFile, Context& ctx) {
    CSymbolLibrary library;
    if (DrawsDescriptions(table) && !LoadLibrary(library, libraryFile, ctx.err)) return FileFailure;
    const OffscreenGui gui;
    try {
        const UserSettings settings = ReadPrintSettings("");
        PdfPages pages(pdf, table.title);
        const ReportPlan plan = PlanReport(pages.Page(), table, settings, kA4);
        for (std::size_t p = 0; p < plan.pages.size(); ++p) {
            if (p > 0) pages.NewPage();
            DrawReportPage(pages.Page(), table, plan, static_cast<int>(p), eventName, settings, kA4, library);
        }
        pages.Finish();
        ctx.out << pdf << ": " << plan.pages.size() << " pages\n";
    } catch (const FileError& e) {
        ctx.err << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

int Listing(const std::vector<std::string>& a, Context& ctx) {
    static const std::map<std::string, ListingTable (*)(const EventDocument&)> kinds = {
        {"controls", listings::ControlOverview},    {"courses", listings::CourseOverview},
        {"classes", listings::ClassOverview},       {"relations", listings::ControlCourseRelations},
        {"variations", listings::CourseVariations}, {"teams", listings::TeamCombinations},
    };
    // Options after the kind (and the event): --pdf OUT, --library FILE, and for punches
    // --punches FILE.
    std::string pdf, punchesFile, libraryFile;
    const std::size_t first = a[0] == "punches" ? 1 : 2;
    if (a.size() < first || (a.size() - first) % 2 != 0) {
        ctx.err << kUsage;
        return FileFailure;
    }
    for (std::size_t i = first; i + 1 < a.size(); i += 2) {
        if (a[i] == "--pdf")
            pdf = a[i + 1];
        else if (a[i] == "--library")
            libraryFile = a[i + 1];
        else if (a[i] == "--punches" && a[0] == "punches")
            punchesFile = a[i + 1];
        else {
            ctx.err << kUsage;
            return FileFailure;
        }
    }
    // The predefined punches belong to the installation, not to the event: "listing punches"
    // takes no event, and --punches names another file than the program's own.
    if (a[0] == "punches") {
        PredefinedPunches punches;
        if (!LoadPunchSet(punches, punchesFile, ctx.err)) return FileFailure;
        // An empty listing says why, beside the output rather than in it.
        const DataDirectories dirs = DataDirectories::OfThisProgram();
        if (const std::string note = punchesFile.empty() ? EmptyPunchesNote(punches, dirs)
                                                         : EmptyPunchesNote(punches, punchesFile);
            !note.empty())
            ctx.err << note << "\n";
        const ListingTable table = listings::PunchOverview(punches);
        if (!pdf.empty()) return ListingPdf(table, "", pdf, libraryFile, ctx);
        PrintTable(table, ctx.out);
        return Ok;
    }
    const auto it = kinds.find(a[0]);
    if (it == kinds.end() || a.size() < 2) {
        ctx.err << "Unknown listing \"" << a[0]
                << "\"; choose controls, courses, classes, relations, variations, teams or punches.\n";
        return FileFailure;
    }
    if (pdf.empty()) return PrintListing(a[1], it->second, ctx);
    EventDocument doc;
    ConsolePerson person(ctx.err);
    doc.SetPerson(&person);
    if (!LoadEvent(doc, a[1], ctx)) return FileFailure;
    return ListingPdf(it->second(doc), doc.GetName(), pdf, libraryFile, ctx);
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
int Cards(const std::vector<std::string>& a, Context& ctx) {
    return CardsCommand(a, ctx.out, ctx.err);
}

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
        {"listing", {1, Listing, 5}},
        {"check", {1, Check, 3}},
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
    try {
        return it->second.run(std::vector<std::string>(args.begin() + 1, args.end()), ctx);
    } catch (const std::bad_alloc&) {
        // Every file is written whole at its end, so a command that runs out writes nothing.
        err << FileError::NoMemory().what() << "\n";
        return FileFailure;
    }
}

} // namespace cli
