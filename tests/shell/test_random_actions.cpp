// Thousands of random user actions per fixed seed on the whole program: menu commands,
// typing and pasting hostile texts, pressing the buttons, activating and closing
// windows. After every action the invariants that must hold whatever the user does
// are checked. A failure names the seed and the action, with the actions before it.
//
// FUNKRECHNER_RANDOM_SEEDS="7,8,9" and FUNKRECHNER_RANDOM_ACTIONS=50000 run other and
// longer sequences than the default ones.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <deque>
#include <map>

#include "guitest.h"
#include "shell/desktop/mainwindow.h"
#include "shell/desktop/windowmanager.h"
#include "shell/toolkit/formwindow.h"
#include "tests/support/shownumber.h"

using shell::FormWindow;
using shell::MainWindow;
using shell::WindowManager;

namespace {

const QStringList kButtonCaptions{"Rechnen", "Übernehmen", "Kopie", "Beispiel"};

// Pieces of non-ASCII text: umlauts, a unit sign, right-to-left marks and letters,
// Arabic-Indic digits, a combining accent, CJK and an emoji (a surrogate pair).
const QStringList kForeign{"ä",      "ß",    "µ",          "\u202E", "\u200F", "\u05D0", "\u0661\u0662",
                           "\u0301", "中文", "\U0001F600", "\u00A0"};

class RandomUser {
public:
    RandomUser(MainWindow& window, quint32 seed) : window_(window), random_(seed)
    {
        for (QAction* top : window.menuBar()->actions()) {
            if (QMenu* menu = top->menu()) {
                for (QAction* entry : menu->actions())
                    if (!entry->isSeparator()) commands_ << entry;
            } else if (top->objectName() != "ende") { // ending the program ends the test
                commands_ << top;
            }
        }
    }

    // Performs one random action and returns what it was.
    QString act()
    {
        const int roll = int(random_.bounded(100));
        if (roll < 14) return menuCommand();
        if (roll < 45) return typeIntoField();
        if (roll < 80) return pressButton();
        if (roll < 90) return activateWindow();
        if (roll < 95) return closeWindow();
        if (roll < 97) return pressEnter();
        if (roll < 99) return exploreKey();
        return reactivateMainWindow();
    }

    // Every invariant; an empty text when all hold.
    QString invariantBroken()
    {
        WindowManager& windows = window_.windows();
        const core::Module1& reg = window_.reg();
        const QList<QMdiSubWindow*> open = openWindows();

        std::map<QString, int> perKind;
        int copies = 0;
        for (QMdiSubWindow* sub : open) {
            const QString kind = sub->objectName();
            ++perKind[kind];
            const auto* form = qobject_cast<FormWindow*>(sub->widget());
            const calculators::WindowKind* row = calculators::findKind(kind.toStdString());
            if (row && row->explores()) {
                // It belongs to one open calculator window.
                const bool owned = std::any_of(open.begin(), open.end(), [&](QMdiSubWindow* calculator) {
                    return windows.explorerOf(calculator, kind) == sub;
                });
                if (!owned) return QString("%1 is open without its calculator window").arg(kind);
                continue;
            }
            const bool copyable = form && form->description().copyCounter;
            if (copyable && windows.defaultInstance(kind) != sub) ++copies;
            if (!copyable && windows.defaultInstance(kind) != sub)
                return QString("%1 is open but is not the default instance of its kind").arg(kind);
        }
        for (const auto& [kind, count] : perKind) {
            Q_UNUSED(count);
            QMdiSubWindow* defaultSub = windows.defaultInstance(kind);
            if (defaultSub && !open.contains(defaultSub))
                return QString("the default instance of %1 is not an open window").arg(kind);
        }

        if (reg.copies() != copies)
            return QString("copy counters add up to %1, %2 copies are open").arg(reg.copies()).arg(copies);
        for (int core::Module1::*counter : core::kCopyCounters)
            if (reg.*counter < 0) return QString("a copy counter is negative");

        QMdiSubWindow* active = windows.activeChild();
        for (QMdiSubWindow* sub : open) {
            for (QPushButton* button : sub->widget()->findChildren<QPushButton*>()) {
                if (button->text() != "Kopie") continue;
                const bool shown = button->isVisibleTo(sub->widget());
                if (shown != (sub == active))
                    return QString("%1 %2 %3 \"Kopie\"")
                        .arg(sub == active ? "the active" : "the inactive", sub->objectName(),
                             shown ? "shows" : "does not show");
            }
        }

        for (QMdiSubWindow* sub : open) {
            for (QLineEdit* edit : sub->widget()->findChildren<QLineEdit*>()) {
                const QString text = edit->text();
                const QString typed = userText(edit);
                if (text.size() == typed.size() && (text.isSharedWith(typed) || text == typed)) continue;
                // The program writes short texts only.
                if (text.size() > qsizetype(checks::kLongestShown) || !checks::isWrittenText(text.toStdString()) ||
                    checks::showsNonFinite(text.toStdString()))
                    return QString("%1 %2 shows \"%3\"").arg(sub->objectName(), edit->objectName(), text.left(80));
            }
        }

        for (const core::Slot* slot : {&reg.freq, &reg.induk, &reg.kapaz, &reg.antlaenge, &reg.spullaenge, &reg.durchm,
                                       &reg.windg, &reg.bmass, &reg.strahldm, &reg.pi})
            if (!slot->empty() && !std::isfinite(slot->value())) return QString("a register slot is not finite");
        if (reg.pi.value() != 3.14159265) return QString("pi changed");

        const bool bannerOpen = perKind.count("Form20") > 0;
        if (bannerOpen && bannerClosed_) return QString("the banner came back");
        if (bannerSeen_ && !bannerOpen) bannerClosed_ = true;
        bannerSeen_ = bannerSeen_ || bannerOpen;
        return {};
    }

    QList<QMdiSubWindow*> openWindows() const
    {
        QList<QMdiSubWindow*> out;
        for (QMdiSubWindow* sub : window_.area()->subWindowList())
            if (sub->isVisible()) out << sub;
        return out;
    }

private:
    QString menuCommand()
    {
        QAction* command = nullptr;
        const int roll = int(random_.bounded(100));
        // The group and clearing commands often enough to keep the desktop changing.
        if (roll < 8)
            command = window_.findChild<QAction*>("desktop");
        else if (roll < 12)
            command = window_.findChild<QAction*>("svar");
        else if (roll < 16)
            command = window_.findChild<QAction*>("antvaria");
        if (!command) command = commands_.at(int(random_.bounded(commands_.size())));
        command->trigger();
        return "menu " + command->objectName();
    }

    QMdiSubWindow* randomWindow()
    {
        const QList<QMdiSubWindow*> open = openWindows();
        return open.isEmpty() ? nullptr : open.at(int(random_.bounded(open.size())));
    }

    QLineEdit* randomField(QMdiSubWindow* sub)
    {
        QList<QLineEdit*> fields;
        for (QLineEdit* edit : sub->widget()->findChildren<QLineEdit*>())
            if (edit->objectName().startsWith("Text") && edit->isEnabled() && !edit->isReadOnly()) fields << edit;
        return fields.isEmpty() ? nullptr : fields.at(int(random_.bounded(fields.size())));
    }

    QString typeIntoField()
    {
        QMdiSubWindow* sub = randomWindow();
        QLineEdit* edit = sub ? randomField(sub) : nullptr;
        if (!edit) return "type: no field";
        const QString text = randomText();
        // Typing onto the end of a very long text is slow in any line edit; replace it instead.
        const bool replace = edit->text().size() > 1000 || random_.bounded(3) != 0;
        if (replace) edit->selectAll();
        if (text.size() > 40 || random_.bounded(4) == 0) {
            QGuiApplication::clipboard()->setText(text); // a paste, as with the right mouse button
            edit->paste();
        } else {
            for (int i = 0; i < text.size(); ++i) {
                // A surrogate pair is one key press.
                const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const QString key = text.mid(i, length);
                i += length - 1;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
                QApplication::sendEvent(edit, &press);
                QApplication::sendEvent(edit, &release);
            }
        }
        remember(edit);
        return QString("%1 %2 %3 \"%4\"%5")
            .arg(replace ? "replace" : "type into", sub->objectName(), edit->objectName(), text.left(60),
                 text.size() > 60 ? QString(" (%1 characters)").arg(text.size()) : QString());
    }

    QString pressButton()
    {
        // A user mostly clicks in the window in front.
        QMdiSubWindow* active = window_.windows().activeChild();
        QMdiSubWindow* sub = active && random_.bounded(2) ? active : randomWindow();
        if (!sub) return "press: no window";
        QList<QPushButton*> buttons;
        for (QPushButton* button : sub->widget()->findChildren<QPushButton*>())
            if (kButtonCaptions.contains(button->text()) && button->isVisible()) buttons << button;
        if (buttons.isEmpty()) return "press: no button in " + sub->objectName();
        QPushButton* button = buttons.at(int(random_.bounded(buttons.size())));
        const QString what = QString("press %1 \"%2\"").arg(sub->objectName(), button->text());
        if (button->text() != "Kopie") {
            QTest::mouseClick(button, Qt::LeftButton);
            return what;
        }
        // Now and then a cascade: "Kopie" again in each new copy, past the 12 copies
        // that one clearing of the desktop closes.
        const int presses = random_.bounded(6) == 0 ? 1 + int(random_.bounded(16)) : 1;
        for (int i = 0; i < presses && button; ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
            button = nullptr;
            if (QMdiSubWindow* copy = window_.windows().activeChild())
                for (QPushButton* next : copy->widget()->findChildren<QPushButton*>())
                    if (next->text() == "Kopie" && next->isVisible()) button = next;
        }
        return presses == 1 ? what : QString("%1, %2 times in a cascade").arg(what).arg(presses);
    }

    QString pressEnter()
    {
        QMdiSubWindow* sub = randomWindow();
        QLineEdit* edit = sub ? randomField(sub) : nullptr;
        if (!edit) return "enter: no field";
        const QString what = QString("Enter in %1 %2").arg(sub->objectName(), edit->objectName());
        QTest::keyClick(edit, Qt::Key_Return);
        return what;
    }

    QString activateWindow()
    {
        QMdiSubWindow* sub = randomWindow();
        if (!sub) return "activate: no window";
        const QString what = "activate " + sub->objectName();
        window_.area()->setActiveSubWindow(sub);
        return what;
    }

    QString closeWindow()
    {
        QList<QMdiSubWindow*> closable;
        for (QMdiSubWindow* sub : openWindows())
            if (sub->windowFlags() & Qt::WindowSystemMenuHint) closable << sub; // has a close box
        if (closable.isEmpty()) return "close: nothing closable";
        QMdiSubWindow* sub = closable.at(int(random_.bounded(closable.size())));
        const QString what = "close " + sub->objectName();
        sub->close();
        return what;
    }

    // F1 or F2 in the window in front: a calculator's Formel or Verlauf window, or the
    // instructions.
    QString exploreKey()
    {
        QMdiSubWindow* active = window_.windows().activeChild();
        const Qt::Key key = random_.bounded(2) ? Qt::Key_F1 : Qt::Key_F2;
        QWidget* target = active ? active->widget() : static_cast<QWidget*>(&window_);
        QTest::keyClick(target, key);
        return QString("F%1 in %2")
            .arg(key == Qt::Key_F1 ? 1 : 2)
            .arg(active ? active->objectName() : "the main window");
    }

    QString reactivateMainWindow()
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window_, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window_, &activate);
        return "main window activated again";
    }

    QString randomText()
    {
        auto digits = [this](int n, const char* pool) {
            QString out;
            const int size = int(qstrlen(pool));
            for (int i = 0; i < n; ++i)
                out += QChar(pool[random_.bounded(size)]);
            return out;
        };
        switch (random_.bounded(12)) {
        case 0:
            return digits(1 + int(random_.bounded(6)), "0123456789");
        case 1:
            return digits(1 + int(random_.bounded(4)), "0123456789") + "." +
                   digits(int(random_.bounded(5)), "0123456789");
        case 2:
            return QString("%1%2E%3%4")
                .arg(random_.bounded(2) ? "-" : "")
                .arg(1 + random_.bounded(9))
                .arg(random_.bounded(2) ? "-" : "+")
                .arg(random_.bounded(420));
        case 3:
            return digits(1 + int(random_.bounded(10)), "0123 ,.");
        case 4:
            return digits(1 + int(random_.bounded(8)), "abcdefxyzEeHO&+-.");
        case 5:
            return "&H" + digits(1 + int(random_.bounded(24)), "0123456789ABCDEFabcdef");
        case 6:
            return "&O" + digits(1 + int(random_.bounded(24)), "012345678");
        case 7: {
            QString out;
            for (int i = 0, n = 1 + int(random_.bounded(4)); i < n; ++i)
                out +=
                    random_.bounded(2) ? kForeign.at(int(random_.bounded(kForeign.size()))) : digits(1, "0123456789.");
            return out;
        }
        case 8:
            return QString(QChar(char16_t(1 + random_.bounded(31)))) + digits(2, "0123456789");
        case 9: // a long paste, now and then one beyond the field's maximum length
            return digits(random_.bounded(10) == 0 ? 100000 : 100 + int(random_.bounded(900)), "0123456789 .");
        case 10:
            return QString("%1").arg(random_.generateDouble() * 1000, 0, 'g', 1 + int(random_.bounded(17)));
        default:
            return {};
        }
    }

    // What the user last put into a field (or the field's text when first seen):
    // anything else in it was written by the program.
    QString userText(QLineEdit* edit)
    {
        auto it = seen_.find(edit);
        if (it == seen_.end() || it->second.first.isNull()) {
            remember(edit);
            it = seen_.find(edit);
        }
        return it->second.second;
    }

    void remember(QLineEdit* edit) { seen_[edit] = {QPointer<QLineEdit>(edit), edit->text()}; }

    MainWindow& window_;
    QRandomGenerator random_;
    QList<QAction*> commands_;
    std::map<QLineEdit*, std::pair<QPointer<QLineEdit>, QString>> seen_;
    bool bannerSeen_ = false;
    bool bannerClosed_ = false;
};

QList<quint32> seedsToRun()
{
    const QByteArray fromEnvironment = qgetenv("FUNKRECHNER_RANDOM_SEEDS");
    if (fromEnvironment.isEmpty()) return {1, 1009, 20261213};
    QList<quint32> seeds;
    for (const QByteArray& part : fromEnvironment.split(','))
        seeds << part.trimmed().toUInt();
    return seeds;
}

int actionsPerSeed()
{
    const int fromEnvironment = qEnvironmentVariableIntValue("FUNKRECHNER_RANDOM_ACTIONS");
    return fromEnvironment > 0 ? fromEnvironment : 2000;
}

} // namespace

class TestRandomActions : public QObject {
    Q_OBJECT
private slots:
    void randomActions_data();
    void randomActions();
};

void TestRandomActions::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : seedsToRun())
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomActions::randomActions()
{
    QFETCH(quint32, seed);
    MainWindow window;
    QVERIFY(guitest::showActive(&window));

    RandomUser user(window, seed);
    const QString atStart = user.invariantBroken(); // also notes the start banner
    QVERIFY2(atStart.isEmpty(), qPrintable(QString("seed %1, at start: %2").arg(seed).arg(atStart)));
    std::deque<QString> recent;
    const int actions = actionsPerSeed();
    for (int step = 1; step <= actions; ++step) {
        const QString action = user.act();
        // Between two user actions the event loop runs: closed windows go away, windows paint.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recent.push_back(QString("%1: %2").arg(step).arg(action));
        if (recent.size() > 12) recent.pop_front();
        const QString broken = user.invariantBroken();
        if (!broken.isEmpty()) {
            QStringList trail(recent.begin(), recent.end());
            QFAIL(qPrintable(QString("seed %1, action %2: %3\nlast actions:\n  %4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(broken, trail.join("\n  "))));
        }
    }
}

QTEST_MAIN(TestRandomActions)
#include "test_random_actions.moc"
