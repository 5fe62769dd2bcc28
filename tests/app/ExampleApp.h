// The real program started on the example event, with settings and data folders of its own.
#pragma once

#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/OrvaneApp.h"
#include "model/EventDocument.h"
#include "platform/DataDirectory.h"
#include "settings/qt/QtSettingsStore.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class ExampleApp : public ::testing::Test {
public:
    ExampleApp() {
        App();
        const DataDirectories dirs{ORVANE_BINARY_DIR "/src", tmp.filePath("installed").toStdString(),
                                   tmp.filePath("user").toStdString()};
        app = std::make_unique<OrvaneApp>(
            store, dirs, QStringList{QStringLiteral(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd")});
        EXPECT_TRUE(app->Start());
        event = app->Documents().Documents().at(0);
    }
    // Nothing is left to ask about when the program closes.
    ~ExampleApp() override {
        for (EventDocument* doc : app->Documents().Documents())
            doc->SetModifiedFlag(false);
        app.reset();
    }

    MainFrame& Frame() const { return app->Frame(); }

    QTemporaryDir tmp;
    QtSettingsStore store{tmp.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<OrvaneApp> app;
    EventDocument* event = nullptr;
};
