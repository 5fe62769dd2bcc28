// PDF pages and PNG pictures through PainterSurface, kept in memory until written atomically.
#include "graphics/qt/PdfPages.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "graphics/qt/PainterSurface.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

constexpr int kPdfDpi = 1200;
constexpr DeviceFacts kA4Facts{false, kPdfDpi, kPdfDpi, {0, 0}, {2100, 2970}};

// Fails early, before any page is drawn, when the file could never be written.
void CheckWritable(const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    if (target.isDir()) throw FileError::FromErrno(FileErrorKind::Write, path, EISDIR);
    // The file is written beside itself and renamed into place: its folder must take a new one.
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        throw FileError::FromErrno(FileErrorKind::Write, path, errno);
}

std::vector<std::uint8_t> BytesOf(const QByteArray& data) {
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

} // namespace

OffscreenGui::OffscreenGui() {
    if (QCoreApplication::instance()) return;
    for (std::size_t i = 0; i < args_.size(); ++i)
        argv_[i] = args_[i].data();
    // Without a desktop session Qt warns about the missing runtime directory on every start;
    // a private one of our own keeps batch output clean.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QByteArray dir =
            QDir::tempPath().toLocal8Bit() + "/orvane-runtime-" + QByteArray::number(::getuid());
        if (::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", dir);
    }
    // The command line beats QT_QPA_PLATFORM, so a stray setting cannot ask for a display.
    app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

OffscreenGui::~OffscreenGui() = default;

PdfPages::PdfPages(std::string path, const std::string& title) : path_(std::move(path)) {
    CheckWritable(path_);
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setCreator(QStringLiteral("Orvane"));
    if (!title.empty()) writer_->setTitle(QString::fromStdString(title));
    writer_->setResolution(kPdfDpi);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) throw FileError::Of(FileErrorKind::Write, path_);
    StartSurface();
}

PdfPages::~PdfPages() {
    surface_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
}

void PdfPages::StartSurface() {
    surface_ = std::make_unique<PainterSurface>(*painter_);
    surface_->SetDeviceFacts(kA4Facts);
}

Surface& PdfPages::Page() {
    return *surface_;
}

void PdfPages::NewPage() {
    surface_.reset();
    writer_->newPage();
    StartSurface();
}

void PdfPages::Finish() {
    surface_.reset();
    if (!painter_->isActive()) return; // finished already
    painter_->end();
    WriteFileAtomically(path_, BytesOf(buffer_->data()));
}

QImage RenderPage(Size pageSize, int dpi, const std::function<void(Surface&)>& draw) {
    OffscreenGui gui;
    const auto pixels = [dpi](std::int32_t tenths) {
        return std::max(1, static_cast<int>(std::lround(tenths * dpi / 254.0)));
    };
    QImage image(pixels(pageSize.cx), pixels(pageSize.cy), QImage::Format_ARGB32_Premultiplied);
    // The painter takes its scale from the image's resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        draw(surface);
    }
    return image;
}

void SavePagePng(const std::string& path, Size pageSize, int dpi, const std::function<void(Surface&)>& draw) {
    CheckWritable(path);
    const QImage image = RenderPage(pageSize, dpi, draw);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw FileError::Of(FileErrorKind::Write, path);
    WriteFileAtomically(path, BytesOf(png));
}
