// The one QApplication of the window tests, on the offscreen platform unless the environment
// names another.
#pragma once

#include <QApplication>

inline QApplication& App() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv); // lives as long as the test program
}
