// Copied records on the system clipboard.
#include "views/Clipboard.h"

#include "model/EventDocument.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <span>

namespace RecordClipboardQt {
namespace {

constexpr RecordClipboard::Format kPasteOrder[] = {
    RecordClipboard::ClassesFormat, RecordClipboard::CoursesFormat, RecordClipboard::ControlsFormat};

const QMimeData* ClipboardData() {
    auto* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

template <class T, class Decode, class PasteOne>
int PasteBlock(EventDocument& doc, const QByteArray& bytes, Decode decode, PasteOne paste) {
    const std::span<const std::uint8_t> block(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    auto decoded = decode(block, &doc);
    if (!decoded.ok()) {
        doc.Person().ShowStop(QCoreApplication::translate(
                                  "RecordClipboard", "Cannot paste.  The copied records on the clipboard "
                                                     "are incomplete or damaged, so nothing was pasted.")
                                  .toStdString());
        return 0;
    }
    int taken = 0;
    // A record the event refuses (its name was taken and the person cancelled) is destroyed there.
    for (auto& r : decoded.records)
        if ((doc.*paste)(std::move(r))) ++taken;
    return taken;
}

} // namespace

QString MimeType(RecordClipboard::Format format) {
    return QStringLiteral("application/x-orvane-records-%1").arg(static_cast<int>(format));
}

void PutBlock(RecordClipboard::Format format, const std::vector<std::uint8_t>& block) {
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setData(MimeType(format), QByteArray(reinterpret_cast<const char*>(block.data()),
                                               static_cast<qsizetype>(block.size())));
    clipboard->setMimeData(data);
}

void CopyControls(const std::vector<const CControl*>& records) {
    if (!records.empty()) PutBlock(RecordClipboard::ControlsFormat, RecordClipboard::EncodeControls(records));
}

void CopyCourses(const std::vector<const CCourse*>& records) {
    if (!records.empty()) PutBlock(RecordClipboard::CoursesFormat, RecordClipboard::EncodeCourses(records));
}

void CopyClasses(const std::vector<const CClass*>& records) {
    if (!records.empty()) PutBlock(RecordClipboard::ClassesFormat, RecordClipboard::EncodeClasses(records));
}

bool HasRecords() {
    const QMimeData* data = ClipboardData();
    if (!data) return false;
    for (auto format : kPasteOrder)
        if (data->hasFormat(MimeType(format))) return true;
    return false;
}

int PasteRecords(EventDocument& doc) {
    const QMimeData* data = ClipboardData();
    if (!data) return 0;
    for (auto format : kPasteOrder) {
        if (!data->hasFormat(MimeType(format))) continue;
        // A copy: handing records to the event may change the clipboard under us.
        const QByteArray bytes = data->data(MimeType(format));
        switch (format) {
        case RecordClipboard::ClassesFormat:
            return PasteBlock<CClass>(doc, bytes, RecordClipboard::DecodeClasses, &EventDocument::PasteClass);
        case RecordClipboard::CoursesFormat:
            return PasteBlock<CCourse>(doc, bytes, RecordClipboard::DecodeCourses,
                                       &EventDocument::PasteCourse);
        case RecordClipboard::ControlsFormat:
            return PasteBlock<CControl>(doc, bytes, RecordClipboard::DecodeControls,
                                        &EventDocument::PasteControl);
        }
    }
    return 0;
}

} // namespace RecordClipboardQt
