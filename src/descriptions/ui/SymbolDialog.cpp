#include "descriptions/ui/SymbolDialog.h"

#include "descriptions/ClipboardPicture.h"
#include "descriptions/SymbolDrawing.h"
#include "descriptions/SymbolLibrary.h"
#include "graphics/qt/PainterSurface.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "ui/QtPerson.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The names Qt platforms give a metafile on the clipboard when they have no native format,
// plain forms first: they need no conversion.
constexpr const char* kMetafileMimes[] = {"image/x-wmf", "image/wmf", "application/x-msmetafile",
                                          "image/x-emf", "image/emf"};

const QMimeData* ClipboardData() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

// The first metafile the clipboard offers that reads as a picture, at the paste scale.
std::optional<SymbolPicture> ClipboardMetafile() {
    const QMimeData* data = ClipboardData();
    if (!data) return std::nullopt;
    for (const char* mime : kMetafileMimes) {
        if (!data->hasFormat(mime)) continue;
        const QByteArray bytes = data->data(mime);
        auto picture = PastedMetafile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                static_cast<std::size_t>(bytes.size())));
        if (picture) return picture;
    }
    return std::nullopt;
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

SymbolPreview::SymbolPreview(const CSymbol& symbol, QWidget* parent) : QPushButton(parent), symbol_(symbol) {
    setMinimumSize(120, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SymbolPreview::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const int side = std::min(width(), height()) - 16;
    if (side <= 0) return;
    const QRect frame((width() - side) / 2, (height() - side) / 2, side, side);
    painter.fillRect(frame, Qt::white);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // The box is 100 logical units square, so scales and offsets are whole units in it.
    const double unitsToPixels = logicalDpiX() / 254.0;
    PainterSurface surface(painter, side / (100.0 * unitsToPixels), QPointF(frame.topLeft()));
    DrawSymbol(symbol_, surface, Rect{0, 0, 100, -100}, true);
}

SymbolDialog::SymbolDialog(const CSymbol& symbol, const CSymbolLibrary* library, QWidget* parent)
    : QDialog(parent), working_(symbol), library_(library), startCode_(symbol.code) {
    setWindowTitle(tr("Symbol"));

    auto* form = new QFormLayout;
    code_ = new QLineEdit(Q(working_.code));
    code_->setObjectName("code");
    form->addRow(tr("&Symbol code :"), code_);
    const std::array<std::pair<QString, std::string*>, 7> titles = {{
        {tr("&Danish title :"), &working_.danishTitle},
        {tr("S&wedish title :"), &working_.swedishTitle},
        {tr("&English title :"), &working_.englishTitle},
        {tr("&French title :"), &working_.frenchTitle},
        {tr("&Italian title :"), &working_.italianTitle},
        {tr("&German title :"), &working_.germanTitle},
        {tr("&Australian title :"), &working_.australianTitle},
    }};
    static const char* const names[7] = {"danishTitle",  "swedishTitle", "englishTitle",   "frenchTitle",
                                         "italianTitle", "germanTitle",  "australianTitle"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        titles_[i] = new QLineEdit(Q(*titles[i].second));
        titles_[i]->setObjectName(names[i]);
        titles_[i]->setMinimumWidth(260);
        form->addRow(titles[i].first, titles_[i]);
    }

    auto* scaleBox = new QGroupBox(tr("Scale :"));
    auto* scaleForm = new QFormLayout(scaleBox);
    scaleX_ = new QLineEdit;
    scaleX_->setObjectName("scaleX");
    scaleY_ = new QLineEdit;
    scaleY_->setObjectName("scaleY");
    scaleForm->addRow(tr("&X :"), scaleX_);
    scaleForm->addRow(tr("&Y :"), scaleY_);

    auto* apply = new QPushButton(tr("Apply s&cale"));
    apply->setObjectName("applyScale");
    auto* enlarge = new QPushButton(tr("En&large"));
    enlarge->setObjectName("enlarge");
    auto* shrink = new QPushButton(tr("S&hrink"));
    shrink->setObjectName("shrink");
    auto* read = new QPushButton(tr("&Read..."));
    read->setObjectName("read");
    read_ = read;
    paste_ = new QPushButton(tr("&Paste"));
    paste_->setObjectName("paste");
    paste_->setEnabled(ClipboardHasPicture());
    for (QPushButton* b : {apply, enlarge, shrink, read, paste_})
        b->setAutoDefault(false);

    preview_ = new SymbolPreview(working_);
    preview_->setObjectName("preview");
    preview_->setAutoDefault(false);
    size_ = new QLabel;
    size_->setObjectName("metafileSize");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &SymbolDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SymbolDialog::reject);
    connect(apply, &QPushButton::clicked, this, [this] { ApplyScale(); });
    connect(enlarge, &QPushButton::clicked, this, &SymbolDialog::Enlarge);
    connect(shrink, &QPushButton::clicked, this, &SymbolDialog::Shrink);
    connect(read, &QPushButton::clicked, this, &SymbolDialog::ChooseFile);
    connect(paste_, &QPushButton::clicked, this, [this] { Paste(); });
    connect(preview_, &QPushButton::clicked, preview_, qOverload<>(&QWidget::update));

    auto* scaleButtons = new QHBoxLayout;
    scaleButtons->addWidget(enlarge);
    scaleButtons->addWidget(shrink);
    auto* side = new QVBoxLayout;
    side->addWidget(scaleBox);
    side->addWidget(apply);
    side->addLayout(scaleButtons);
    side->addWidget(preview_, 1);
    side->addWidget(read);
    side->addWidget(paste_);
    side->addWidget(size_);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    ShowScale();
    ShowSize();
}

bool SymbolDialog::ClipboardHasPicture() {
    return ClipboardMetafile().has_value();
}

void SymbolDialog::ShowScale() {
    scaleX_->setText(QString::number(working_.scaleX));
    scaleY_->setText(QString::number(working_.scaleY));
}

void SymbolDialog::ShowSize() {
    size_->setText(
        tr("MetaFile size : %d").replace(QLatin1String("%d"), QString::number(working_.metafile.size())));
    preview_->update();
}

void SymbolDialog::Stop(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QtPerson::Caption(), text, QMessageBox::Ok, this);
    box.exec();
}

bool SymbolDialog::ReadScaleField(QLineEdit* field, std::int32_t& value) {
    bool ok = false;
    const int v = field->text().trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 100) {
        Stop(Q(Strings::Format(Text::IntegerRange, {"0", "100"})));
        field->setFocus();
        field->selectAll();
        return false;
    }
    value = v;
    return true;
}

bool SymbolDialog::ApplyScale() {
    std::int32_t x = 0, y = 0;
    if (!ReadScaleField(scaleX_, x) || !ReadScaleField(scaleY_, y)) return false;
    working_.SetScale(AppliedScale(x, y));
    preview_->update();
    return true;
}

void SymbolDialog::Enlarge() {
    working_.SetScale(EnlargedScale(working_.GetScale()));
    ShowScale();
    preview_->update();
}

void SymbolDialog::Shrink() {
    working_.SetScale(ShrunkScale(working_.GetScale()));
    ShowScale();
    preview_->update();
}

bool SymbolDialog::Paste() {
    std::optional<SymbolPicture> picture = ClipboardMetafile();
    if (!picture) {
        Stop(Q(Strings::text(Text::CannotPasteNoMetafile)));
        return false;
    }
    working_.SetPicture(std::move(*picture));
    ShowScale();
    ShowSize();
    return true;
}

bool SymbolDialog::ReadPicture(const QString& path) {
    PictureFileResult read = ReadPlaceableMetafileFile(path.toStdString());
    if (!read.ok) {
        Stop(Q(read.error));
        return false;
    }
    working_.SetPicture(std::move(read.picture));
    ShowScale();
    ShowSize();
    return true;
}

void SymbolDialog::ChooseFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Read"), QString(), tr("wmf files (*.wmf);;All files (*.*)"));
    if (!path.isEmpty()) ReadPicture(path);
}

void SymbolDialog::accept() {
    std::int32_t x = 0, y = 0;
    if (!ReadScaleField(scaleX_, x) || !ReadScaleField(scaleY_, y)) return;
    // Scales typed but not applied are applied now rather than silently dropped.
    if (x != working_.scaleX || y != working_.scaleY) working_.SetScale(AppliedScale(x, y));

    std::array<QLineEdit*, 8> fields = {code_};
    std::copy(std::begin(titles_), std::end(titles_), fields.begin() + 1);
    for (QLineEdit* field : fields) {
        if (!CanEncode(field->text().toStdString(), CodePage::Windows1252)) {
            Stop(tr("This text holds characters the symbol file cannot store."));
            field->setFocus();
            return;
        }
    }
    // A symbol is found by its code and drawn from its picture: without either it is of no use.
    const auto refuse = [this](QWidget* field, const QString& text) {
        Stop(text);
        field->setFocus();
    };
    const std::string code = code_->text().trimmed().toStdString();
    if (code.empty()) return refuse(code_, tr("Please enter a symbol code."));
    if (library_ && code != startCode_ && library_->Find(code))
        return refuse(code_, tr("The library already holds a symbol with the code \"%1\".").arg(Q(code)));
    if (!working_.HasPicture())
        return refuse(paste_->isEnabled() ? paste_ : read_,
                      tr("Please give the symbol a picture: read a placeable metafile or paste one."));
    working_.code = code;
    std::string* targets[7] = {&working_.danishTitle,    &working_.swedishTitle, &working_.englishTitle,
                               &working_.frenchTitle,    &working_.italianTitle, &working_.germanTitle,
                               &working_.australianTitle};
    for (int i = 0; i < 7; ++i)
        *targets[i] = titles_[i]->text().toStdString();
    QDialog::accept();
}
