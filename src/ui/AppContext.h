// What every window of the program may reach: the person's settings and their store, the symbol
// library, the predefined punches and the window-kind table. Owned by the application.
#pragma once

#include <string>

class CSymbolLibrary;
class ISettingsStore;
class PredefinedPunches;
class QWidget;
class WindowKindTable;
struct DataDirectories;
struct UserSettings;

struct AppContext {
    UserSettings& settings;
    ISettingsStore& store;
    CSymbolLibrary& symbols;
    PredefinedPunches& punches;
    WindowKindTable& windows;
    const DataDirectories& dataDirectories;
    QWidget* mainWindow = nullptr; // parent of dialogs and message boxes
};
