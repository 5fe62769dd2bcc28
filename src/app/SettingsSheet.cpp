// The "Common settings" sheet and its pages for the application, the page margins and the fonts.
#include "app/SettingsSheet.h"

#include "platform/Strings.h"
#include "platform/Utf8.h"
#include "settings/UserSettings.h"
#include "ui/AppContext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::int32_t kMaxMarginTenths = SettingsRange::kMaxMargin; // what the settings are read with
constexpr int kMinPaletteBox = 8;
constexpr int kMaxPaletteBox = 256;
constexpr int kDefaultPaletteBox = 24;
// A sample beyond this would push the page off the screen; the chooser still shows the size.
constexpr double kMaxSamplePoints = 24;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

QString MessageTitle() {
    return QGuiApplication::applicationDisplayName();
}

void ShowStop(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, MessageTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

// Points of a logical font's em height, tenths of a millimetre being 72/254 of a point.
double PointsOfTenths(double tenths) {
    return tenths * 72.0 / 254.0;
}

double CellRatio(const QFont& font) {
    QFont reference(font);
    reference.setPixelSize(1000);
    const QFontMetricsF m(reference);
    const double cell = m.ascent() + m.descent();
    return cell > 0 ? cell / 1000.0 : 1.0;
}

class ApplicationPage : public SettingsPage {
    Q_OBJECT
public:
    explicit ApplicationPage(AppContext& app) : app_(app) {
        boxSize_ = new QSpinBox(this);
        boxSize_->setObjectName("paletteBoxSize");
        boxSize_->setRange(kMinPaletteBox, kMaxPaletteBox);
        boxSize_->setValue(app.settings.paletteBoxSize);

        language_ = new QComboBox(this);
        language_->setObjectName("symbolLanguage");
        language_->addItems({tr("Default"), tr("Danish"), tr("German"), tr("English"),
                             tr("English (Australia)"), tr("French"), tr("Italian"), tr("Swedish")});
        language_->setCurrentIndex(SymbolLanguageIndex(app.settings.symbolLanguage));
        connect(boxSize_, &QSpinBox::valueChanged, this, [this] { boxSizeTouched_ = true; });
        connect(language_, &QComboBox::currentIndexChanged, this, [this] { languageTouched_ = true; });

        auto* reset = new QPushButton(tr("Reset to default values"), this);
        reset->setObjectName("resetDefaults");
        connect(reset, &QPushButton::clicked, this, [this] {
            boxSize_->setValue(kDefaultPaletteBox);
            language_->setCurrentIndex(0);
            boxSizeTouched_ = languageTouched_ = true;
        });

        auto* form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        form->addRow(tr("Symbol palette box width :"), boxSize_);
        form->addRow(tr("Language for symbols :"), language_);
        auto* note =
            new QLabel(tr("Changes in these settings will not take effect until next time you open Orvane."));
        note->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(reset, 0, Qt::AlignLeft);
        layout->addWidget(note);
        layout->addStretch();
    }

    void Apply() override {
        UserSettings& s = app_.settings;
        // A stored value the fields cannot show as it is (a width out of the box's range, an
        // identifier shown under another entry, such as British English) is kept while the
        // person leaves its field alone.
        if (boxSizeTouched_) s.paletteBoxSize = boxSize_->value();
        if (languageTouched_) s.symbolLanguage = SymbolLanguageId(language_->currentIndex());
        s.WriteApplication(app_.store);
    }

private:
    AppContext& app_;
    QSpinBox* boxSize_;
    QComboBox* language_;
    bool boxSizeTouched_ = false;
    bool languageTouched_ = false;
};

class MarginsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit MarginsPage(AppContext& app) : app_(app) {
        const PageMargins& m = app.settings.margins;
        auto* form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        left_ = AddField(*form, tr("&Left :"), "marginLeft", m.left);
        right_ = AddField(*form, tr("&Right :"), "marginRight", m.right);
        top_ = AddField(*form, tr("&Top :"), "marginTop", m.top);
        bottom_ = AddField(*form, tr("&Bottom :"), "marginBottom", m.bottom);

        auto* note = new QLabel(tr("The margin settings are effective for control descriptions and listings "
                                   "printouts.") +
                                "\n\n" +
                                tr("Course layouts are placed on the page by the page origin of the event "
                                   "specific settings instead."));
        note->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(note);
        layout->addStretch();
    }

    bool Validate() override {
        for (QLineEdit* field : {left_, right_, top_, bottom_}) {
            if (MarginTenths(field->text().toStdString())) continue;
            Refuse(*field, QString::fromStdString(
                               Strings::FormatNumbered(Strings::text(Text::NumberRange), {"0", "1000"})));
            return false;
        }
        return true;
    }

    void Apply() override {
        PageMargins& m = app_.settings.margins;
        m.left = *MarginTenths(left_->text().toStdString());
        m.right = *MarginTenths(right_->text().toStdString());
        m.top = *MarginTenths(top_->text().toStdString());
        m.bottom = *MarginTenths(bottom_->text().toStdString());
        app_.settings.WriteMargins(app_.store);
    }

private:
    QLineEdit* AddField(QFormLayout& form, const QString& label, const char* name, std::int32_t tenths) {
        auto* field = new QLineEdit(QString::number(tenths / 10.0, 'f', 1), this);
        field->setObjectName(name);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 16);
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(new QLabel(tr("mm"), this));
        row->addStretch();
        auto* caption = new QLabel(label, this);
        caption->setBuddy(field);
        form.addRow(caption, row);
        return field;
    }

    void Refuse(QLineEdit& field, const QString& message) {
        // The refused field is brought forward before the message so that the person sees it.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                tabs->setCurrentWidget(this);
                break;
            }
        ShowStop(this, message);
        field.setFocus();
        field.selectAll();
    }

    AppContext& app_;
    QLineEdit* left_;
    QLineEdit* right_;
    QLineEdit* top_;
    QLineEdit* bottom_;
};

class FontsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit FontsPage(AppContext& app) : app_(app), fonts_(app.settings.fonts) {
        const QString captions[kFontSettingCount] = {
            tr("&Listings"),
            tr("&Page header"),
            tr("Control desc. &header"),
            tr("Control desc. &numbers"),
            tr("Control desc. &dimensions"),
            tr("Control n&umbers"),
            tr("Textual control desc."),
        };
        auto* grid = new QGridLayout;
        for (int i = 0; i < kFontSettingCount; ++i) {
            auto* button = new QPushButton(captions[i], this);
            button->setObjectName(QStringLiteral("fontButton%1").arg(i));
            samples_[i] = new QLabel(this);
            samples_[i]->setObjectName(QStringLiteral("fontSample%1").arg(i));
            grid->addWidget(button, i, 0);
            grid->addWidget(samples_[i], i, 1);
            connect(button, &QPushButton::clicked, this,
                    [this, i, caption = captions[i]] { Choose(i, caption); });
            ShowSample(i);
        }
        grid->setColumnStretch(1, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
    }

    void Apply() override {
        app_.settings.fonts = fonts_;
        app_.settings.WriteFonts(app_.store);
    }

private:
    void Choose(int i, QString caption) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, QFontOfLogFont(fonts_[i]), this, caption.remove('&'));
        if (!ok) return;
        LogFont font = LogFontOfQFont(chosen, fonts_[i]);
        // The settings' text form holds 1 to 32 characters of face name between two backslashes.
        if (font.faceName.empty() || utf8::Length(font.faceName) > kMaxFaceName ||
            font.faceName.find('\\') != std::string::npos) {
            ShowStop(this,
                     tr("The font \"%1\" cannot be kept in the settings: a font name may have at most 32 "
                        "characters and no backslash. Please choose another font.")
                         .arg(chosen.family()));
            return;
        }
        fonts_[i] = std::move(font);
        ShowSample(i);
    }

    void ShowSample(int i) {
        const LogFont& f = fonts_[i];
        QFont font = QFontOfLogFont(f);
        QString text = QString::fromStdString(f.faceName);
        if (f.height != 0) text += ", " + tr("%1 pt").arg(QLocale().toString(font.pointSizeF(), 'f', 1));
        if (f.weight >= 600) text += ", " + tr("bold");
        if (f.italic) text += ", " + tr("italic");
        samples_[i]->setText(text);
        if (font.pointSizeF() > kMaxSamplePoints) font.setPointSizeF(kMaxSamplePoints);
        samples_[i]->setFont(font);
    }

    AppContext& app_;
    std::array<LogFont, kFontSettingCount> fonts_;
    std::array<QLabel*, kFontSettingCount> samples_{};
};

} // namespace

SettingsSheet::SettingsSheet(const QString& title, QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
    setWindowTitle(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void SettingsSheet::AddPage(SettingsPage* page, const QString& label) {
    tabs_->addTab(page, label);
    pages_.push_back(page);
}

void SettingsSheet::accept() {
    for (SettingsPage* page : pages_)
        if (!page->Validate()) return;
    for (SettingsPage* page : pages_)
        page->Apply();
    QDialog::accept();
}

SettingsSheet* MakeCommonSettings(AppContext& app, QWidget* parent) {
    auto* sheet = new SettingsSheet(QString::fromStdString(Strings::text(Text::CommonSettings)), parent);
    sheet->AddPage(new ApplicationPage(app), ApplicationPage::tr("Application settings"));
    sheet->AddPage(new MarginsPage(app), MarginsPage::tr("Page margins"));
    sheet->AddPage(new FontsPage(app), FontsPage::tr("Fonts settings"));
    return sheet;
}

void ShowCommonSettings(AppContext& app) {
    std::unique_ptr<SettingsSheet> sheet(MakeCommonSettings(app, app.mainWindow));
    sheet->exec();
}

std::optional<std::int32_t> MarginTenths(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t i = 0;
    std::int32_t whole = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > kMaxMarginTenths / 10) return std::nullopt;
        anyDigit = true;
    }
    // Only the first two decimals matter for rounding to tenths half up; the rest must be digits.
    int tenths = 0, hundredths = 0;
    bool fraction = false;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        for (int n = 0; i < text.size() && IsDigit(text[i]); ++i, ++n) {
            const int d = text[i] - '0';
            if (n == 0) tenths = d;
            if (n == 1) hundredths = d;
            fraction = fraction || d != 0;
            anyDigit = true;
        }
    }
    if (!anyDigit || i != text.size()) return std::nullopt;
    if (whole * 10 == kMaxMarginTenths && fraction) return std::nullopt;
    return whole * 10 + tenths + (hundredths >= 5 ? 1 : 0);
}

QFont QFontOfLogFont(const LogFont& lf) {
    QFont font(QString::fromStdString(lf.faceName));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight == 0 ? 400 : lf.weight, 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    // A negative height is the em size, a positive one the cell; zero leaves the default size.
    double em = 0;
    if (lf.height < 0) em = -static_cast<double>(lf.height);
    if (lf.height > 0) em = lf.height / CellRatio(font);
    if (em > 0) font.setPointSizeF(PointsOfTenths(em));
    return font;
}

LogFont LogFontOfQFont(const QFont& font, const LogFont& base) {
    LogFont lf = base;
    double points = font.pointSizeF();
    if (points <= 0) points = font.pixelSize() * 72.0 / 96.0;
    lf.height = -std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(points * 254.0 / 72.0)));
    lf.width = 0; // the chooser picks the face's own width
    lf.weight = static_cast<std::int32_t>(font.weight());
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strikeOut = font.strikeOut() ? 1 : 0;
    lf.faceName = font.family().toStdString();
    return lf;
}

#include "SettingsSheet.moc"
