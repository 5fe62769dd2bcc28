// The "Symbol" dialog: code, titles, scale and picture of one symbol, edited on a copy.
#pragma once

#include "descriptions/Symbol.h"

#include <QDialog>
#include <QPushButton>

class CSymbolLibrary;
class QLabel;
class QLineEdit;

// A button that shows the working picture as the description boxes would.
class SymbolPreview : public QPushButton {
    Q_OBJECT
public:
    explicit SymbolPreview(const CSymbol& symbol, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CSymbol& symbol_;
};

class SymbolDialog : public QDialog {
    Q_OBJECT
public:
    // Edits a copy of symbol; Symbol() holds the result once the dialog is accepted. OK asks
    // for a code and a picture; a code another symbol of the library has is refused too.
    explicit SymbolDialog(const CSymbol& symbol, const CSymbolLibrary* library = nullptr,
                          QWidget* parent = nullptr);

    const CSymbol& Symbol() const { return working_; }

    // The buttons' work, open to tests as well.
    bool ApplyScale();
    void Enlarge();
    void Shrink();
    // Takes a picture from the clipboard; message 19 when there is none.
    bool Paste();
    // Takes a placeable metafile; its failure is shown with the caption "ORVANE".
    bool ReadPicture(const QString& path);

    void accept() override;

    // Whether the clipboard holds a picture Paste accepts.
    static bool ClipboardHasPicture();

private:
    void ChooseFile();
    void ShowScale();
    void ShowSize();
    // The X or Y field as an integer in 0..100, or the range message and the field focused.
    bool ReadScaleField(QLineEdit* field, std::int32_t& value);
    void Stop(const QString& text);

    CSymbol working_;
    const CSymbolLibrary* library_ = nullptr;
    std::string startCode_; // the symbol's own code, which it may keep
    QLineEdit* code_ = nullptr;
    QLineEdit* titles_[7] = {};
    QLineEdit* scaleX_ = nullptr;
    QLineEdit* scaleY_ = nullptr;
    QPushButton* read_ = nullptr;
    QPushButton* paste_ = nullptr;
    SymbolPreview* preview_ = nullptr;
    QLabel* size_ = nullptr;
};
