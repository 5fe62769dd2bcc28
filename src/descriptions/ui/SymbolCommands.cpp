#include "descriptions/ui/SymbolCommands.h"

#include "descriptions/SymbolLibrary.h"
#include "descriptions/ui/AllSymbolsView.h"
#include "descriptions/ui/SelectSymbol.h"
#include "descriptions/ui/SymbolDialog.h"
#include "platform/Strings.h"
#include "ui/AppContext.h"
#include "ui/QtPerson.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kDeleteQuestion = 40;

// The symbol last chosen, preselected the next time; checked against the library before use,
// since it may have been deleted meanwhile.
const CSymbol* g_current = nullptr;

const CSymbol* Current(const CSymbolLibrary& library) {
    const auto& s = library.Symbols();
    const bool present = std::any_of(s.begin(), s.end(), [](const auto& p) { return p.get() == g_current; });
    return present ? g_current : nullptr;
}

CSymbol* Choose(AppContext& app, QWidget* parent) {
    SelectSymbolDialog dialog(app.symbols, Current(app.symbols), parent);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    CSymbol* chosen = dialog.Selected();
    if (chosen) g_current = chosen;
    return chosen;
}

// Writes the library and shows why when that fails; the change stays in memory either way.
void Save(AppContext& app, QWidget* parent) {
    const SymbolFileResult saved = SaveSymbolLibrary(app.symbols, app.dataDirectories);
    if (!saved.ok) {
        // A failure while writing has no message of its own, but must not pass for success.
        const std::string text = saved.message.empty()
                                     ? Strings::Format(Text::WriteError, {CSymbolLibrary::kFileName})
                                     : saved.message;
        QtPerson(parent).ShowStop(text);
    }
    AllSymbolsView::RefreshAll();
}

} // namespace

namespace SymbolCommands {

bool NewSymbol(AppContext& app, QWidget* parent) {
    SymbolDialog dialog(CSymbol{}, &app.symbols, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    CSymbol& added = app.symbols.Add(std::make_unique<CSymbol>(dialog.Symbol()));
    app.symbols.Sort();
    g_current = &added;
    Save(app, parent);
    return true;
}

bool OpenSymbol(AppContext& app, QWidget* parent) {
    CSymbol* symbol = Choose(app, parent);
    if (!symbol) return false;
    SymbolDialog dialog(*symbol, &app.symbols, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    *symbol = dialog.Symbol();
    Save(app, parent);
    return true;
}

bool DeleteSymbol(AppContext& app, QWidget* parent) {
    CSymbol* symbol = Choose(app, parent);
    if (!symbol) return false;
    if (!QtPerson(parent).AskYesNo(Strings::Format(kDeleteQuestion, {app.symbols.DisplayString(*symbol)})))
        return false;
    app.symbols.Remove(symbol);
    if (g_current == symbol) g_current = nullptr;
    Save(app, parent);
    return true;
}

} // namespace SymbolCommands
