// The menu Symbols: New Symbol, Open Symbol and Delete Symbol. Each change is saved to the
// library file at once; a save that fails is shown and the change stays in memory.
#pragma once

class QWidget;
struct AppContext;

namespace SymbolCommands {
// Each returns whether the library changed.
bool NewSymbol(AppContext& app, QWidget* parent);
bool OpenSymbol(AppContext& app, QWidget* parent);
bool DeleteSymbol(AppContext& app, QWidget* parent);
} // namespace SymbolCommands
