// Contact sheet of the symbol library, drawn through the Qt surface without a display.
#include "cli/SymbolsCommand.h"

#include "cli/Cli.h"
#include "cli/DataFiles.h"
#include "descriptions/Symbol.h"
#include "descriptions/SymbolLibrary.h"
#include "descriptions/SymbolSheet.h"
#include "graphics/qt/PdfPages.h"
#include "platform/DataDirectory.h"
#include "platform/FileError.h"

#include <filesystem>

namespace cli {

int SymbolsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string pdf, png, libraryPath;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--pdf")
            pdf = args[i + 1];
        else if (args[i] == "--png")
            png = args[i + 1];
        else if (args[i] == "--library")
            libraryPath = args[i + 1];
        else {
            err << "Unknown option " << args[i] << "\n";
            return FileFailure;
        }
    }
    if (args.size() % 2 != 0 || (pdf.empty() && png.empty())) {
        err << "Usage: orvane-cli symbols [--pdf OUT.pdf] [--png DIR] [--library FILE]\n";
        return FileFailure;
    }

    CSymbolLibrary library;
    if (!LoadLibrary(library, libraryPath, err)) return FileFailure;
    const OffscreenGui gui; // one for the whole run: fonts load once
    try {
        if (!pdf.empty()) {
            PdfPages pages(pdf, "Symbols");
            const int count = SymbolSheetPageCount(library);
            for (int p = 0; p < count; ++p) {
                if (p > 0) pages.NewPage();
                DrawSymbolSheetPage(pages.Page(), library, p);
            }
            pages.Finish();
            out << pdf << ": " << library.size() << " symbols on " << count << " pages\n";
        }
        if (!png.empty()) {
            std::filesystem::create_directories(png);
            constexpr int kTile = 200; // 20 mm
            for (const auto& symbol : library.Symbols())
                SavePagePng((std::filesystem::path(png) / (symbol->code + ".png")).string(),
                            Size{kTile, kTile}, 300, [&](Surface& s) { DrawSymbolTile(s, *symbol, kTile); });
            out << png << ": " << library.size() << " images\n";
        }
    } catch (const FileError& e) {
        err << e.what() << "\n";
        return FileFailure;
    } catch (const std::filesystem::filesystem_error& e) {
        // The folder for the pictures could not be made: told as every other write error.
        err << FileError::FromErrno(FileErrorKind::Write, png, e.code().value()).what() << "\n";
        return FileFailure;
    }
    return Ok;
}

} // namespace cli
