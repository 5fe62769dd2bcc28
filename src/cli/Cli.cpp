// orvane-cli: inspect, convert and (in time) print events without windows.
#include "cli/Cli.h"

#include "cli/EventJson.h"
#include "model/VudazezDoc.h"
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
    "  --help                     show this text\n"
    "\n"
    "Exit status: 0 on success, 2 when a file cannot be read or written.\n"
    "\n"
    "JSON form: points are [east, north] in tenths of a millimetre; controls, courses\n"
    "and classes stand in list order. Top-level keys: version, name, mapScale, pageOrigin,\n"
    "map {kind, file, topLeft, resolution, bounds}, cardOption, card {type, boxWidth,\n"
    "boxHeight, columns, rows, boxes}, layoutEditorSetting, descriptionsWhenPrinting,\n"
    "printMap, descriptionsWhenPlotting, descriptionsOrigin, descriptionsBoxWidth,\n"
    "plot {alignment, point, transform {origin, c, s, active}}, registrationMarks,\n"
    "firstAidPoints, refreshmentPoints, crossingPoints, outOfBounds, legs, controls,\n"
    "courses, classes.\n";

// Stop messages go to standard error; questions get the safe answer.
class ConsolePerson : public NobodyThere {
public:
    explicit ConsolePerson(std::ostream& err) : err_(err) {}
    void ShowStop(const std::string& text) override { err_ << text << "\n"; }

private:
    std::ostream& err_;
};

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

struct Command {
    std::size_t arguments;
    std::function<int(const std::vector<std::string>&, Context&)> run;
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
        {"build", {2, Build}},
        {"save", {2, Save}},
    };
    const auto it = commands.find(args[0]);
    if (it == commands.end() || args.size() - 1 != it->second.arguments) {
        err << kUsage;
        return FileFailure;
    }
    return it->second.run(std::vector<std::string>(args.begin() + 1, args.end()), ctx);
}

} // namespace cli
