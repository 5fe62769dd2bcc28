// The "Select Symbol" dialog: one line per symbol of the library, in library order.
#pragma once

#include <QDialog>

class CSymbol;
class CSymbolLibrary;
class QListWidget;

class SelectSymbolDialog : public QDialog {
    Q_OBJECT
public:
    // Preselects current when it is in the library, else the first line.
    SelectSymbolDialog(const CSymbolLibrary& library, const CSymbol* current, QWidget* parent = nullptr);

    // The symbol of the selected line; none when the library is empty.
    CSymbol* Selected() const;

private:
    const CSymbolLibrary& library_;
    QListWidget* list_ = nullptr;
};
