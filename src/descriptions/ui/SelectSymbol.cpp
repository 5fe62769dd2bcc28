#include "descriptions/ui/SelectSymbol.h"

#include "descriptions/SymbolLibrary.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectSymbolDialog::SelectSymbolDialog(const CSymbolLibrary& library, const CSymbol* current, QWidget* parent)
    : QDialog(parent), library_(library) {
    setWindowTitle(tr("Select Symbol"));
    list_ = new QListWidget;
    list_->setObjectName("symbols");
    list_->setMinimumSize(360, 300);
    int selected = 0;
    const auto& symbols = library.Symbols();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // Lines are bound to their symbols by row: the list is library order and fixed meanwhile.
        list_->addItem(QString::fromStdString(library.DisplayString(*symbols[i])));
        if (symbols[i].get() == current) selected = static_cast<int>(i);
    }
    if (list_->count() > 0) list_->setCurrentRow(selected);

    auto* count =
        new QLabel(tr("Number of symbols: %d").replace(QLatin1String("%d"), QString::number(list_->count())));
    count->setObjectName("count");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list_->count() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(count);
    layout->addWidget(buttons);
}

CSymbol* SelectSymbolDialog::Selected() const {
    const int row = list_->currentRow();
    const auto& symbols = library_.Symbols();
    if (row < 0 || static_cast<std::size_t>(row) >= symbols.size()) return nullptr;
    return symbols[static_cast<std::size_t>(row)].get();
}
