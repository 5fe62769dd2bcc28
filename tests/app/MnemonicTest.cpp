// No two things a person can reach with the same Alt key at one time, in English, Danish and
// German: the menu bar's titles with the widgets of the active window, the items of each menu,
// the widgets of each dialog. The walk finds the menus, windows and dialogs by itself.
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/OrvaneApp.h"
#include "model/EventDocument.h"
#include "platform/Strings.h"
#include "settings/qt/QtSettingsStore.h"
#include "ui/WindowKinds.h"

#include "app/TestApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

const QString kExample = QStringLiteral(ORVANE_SOURCE_DIR "/examples/forest-cup.wcd");
const QString kProgramDir = QStringLiteral(ORVANE_BINARY_DIR "/src");

struct Mnemonic {
    QKeySequence key;
    QString text;
};

void Add(std::vector<Mnemonic>& into, const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) into.push_back({key, text});
}

// The Alt keys that the visible widgets under root take, as Qt gives them out: buttons, labels
// with a buddy, group boxes, tabs and a menu bar's titles. Widgets under `skip` do not count.
std::vector<Mnemonic> WidgetMnemonics(const QWidget& root, const QWidget* skip = nullptr) {
    std::vector<Mnemonic> found;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisible() || (skip && (w == skip || skip->isAncestorOf(w)))) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Add(found, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->buddy()) Add(found, label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Add(found, group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i)) Add(found, tabs->tabText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                if (a->isVisible()) Add(found, a->text());
        }
    }
    return found;
}

// "Alt+B: &Bahnname | &Bearbeiten" for every key taken more than once.
QStringList Clashes(const std::vector<Mnemonic>& all) {
    std::map<QString, QStringList> byKey;
    for (const Mnemonic& m : all)
        byKey[m.key.toString()] << m.text;
    QStringList clashes;
    for (auto& [key, texts] : byKey) {
        if (texts.size() < 2) continue;
        texts.sort();
        clashes << key + QStringLiteral(": ") + texts.join(QStringLiteral(" | "));
    }
    return clashes;
}

// Qt's own dialogs speak Qt's translations; their keys are not ours to choose.
bool IsQtsOwnDialog(const QWidget* w) {
    return qobject_cast<const QFileDialog*>(w) || qobject_cast<const QAbstractPrintDialog*>(w) ||
           qobject_cast<const QPrintPreviewDialog*>(w) || qobject_cast<const QPageSetupDialog*>(w) ||
           qobject_cast<const QFontDialog*>(w) || qobject_cast<const QColorDialog*>(w);
}

// Calls visit for every menu of the bar, submenus included, after the menu has filled itself,
// with the path of titles that leads to it.
void ForEachMenu(QMenuBar& bar, const std::function<void(QMenu&, const QString&)>& visit) {
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        emit menu->aboutToShow();
        visit(*menu, path);
        for (QAction* a : menu->actions())
            if (a->menu() && a->isVisible()) walk(a->menu(), path + QStringLiteral(" > ") + a->text());
    };
    for (QAction* a : bar.actions())
        if (a->menu()) walk(a->menu(), a->text());
}

QString LanguageName(Language language) {
    switch (language) {
    case Language::Danish:
        return QStringLiteral("Danish");
    case Language::German:
        return QStringLiteral("German");
    default:
        return QStringLiteral("English");
    }
}

class Walk {
public:
    explicit Walk(Language language) : language_(language) {
        translations_.Install(language);
        Strings::SetLanguage(language);
    }
    ~Walk() {
        app_.reset();
        Strings::SetLanguage(Language::English);
    }

    // Starts the program on a copy of the example event, which Save may write.
    void Start() {
        const QString event = tmp_.filePath(QStringLiteral("forest-cup.wcd"));
        QFile::copy(kExample, event);
        store_ = std::make_unique<QtSettingsStore>(tmp_.filePath(QStringLiteral("settings.ini")));
        const DataDirectories dirs{kProgramDir.toStdString(), tmp_.filePath("installed").toStdString(),
                                   tmp_.filePath("user").toStdString()};
        app_ = std::make_unique<OrvaneApp>(*store_, dirs, QStringList{event});
        ASSERT_TRUE(app_->Start());
        app_->Documents().SetFileNameAsker([](bool, const QString&) { return QString(); });
        ASSERT_EQ(app_->Documents().Documents().size(), 1u);
        doc_ = app_->Documents().Documents()[0];
        // Every modal window is looked at and sent away; so is every new top-level window.
        QObject::connect(&modalTimer_, &QTimer::timeout, [this] { AnswerModal(); });
        modalTimer_.start(5);
    }

    // Each menu's items among themselves.
    void CheckMenus() {
        ForEachMenu(*Frame().menuBar(), [this](QMenu& menu, const QString& path) {
            std::vector<Mnemonic> items;
            for (QAction* a : menu.actions())
                if (!a->isSeparator() && a->isVisible()) Add(items, a->text());
            Report(QStringLiteral("menu ") + path, items);
        });
    }

    // Opens a window of every kind the table knows: with no record, or on the first record of
    // each type until the kind opens one.
    void OpenEveryKind() {
        for (WindowKind kind : app_->Windows().RegisteredOrder())
            OpenKind(kind);
    }

    // Every menu command with each window active in turn: each kind of the table (opened again
    // when a command closed it), then the windows the commands opened that are not the event's.
    // Each window met is checked together with the menu bar, each dialog by itself.
    void TriggerEverythingEverywhere() {
        for (WindowKind kind : app_->Windows().RegisteredOrder())
            if (QMdiSubWindow* w = OpenKind(kind)) Visit(w, [this, kind] { return OpenKind(kind); });
        std::vector<QPointer<QMdiSubWindow>> others;
        for (QMdiSubWindow* w : Frame().Area().subWindowList())
            if (!app_->Windows().DocumentOf(w)) others.emplace_back(w);
        for (const QPointer<QMdiSubWindow>& w : others)
            if (w) Visit(w, [] { return nullptr; });
    }

    // What the walk reads off the widgets is what the keys do: in every open window, Alt and a
    // widget's key moves the focus to a label's buddy or clicks the button.
    void PressEveryKey() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        std::vector<QPointer<QMdiSubWindow>> windows;
        for (QMdiSubWindow* w : Frame().Area().subWindowList())
            windows.emplace_back(w);
        for (const QPointer<QMdiSubWindow>& window : windows) {
            if (!window) continue;
            Frame().Area().setActiveSubWindow(window);
            // Labels first, push buttons last: a button may close the window.
            std::vector<std::pair<int, QPointer<QWidget>>> targets;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled()) continue;
                if (auto* label = qobject_cast<QLabel*>(w);
                    label && label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
                    targets.emplace_back(0, w);
                else if (auto* button = qobject_cast<QAbstractButton*>(w);
                         button && !QKeySequence::mnemonic(button->text()).isEmpty())
                    targets.emplace_back(qobject_cast<QPushButton*>(w) ? 2 : 1, w);
            }
            std::stable_sort(targets.begin(), targets.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [order, target] : targets) {
                if (!window || !target) break;
                Press(*window, *target);
            }
        }
    }

    QStringList Failures() const { return QStringList(failures_.begin(), failures_.end()); }
    // How many windows and dialogs the walk looked at.
    int WindowsChecked() const { return windowsChecked_; }
    int DialogsChecked() const { return dialogsChecked_; }

private:
    MainFrame& Frame() const { return app_->Frame(); }

    void Report(const QString& where, const std::vector<Mnemonic>& mnemonics) {
        for (const QString& clash : Clashes(mnemonics))
            failures_.insert(LanguageName(language_) + QStringLiteral(", ") + where + QStringLiteral(": ") +
                             clash);
    }

    // The menu bar and the rest of the main window go with whichever child window is active.
    void CheckActiveWindow() {
        ++windowsChecked_;
        QMdiSubWindow* active = Frame().Area().currentSubWindow();
        std::vector<Mnemonic> all = WidgetMnemonics(Frame(), &Frame().Area());
        if (active) {
            const std::vector<Mnemonic> own = WidgetMnemonics(*active);
            all.insert(all.end(), own.begin(), own.end());
        }
        Report(
            QStringLiteral("window \"%1\" with the menu bar").arg(active ? active->windowTitle() : QString()),
            all);
    }

    // A dialog's widgets, once for each page of each of its tab widgets.
    void CheckDialog(QWidget& dialog) {
        ++dialogsChecked_;
        const QString where = QStringLiteral("dialog \"%1\"").arg(dialog.windowTitle());
        Report(where, WidgetMnemonics(dialog));
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                Report(where + QStringLiteral(", page \"%1\"").arg(tabs->tabText(i)),
                       WidgetMnemonics(dialog));
            }
            tabs->setCurrentIndex(shown);
        }
    }

    void Press(QMdiSubWindow& window, QWidget& target) {
        const auto* label = qobject_cast<QLabel*>(&target);
        auto* button = qobject_cast<QAbstractButton*>(&target);
        const QString text = label ? label->text() : button->text();
        const QKeyCombination key = QKeySequence::mnemonic(text)[0];
        QPointer<QWidget> buddy = label ? label->buddy() : nullptr;
        auto clicked = std::make_shared<bool>(false);
        if (button)
            QObject::connect(button, &QAbstractButton::clicked, button, [clicked] { *clicked = true; });
        // From the window's own form, as after a click into it; a menu a clash opened before
        // is closed first.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (!QTest::qWaitForWindowActive(&Frame()))
            failures_.insert(QStringLiteral("the main window is not active"));
        Frame().Area().setActiveSubWindow(&window);
        window.widget()->setFocus();
        QTest::keyClick(window.widget(), key.key(), key.keyboardModifiers());
        const bool reached =
            label ? QTest::qWaitFor(
                        [&] {
                            return buddy &&
                                   (buddy->hasFocus() || buddy->isAncestorOf(QApplication::focusWidget()));
                        },
                        500)
                  : QTest::qWaitFor([&] { return *clicked; }, 500);
        if (!reached)
            failures_.insert(LanguageName(language_) +
                             QStringLiteral(", window \"%1\": %2 does not reach \"%3\"")
                                 .arg(window.windowTitle(), QKeySequence(key).toString(), text));
    }

    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_) return;
        answered_ = modal;
        if (!IsQtsOwnDialog(modal)) CheckDialog(*modal);
        // Away without an answer: Cancel, No or Escape's button, never OK.
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    // Windows of their own that a command opened (not dialogs), checked and closed.
    void CheckNewTopLevels() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &Frame() || !w->isVisible() || w->isModal() || qobject_cast<QMenu*>(w) ||
                w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            CheckDialog(*w);
            w->close();
        }
    }

    QMdiSubWindow* OpenKind(WindowKind kind) {
        std::vector<COrvaneObject*> records = {nullptr};
        if (!doc_->Controls().empty()) records.push_back(doc_->Controls().begin()->get());
        if (!doc_->Courses().empty()) records.push_back(doc_->Courses().begin()->get());
        if (!doc_->Classes().empty()) records.push_back(doc_->Classes().begin()->get());
        for (COrvaneObject* record : records)
            if (QMdiSubWindow* w = app_->Windows().Open(kind, *doc_, record)) return w;
        return nullptr;
    }

    // reopen brings the window back when a command closed it (nothing when it cannot).
    void Visit(QMdiSubWindow* w, const std::function<QMdiSubWindow*()>& reopen) {
        Frame().Area().setActiveSubWindow(w);
        CheckActiveWindow();
        TriggerAll(w, reopen);
    }

    void TriggerAll(QPointer<QMdiSubWindow> window, const std::function<QMdiSubWindow*()>& reopen) {
        // The commands as the menus hold them now (the Window menu makes its items afresh).
        std::vector<QPointer<QAction>> actions;
        ForEachMenu(*Frame().menuBar(), [&actions](QMenu& menu, const QString&) {
            for (QAction* a : menu.actions())
                if (!a->isSeparator() && a->isVisible() && !a->menu()) actions.emplace_back(a);
        });
        for (const QPointer<QAction>& action : actions) {
            // A command may have closed the window (Window > Close).
            if (!window) window = reopen();
            if (!window) return;
            Frame().Area().setActiveSubWindow(window);
            doc_->SetModifiedFlag(); // Save cleared it: Close must still ask
            Frame().UpdateCommands();
            if (!action || !action->isEnabled()) continue;
            const QString text = action->text();
            action->trigger();
            QApplication::processEvents();
            CheckNewTopLevels();
            ASSERT_TRUE(app_->Documents().Contains(doc_)) << text.toStdString();
        }
    }

    Language language_;
    Translations translations_;
    QTemporaryDir tmp_;
    std::unique_ptr<QtSettingsStore> store_;
    std::unique_ptr<OrvaneApp> app_;
    EventDocument* doc_ = nullptr;
    QTimer modalTimer_;
    QPointer<QWidget> answered_;
    std::set<QString> failures_;
    int windowsChecked_ = 0;
    int dialogsChecked_ = 0;
};

class MnemonicTest : public ::testing::TestWithParam<Language> {
protected:
    MnemonicTest() { App(); }
};

TEST_P(MnemonicTest, NoAltKeyLeadsToTwoPlacesAtOnce) {
    Walk walk(GetParam());
    walk.Start();
    walk.CheckMenus();
    walk.OpenEveryKind();
    walk.PressEveryKey();
    walk.TriggerEverythingEverywhere();
    walk.CheckMenus(); // the Window menu now lists every window
    const QStringList failures = walk.Failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // The walk reached the editors, the listings and the dialogs of the menus.
    EXPECT_GE(walk.WindowsChecked(), 10);
    EXPECT_GE(walk.DialogsChecked(), 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, MnemonicTest,
                         ::testing::Values(Language::English, Language::Danish, Language::German),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return LanguageName(info.param).toStdString();
                         });

} // namespace
