// Master control cards printed to PDF without a display.
#include "cli/CardsCommand.h"

#include "cards/CardPages.h"
#include "cards/Punches.h"
#include "cli/Cli.h"
#include "cli/ConsolePerson.h"
#include "cli/DataFiles.h"
#include "cli/PrintSettings.h"
#include "graphics/qt/PdfPages.h"
#include "model/Course.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"

#include <algorithm>

namespace cli {
namespace {

constexpr Size kA4{2100, 2970};

const char* const kCardsUsage =
    "Usage: orvane-cli cards EVENT.wcd --pdf OUT.pdf [--item COURSE[:VARIATION]]... [--settings FILE] "
    "[--punches FILE]\n";

// "A" is every variation of course A, "Relay:5" its variation 5.
bool AddItems(const EventDocument& doc, const std::string& item, std::vector<CardItem>& items,
              std::ostream& err) {
    std::string name = item;
    std::optional<std::int32_t> variation;
    if (const auto colon = item.rfind(':'); colon != std::string::npos && !doc.FindCourse(item)) {
        const std::string number = item.substr(colon + 1);
        name = item.substr(0, colon);
        if (number.empty() || number.size() > 9 ||
            number.find_first_not_of("0123456789") != std::string::npos) {
            err << "\"" << number << "\" is not a variation number.\n";
            return false;
        }
        variation = std::stoi(number);
    }
    const CCourse* course = doc.FindCourse(name);
    if (!course) {
        err << "There is no course \"" << name << "\" in the event.\n";
        return false;
    }
    if (!variation) {
        for (auto& i : CardItemsOf(*course))
            items.push_back(std::move(i));
        return true;
    }
    const auto valid = course->Variations();
    if (std::find(valid.begin(), valid.end(), *variation) == valid.end()) {
        err << "Course \"" << name << "\" has no variation " << *variation << ".\n";
        return false;
    }
    items.push_back(CardItemOf(*course, *variation));
    return true;
}

} // namespace

int CardsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kCardsUsage;
        return FileFailure;
    }
    std::string pdf, settingsFile, punchesFile;
    std::vector<std::string> chosen;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "Option " << args[i] << " needs a value.\n" << kCardsUsage;
            return FileFailure;
        }
        const std::string& v = args[i + 1];
        if (args[i] == "--pdf")
            pdf = v;
        else if (args[i] == "--item")
            chosen.push_back(v);
        else if (args[i] == "--settings")
            settingsFile = v;
        else if (args[i] == "--punches")
            punchesFile = v;
        else {
            err << "Unknown option " << args[i] << "\n" << kCardsUsage;
            return FileFailure;
        }
    }
    if (pdf.empty()) {
        err << kCardsUsage;
        return FileFailure;
    }

    EventDocument doc;
    ConsolePerson person(err);
    doc.SetPerson(&person);
    UserSettings settings;
    try {
        doc.LoadFile(args[0]);
        settings = ReadPrintSettings(settingsFile);
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return FileFailure;
    }
    std::vector<CardItem> items;
    if (chosen.empty()) {
        for (const auto& course : doc.Courses())
            for (auto& i : CardItemsOf(*course))
                items.push_back(std::move(i));
    }
    for (const std::string& item : chosen)
        if (!AddItems(doc, item, items, err)) return FileFailure;
    if (items.empty()) {
        err << "There are no courses to print cards for.\n";
        return Problems;
    }

    // No punch file beside the program is an empty set, as in the program; one that cannot be
    // read, or a file named that is not there, would print cards without their patterns.
    PredefinedPunches punches;
    if (!LoadPunchSet(punches, punchesFile, err)) return FileFailure;
    const auto plan = PlanCardPages(doc.GetCardDimensions(), items.size(), kA4, settings.margins);
    if (!plan) {
        err << "The control card does not fit on the page.\n";
        return Problems;
    }
    const OffscreenGui gui;
    try {
        PdfPages pages(pdf, "Master control cards");
        const CardPrint print{doc.GetCardDimensions(), items, punches, settings, doc.GetName(), kA4};
        const int count = static_cast<int>(plan->pages.size());
        for (int p = 0; p < count; ++p) {
            if (p > 0) pages.NewPage();
            DrawCardPage(pages.Page(), print, *plan, p);
        }
        pages.Finish();
        out << pdf << ": " << items.size() << " cards on " << count << " pages\n";
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return FileFailure;
    }
    return Ok;
}

} // namespace cli
