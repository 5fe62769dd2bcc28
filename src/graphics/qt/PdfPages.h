// PDF documents and PNG pictures drawn through the Surface, without a display.
#pragma once

#include "graphics/Surface.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class PainterSurface;
class QBuffer;
class QGuiApplication;
class QImage;
class QPainter;
class QPdfWriter;

// Fonts need a QGuiApplication. Where the program has none (the command-line tool, tests),
// this makes one on the offscreen platform for its own lifetime, whatever QT_QPA_PLATFORM
// says, so that no display is ever needed. Where one exists already it does nothing (a plain
// QCoreApplication would not do: fonts need the GUI one).
class OffscreenGui {
public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    // QGuiApplication keeps references to argc and argv for its whole life.
    std::array<std::string, 3> args_{"orvane", "-platform", "offscreen"};
    std::array<char*, 4> argv_{};
    int argc_ = 3;
    std::unique_ptr<QGuiApplication> app_;
};

// A PDF file of A4 portrait pages without margins, vector drawing at 1200 dpi. The file is
// written, atomically, by Finish; a document dropped without Finish leaves no file behind.
class PdfPages {
public:
    // Throws FileError(Write) when path cannot be written.
    explicit PdfPages(std::string path, const std::string& title = {});
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // The current page, until Finish; its top-left corner is (0, 0), the page lies at negative y.
    Surface& Page();
    // Ends the current page and starts the next with a fresh drawing state.
    void NewPage();
    // Ends the document and writes the file. Throws FileError(Write or DiskFull).
    void Finish();

private:
    void StartSurface();

    std::string path_;
    OffscreenGui gui_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterSurface> surface_;
};

// One page of pageSize (0.1 mm) drawn on white at dpi.
QImage RenderPage(Size pageSize, int dpi, const std::function<void(Surface&)>& draw);
// The same page saved as a PNG file. Throws FileError(Write or DiskFull).
void SavePagePng(const std::string& path, Size pageSize, int dpi, const std::function<void(Surface&)>& draw);
