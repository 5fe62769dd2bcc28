// Window titles: texts shown as they are, and the event a window belongs to.
#pragma once

#include <QString>

#include <string>

// The text as a window title: "[*]" in it would otherwise be taken for Qt's modified mark.
inline QString PlainTitle(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// "What - Event": with several events open, a listing or check says which event it shows.
inline QString EventWindowTitle(const QString& what, const std::string& eventName) {
    if (eventName.empty()) return what;
    return QStringLiteral("%1 - ").arg(what) + PlainTitle(eventName);
}
