// Description sheets and the all controls sheet printed to PDF without a display.
#include "cli/DescriptionsCommand.h"

#include "cli/Cli.h"
#include "cli/ConsolePerson.h"
#include "cli/DataFiles.h"
#include "cli/PrintSettings.h"
#include "descriptions/AllControlsSheet.h"
#include "descriptions/DescriptionSheet.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PdfPages.h"
#include "model/Class.h"
#include "model/ConsistencyCheck.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"
#include "platform/Strings.h"
#include "settings/UserSettings.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace cli {
namespace {

constexpr int kNotEnoughRoom = 28;
constexpr Size kA4{2100, 2970};

struct Options {
    std::string event;
    std::string pdf;
    std::vector<std::string> items;
    int box = 7;
    bool check = true;
    std::string settings;
    std::string library;
};

// Parses "EVENT --opt value ..."; false with a message when something is wrong.
bool ParseOptions(const std::vector<std::string>& args, bool sheetOptions, Options& o, std::ostream& err) {
    if (args.empty()) return false;
    o.event = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--no-check" && sheetOptions) {
            o.check = false;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "Option " << a << " needs a value.\n";
            return false;
        }
        const std::string& v = args[++i];
        if (a == "--pdf") {
            o.pdf = v;
        } else if (a == "--settings") {
            o.settings = v;
        } else if (a == "--library") {
            o.library = v;
        } else if (a == "--item" && sheetOptions) {
            o.items.push_back(v);
        } else if (a == "--box" && sheetOptions) {
            const bool digits =
                !v.empty() && v.size() <= 3 && v.find_first_not_of("0123456789") == std::string::npos;
            const int box = digits ? std::stoi(v) : 0;
            if (box < 1 || box > 100) {
                err << "The box side length must be a whole number of millimetres from 1 to 100.\n";
                return false;
            }
            o.box = box;
        } else {
            err << "Unknown option " << a << "\n";
            return false;
        }
    }
    if (o.pdf.empty()) {
        err << "Say where the PDF goes with --pdf OUT.pdf.\n";
        return false;
    }
    return true;
}

// What every printing command needs: the event, the symbol library and the settings.
struct Setup {
    EventDocument doc;
    CSymbolLibrary library;
    UserSettings settings;
};

bool Prepare(const Options& o, Setup& s, ConsolePerson& person, std::ostream& err) {
    s.doc.SetPerson(&person);
    try {
        s.doc.LoadFile(o.event);
        s.settings = ReadPrintSettings(o.settings);
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return false;
    }
    if (!LoadLibrary(s.library, o.library, err)) return false;
    s.doc.SetSymbols(&s.library);
    s.library.SetLanguage(SymbolLanguageOf(s.settings));
    return true;
}

std::vector<DescriptionSheet> ChosenSheets(const Options& o, const EventDocument& doc, bool& unknown,
                                           std::ostream& err) {
    std::vector<DescriptionSheet> sheets;
    auto add = [&](std::vector<DescriptionSheet> more) {
        for (auto& s : more)
            sheets.push_back(std::move(s));
    };
    if (o.items.empty()) {
        for (const auto& course : doc.Courses())
            add(CourseSheets(doc, *course));
        return sheets;
    }
    for (const std::string& item : o.items) {
        if (const CCourse* course = doc.FindCourse(item)) {
            add(CourseSheets(doc, *course));
        } else if (const CClass* cls = doc.FindClass(item)) {
            std::string error;
            add(ClassSheets(doc, *cls, &error));
            if (!error.empty()) err << error << "\n";
        } else {
            err << "There is no course or class \"" << item << "\" in the event.\n";
            unknown = true;
        }
    }
    return sheets;
}

} // namespace

int DescriptionsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(args, true, o, err)) {
        err << "Usage: orvane-cli descriptions EVENT.wcd --pdf OUT.pdf [--item NAME]... [--box MM] "
               "[--no-check]\n";
        return FileFailure;
    }
    Setup s;
    ConsolePerson person(err);
    if (!Prepare(o, s, person, err)) return FileFailure;

    if (o.check) {
        // As before printing in the program: errors are shown and nothing is printed.
        const CheckResult result = RunCheck(s.doc, true);
        if (!result.allWell) {
            for (const CheckLine& line : result.lines)
                out << line.text << "\n";
            return Problems;
        }
    }
    bool unknown = false;
    std::vector<DescriptionSheet> sheets = ChosenSheets(o, s.doc, unknown, err);
    if (unknown) return FileFailure;
    if (sheets.empty()) {
        err << "There are no descriptions to print.\n";
        return Problems;
    }

    const OffscreenGui gui;
    try {
        PdfPages pages(o.pdf, "Control descriptions");
        const DrawingKit kit(RowRect(0, 0, o.box), s.settings);
        const RowPainter painter{pages.Page(), kit, s.library};
        const auto print = PlanDescriptionPrint(painter, std::move(sheets), kA4, s.settings.margins, o.box);
        if (!print) {
            err << Strings::text(kNotEnoughRoom) << "\n";
            return Problems;
        }
        const int count = static_cast<int>(print->plan.pages.size());
        for (int p = 0; p < count; ++p) {
            if (p > 0) pages.NewPage();
            const RowPainter page{pages.Page(), kit, s.library};
            DrawDescriptionPage(page, *print, p, s.settings.margins);
        }
        pages.Finish();
        out << o.pdf << ": " << print->sheets.size() << " sheets on " << count << " pages\n";
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

int AllControlsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(args, false, o, err)) {
        err << "Usage: orvane-cli allcontrols EVENT.wcd --pdf OUT.pdf\n";
        return FileFailure;
    }
    Setup s;
    ConsolePerson person(err);
    if (!Prepare(o, s, person, err)) return FileFailure;

    const OffscreenGui gui;
    try {
        PdfPages pages(o.pdf, AllControlsSheet::Title(s.doc.GetName()));
        const DrawingKit kit(RowRect(0, 0, AllControlsSheet::kBoxMm), s.settings);
        const RowPainter painter{pages.Page(), kit, s.library};
        const AllControlsSheet sheet(s.doc, painter);
        const auto plan = sheet.Plan(kA4, s.settings.margins);
        if (!plan) {
            err << Strings::text(kNotEnoughRoom) << "\n";
            return Problems;
        }
        const int count = static_cast<int>(plan->pages.size());
        for (int p = 0; p < count; ++p) {
            if (p > 0) pages.NewPage();
            const RowPainter page{pages.Page(), kit, s.library};
            sheet.DrawPage(page, *plan, p, s.settings.margins);
        }
        pages.Finish();
        out << o.pdf << ": " << s.doc.Controls().size() << " controls on " << count << " pages\n";
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

} // namespace cli
