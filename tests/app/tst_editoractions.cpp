// The editor's action set on a window of its own: captions, hints, accessible names, shortcuts,
// icons, enabled states, tool groups and the tool bar switches of the View menu.
#include "editor/EditorActions.h"

#include "common/ActionCaptions.h"
#include "document/ObjectKinds.h"
#include "CaptionFile.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFontComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using C = EditorCommand;

namespace {

// The build's resource directory joined with label.dat; every test that passes it depends on that
// file's contents, such as the hint keys, the shape box entries and the context menu texts.
const QString shippedCaptions = quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat");

// A main window with the action set installed, as the editor's main window will hold it.
struct Fixture {
    // Members are built in declaration order (captions, then window, then actions), so both the
    // caption file and the window already exist when EditorActions is constructed here.
    explicit Fixture(const QString &captionPath)
        : captions(captionPath), actions(new EditorActions(captions, &window))
    {
        // Installing puts the menus, tool bars and shortcuts into the window, which is why the
        // tests below search the window rather than the action set.
        actions->install(&window);
    }
    CaptionFile captions;
    QMainWindow window;
    EditorActions *actions;
};

// Treats "0", "Null" and any blank or whitespace-only text as missing: "   " trims to empty and
// fails, while "0 %" passes.
bool isMissingValue(const QString &text)
{
    return text == QStringLiteral("0") || text == QStringLiteral("Null")
        || text.trimmed().isEmpty();
}

// Every action of the menu bar with its menu path, submenus included.
void collectMenuActions(QMenu *menu, const QString &path, QList<QPair<QString, QAction *>> &out)
{
    // Depth first: each item is added before the items of its own submenu, so a top menu "A"
    // holding submenu "B" with item "C" yields "A/B" and then "A/B/C". Mnemonic ampersands stay in
    // the path text.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString here = path + u'/' + a->text();
        out.append({here, a});
        if (a->menu())
            collectMenuActions(a->menu(), here, out);
    }
}

QList<QPair<QString, QAction *>> menuActions(const QMainWindow &window)
{
    QList<QPair<QString, QAction *>> out;
    // Each top-level entry is listed under its own text and its menu is then walked, so every menu
    // bar entry is expected to own a menu.
    for (QAction *top : window.menuBar()->actions()) {
        out.append({top->text(), top});
        collectMenuActions(top->menu(), top->text(), out);
    }
    return out;
}

QList<QToolBar *> toolBars(const Fixture &f)
{
    // The three tool bars the caption checks walk, in the order top, format, left.
    return {f.actions->topToolBar(), f.actions->formatToolBar(), f.actions->leftToolBar()};
}

// A caption file written in the Korean code page.
QString writeCaptionFile(const QTemporaryDir &dir, const QString &text)
{
    // Uses the same file name as the shipped file, inside the temporary directory. On an open or
    // write failure an empty path is returned, and the Fixture then reads that.
    const QString path = dir.filePath(QStringLiteral("label.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toCp949(text)) < 0)
        return {};
    return path;
}

// Captures the SVG module's complaints about a file it cannot fully draw.
QStringList svgWarnings;
void collectSvgWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only non-debug messages whose category starts with "qt.svg" are kept; a null category is
    // read as empty and never matches. Messages are not passed on to the previous handler, so they
    // are swallowed while this handler is installed.
    if (type != QtDebugMsg
        && QByteArray(context.category ? context.category : "").startsWith("qt.svg"))
        svgWarnings << text;
}

} // namespace

class EditorActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Entry i must carry id i and the count must equal EditorCommandCount, so a command's entry
    // sits at its own number; a repeated name fails and is printed.
    void tableIsInCommandOrderWithUniqueNames()
    {
        const QList<CommandSpec> &table = commandTable();
        QCOMPARE(table.size(), EditorCommandCount);
        QSet<QString> names;
        for (int i = 0; i < table.size(); ++i) {
            QCOMPARE(int(table.at(i).id), i);
            const QString name = QString::fromLatin1(table.at(i).name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }

    // Every hint key of the table exists in the shipped caption file, and every hint of the
    // caption file belongs to a button or control: a misspelt key would show the default text.
    void hintKeysMatchTheShippedCaptionFile()
    {
        const CaptionFile captions(shippedCaptions);
        QVERIFY(captions.exists());
        // These four control hints have no command entry, so they are seeded by hand; without them
        // the reverse check below would reject their keys.
        QSet<QString> used {QStringLiteral("fontname"), QStringLiteral("fontsize"),
            QStringLiteral("shapecombobox"), QStringLiteral("zoompercentbox")};
        for (const CommandSpec &spec : commandTable()) {
            if (!spec.hintKey)
                continue;
            const QString key = QString::fromLatin1(spec.hintKey);
            // The table key must match the file as written, while the reverse check lowers both
            // sides, so "FontName" in the file matches "fontname" here.
            QVERIFY2(captions.contains(QStringLiteral("ButtonHint"), key), qPrintable(key));
            used.insert(key.toLower());
        }
        for (const QString &key : captions.keys(QStringLiteral("ButtonHint")))
            QVERIFY2(used.contains(key.toLower()), qPrintable(key));
    }

    void everyItemAndControlHasCaptionAndAccessibleName_data()
    {
        QTest::addColumn<QString>("captionText");
        QTest::newRow("shipped caption file") << QString();
        QTest::newRow("no caption file") << QStringLiteral("<none>");
        QTest::newRow("blank and missing hints") << QStringLiteral(
            "[ButtonHint]\nNewBtn=\nOpenBtn=   \nFontName=\n[About]\nCaption=\n[ShapeCombo]\n"
            "ItemsCount=3\nItems1=사선\n");
    }
    void everyItemAndControlHasCaptionAndAccessibleName()
    {
        QFETCH(QString, captionText);
        QTemporaryDir dir;
        QString path = shippedCaptions;
        // The temporary directory is empty, so this path names no file and every caption must come
        // from the editor's own texts.
        if (captionText == QStringLiteral("<none>"))
            path = dir.filePath(QStringLiteral("label.dat"));
        else if (!captionText.isEmpty())
            path = writeCaptionFile(dir, captionText);
        Fixture f(path);

        const auto items = menuActions(f.window);
        // More than 100 items keeps the loop from passing because the walk found next to nothing.
        QVERIFY(items.size() > 100);
        for (const auto &[where, action] : items) {
            // The copy is needed because remove() changes the string in place; with ampersands
            // gone, a caption of only "&" counts as blank.
            const QString text = QString(action->text()).remove(u'&');
            QVERIFY2(!isMissingValue(text), qPrintable(where));
            // An entry that opens a submenu is also checked for an accessible name on the submenu
            // itself.
            if (action->menu())
                QVERIFY2(!isMissingValue(action->menu()->accessibleName()), qPrintable(where));
        }
        for (QToolBar *bar : toolBars(f)) {
            QVERIFY(!isMissingValue(bar->accessibleName()));
            for (QAction *a : bar->actions()) {
                if (a->isSeparator())
                    continue;
                // Every non-separator action on a tool bar must have a widget; "where" names bar
                // and widget by object name for the failure message.
                QWidget *w = bar->widgetForAction(a);
                QVERIFY(w);
                const QString where = bar->objectName() + u'/' + w->objectName();
                QVERIFY2(!isMissingValue(w->accessibleName()), qPrintable(where));
                QVERIFY2(!isMissingValue(w->toolTip()), qPrintable(where));
                // Only tool buttons must have an icon; combo boxes on the same bar are checked for
                // names and tips only.
                if (auto *button = qobject_cast<QToolButton *>(w))
                    QVERIFY2(!button->icon().isNull(), qPrintable(where));
            }
        }
        // The shape box shows only entries the file holds.
        for (int i = 0; i < f.actions->shapeComboBox()->count(); ++i)
            QVERIFY(!isMissingValue(f.actions->shapeComboBox()->itemText(i)));
    }

    void hintsAndCaptionsComeFromTheCaptionFile()
    {
        QTemporaryDir dir;
        // The file sets the New hint, the font size box's hint, the About caption and, under
        // FontName, the starting size 14 shown below.
        Fixture f(writeCaptionFile(dir,
            QStringLiteral("[ButtonHint]\nNewBtn=새 라벨 만들기\nFontSize=크기\n"
                           "[About]\nCaption=라벨 프로그램 정보\n[FontName]\nFontSize=14\n")));
        auto *newButton = f.window.findChild<QToolButton *>(QStringLiteral("NewBtn"));
        QVERIFY(newButton);
        QCOMPARE(newButton->accessibleName(), QStringLiteral("새 라벨 만들기"));
        QCOMPARE(f.actions->action(C::New)->statusTip(), QStringLiteral("새 라벨 만들기"));
        // The tool tip begins with the hint and then " (", so the hint alone is not the whole tip.
        QVERIFY(
            f.actions->action(C::New)->toolTip().startsWith(QStringLiteral("새 라벨 만들기 (")));
        QCOMPARE(f.actions->fontSizeBox()->accessibleName(), QStringLiteral("크기"));
        QCOMPARE(f.actions->fontSizeBox()->currentText(), QStringLiteral("14"));
        QCOMPARE(f.actions->action(C::About)->text(), QStringLiteral("라벨 프로그램 정보"));
        // Keys the file lacks keep the editor's own texts.
        QCOMPARE(f.actions->hint(C::Open), QStringLiteral("불러오기"));
        QCOMPARE(f.actions->hint(C::ToolTable), QStringLiteral("표 만들기"));
    }

    void shortcutsAreUniqueAndAsDocumented_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("keys");
        QTest::newRow("change label paper") << int(C::ChangePaper) << QStringLiteral("Ctrl+R");
        QTest::newRow("print") << int(C::Print) << QStringLiteral("Ctrl+P");
        QTest::newRow("undo") << int(C::Undo) << QStringLiteral("Ctrl+Z");
        QTest::newRow("redo") << int(C::Redo) << QStringLiteral("Ctrl+Shift+Z");
        QTest::newRow("select all") << int(C::SelectAll) << QStringLiteral("Ctrl+A");
        QTest::newRow("delete") << int(C::Delete) << QStringLiteral("Ctrl+D");
        QTest::newRow("open") << int(C::Open) << QStringLiteral("Ctrl+O");
        QTest::newRow("help") << int(C::Help) << QStringLiteral("F1");
    }
    void shortcutsAreUniqueAndAsDocumented()
    {
        QFETCH(int, command);
        QFETCH(QString, keys);
        Fixture f(shippedCaptions);
        // The hash is rebuilt for each data row, so the uniqueness check over every QAction of the
        // window, not just the command actions, runs once per row.
        QHash<QKeySequence, QString> seen;
        for (const QAction *a : f.window.findChildren<QAction *>()) {
            for (const QKeySequence &k : a->shortcuts()) {
                // A key sequence held by two actions fails with the key, the later action's name
                // and the earlier holder's name.
                QVERIFY2(!seen.contains(k),
                    qPrintable(k.toString() + u' ' + a->objectName() + u' ' + seen.value(k)));
                seen.insert(k, a->objectName());
            }
        }
        // PortableText reads "Ctrl" the same way on every platform, so the expected strings stay
        // platform neutral.
        QCOMPARE(f.actions->action(C(command))->shortcut(),
            QKeySequence::fromString(keys, QKeySequence::PortableText));
    }

    void shortcutRunsOnlyAnImplementedCommand()
    {
        Fixture f(shippedCaptions);
        f.window.show();
        // The window must be active for the key press to reach its shortcuts; otherwise the zero
        // count would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy spy(f.actions->action(C::ChangePaper), &QAction::triggered);
        QTest::keyClick(&f.window, Qt::Key_R, Qt::ControlModifier);
        // ChangePaper starts unimplemented and so disabled: Ctrl+R triggers nothing until
        // setImplemented, then fires once.
        QCOMPARE(spy.count(), 0);
        f.actions->setImplemented(C::ChangePaper);
        QTest::keyClick(&f.window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
    }

    // Each compiled-in icon is a valid SVG that the image plugin and the icon engine both draw,
    // without the SVG module skipping parts of it, and draws something.
    void everyIconResourceLoads()
    {
        QStringList paths;
        // Without subdirectory flags the iterator lists only files directly under :/icons.
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg")});
        while (it.hasNext())
            paths << it.next();
        QVERIFY(paths.size() >= 90);
        // The previous handler is put back after the loop, so warnings are captured only while
        // icons are drawn.
        const QtMessageHandler previous = qInstallMessageHandler(collectSvgWarnings);
        for (const QString &path : std::as_const(paths)) {
            // Cleared for each file so that any warning is reported against the icon that caused
            // it.
            svgWarnings.clear();
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            QCOMPARE(renderer.defaultSize(), QSize(24, 24));
            // QImage reads through the image format plugin and QIcon below through the icon
            // engine, so both paths must handle SVG.
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": no SVG image plugin")));
            const QImage drawn = QIcon(path).pixmap(24, 24).toImage();
            QVERIFY2(!drawn.isNull(), qPrintable(path));
            // The scan stops at the first pixel with any alpha; an icon that renders fully
            // transparent fails.
            bool inked = false;
            for (int y = 0; y < drawn.height() && !inked; ++y)
                for (int x = 0; x < drawn.width() && !inked; ++x)
                    inked = qAlpha(drawn.pixel(x, y)) > 0;
            QVERIFY2(inked, qPrintable(path + QStringLiteral(" draws nothing")));
            QVERIFY2(svgWarnings.isEmpty(), qPrintable(path + u' ' + svgWarnings.join(u';')));
        }
        qInstallMessageHandler(previous);

        for (const CommandSpec &spec : commandTable()) {
            if (spec.icon)
                QVERIFY2(QFile::exists(ownIconPath(QString::fromLatin1(spec.icon))), spec.icon);
        }
        // The field label has no tool, but its icon dresses the windows that send fields.
        for (const ObjectKind &kind : objectKinds())
            QVERIFY2(QFile::exists(ownIconPath(QString::fromLatin1(kind.icon))), kind.icon);
        // Shape kinds 0 to 18 have icons and 19 has none, which pins the end of the range.
        for (int kind = 0; kind <= 18; ++kind)
            QVERIFY(!EditorActions::shapeIcon(kind).isNull());
        QVERIFY(EditorActions::shapeIcon(19).isNull());
    }

    void unimplementedCommandsAreDisabled()
    {
        Fixture f(shippedCaptions);
        // Only the three tool bar switches are enabled at start; every other command and the four
        // controls begin disabled.
        const QSet<int> selfRun {
            int(C::ShowTopToolBar), int(C::ShowFormatToolBar), int(C::ShowLeftToolBar)};
        for (int i = 0; i < EditorCommandCount; ++i)
            QCOMPARE(f.actions->action(C(i))->isEnabled(), selfRun.contains(i));
        for (EditorControl c : {EditorControl::FontName, EditorControl::FontSize,
                 EditorControl::ShapeComboBox, EditorControl::ZoomPercentBox})
            QVERIFY(!f.actions->control(c)->isEnabled());

        // A disabled button does nothing when clicked.
        f.window.show();
        // The window must be exposed for the mouse click to reach the tool button.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy cutSpy(f.actions->action(C::Cut), &QAction::triggered);
        auto *cut = f.window.findChild<QToolButton *>(QStringLiteral("CutBtn"));
        QVERIFY(cut);
        QTest::mouseClick(cut, Qt::LeftButton);
        QCOMPARE(cutSpy.count(), 0);

        // The situation cannot enable what is not implemented, and implementing keeps what the
        // situation asked for.
        f.actions->setCommandEnabled(C::Cut, true);
        // Enabled is the situation's request combined with the implemented state: a request alone
        // leaves Cut disabled, implementing then honours the stored request, and a false request
        // disables it again.
        QVERIFY(!f.actions->action(C::Cut)->isEnabled());
        f.actions->setImplemented(C::Cut);
        QVERIFY(f.actions->action(C::Cut)->isEnabled());
        QTest::mouseClick(cut, Qt::LeftButton);
        QCOMPARE(cutSpy.count(), 1);
        f.actions->setCommandEnabled(C::Cut, false);
        QVERIFY(!f.actions->action(C::Cut)->isEnabled());
        // For a control the order is reversed: a false request made before implementing still
        // keeps it disabled, and a later true request enables it.
        f.actions->setControlEnabled(EditorControl::ShapeComboBox, false);
        f.actions->setImplemented(EditorControl::ShapeComboBox);
        QVERIFY(!f.actions->shapeComboBox()->isEnabled());
        f.actions->setControlEnabled(EditorControl::ShapeComboBox, true);
        QVERIFY(f.actions->shapeComboBox()->isEnabled());
    }

    // What a keyboard user can reach: every command is in the menu bar, but for the select
    // tool, whose palette button is the way back from an armed tool.
    void everyCommandIsInTheMenuBar()
    {
        Fixture f(shippedCaptions);
        QSet<const QAction *> inMenus;
        for (const auto &item : menuActions(f.window))
            inMenus.insert(item.second);
        for (int i = 0; i < EditorCommandCount; ++i) {
            const QAction *a = f.actions->action(C(i));
            // The select tool is the one command exempt from the menu bar; it must be on the left
            // tool bar instead.
            if (C(i) == C::ToolSelect)
                QVERIFY(f.actions->leftToolBar()->actions().contains(a));
            else
                QVERIFY2(inMenus.contains(a), qPrintable(a->objectName()));
        }
    }

    void toolsAreOneExclusiveGroup()
    {
        Fixture f(shippedCaptions);
        // The select tool is the tool at start.
        QCOMPARE(f.actions->currentTool(), C::ToolSelect);
        QSignalSpy chosen(f.actions, &EditorActions::toolChosen);
        // The rect tool must be implemented first, since a disabled action does not fire on
        // trigger.
        f.actions->setImplemented(C::ToolRect);
        f.actions->action(C::ToolRect)->trigger();
        QCOMPARE(f.actions->currentTool(), C::ToolRect);
        QVERIFY(!f.actions->action(C::ToolSelect)->isChecked());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<C>(), C::ToolRect);
        // The action's data and the table's shape value are separate numbers, 29 and 6 for the
        // rect tool.
        QCOMPARE(f.actions->action(C::ToolRect)->data().toInt(), 29);
        QCOMPARE(commandSpec(C::ToolRect).shape, 6);
        QCOMPARE(f.actions->action(C::ToolText)->data().toInt(), 27);
        // resetTool goes back to the select tool and leaves the rect tool unchecked.
        f.actions->resetTool();
        QCOMPARE(f.actions->currentTool(), C::ToolSelect);
        QVERIFY(!f.actions->action(C::ToolRect)->isChecked());

        // Landscape orientation and the millimetre ruler are checked by default, and orientation
        // is an exclusive group.
        QVERIFY(f.actions->action(C::Landscape)->isChecked());
        QVERIFY(f.actions->action(C::RulerMillimetre)->isChecked());
        QVERIFY(f.actions->group(CommandGroup::Orientation)->isExclusive());
    }

    void viewMenuShowsAndHidesToolBars()
    {
        Fixture f(shippedCaptions);
        f.window.show();
        // Visibility is only true for a shown window, so it must be exposed before isVisible can
        // be checked.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QAction *toggle = f.actions->action(C::ShowLeftToolBar);
        QVERIFY(toggle->isChecked());
        QVERIFY(f.actions->leftToolBar()->isVisible());
        // The switch works both ways: triggering it hides the bar, and showing or hiding a bar
        // directly moves its switch's check.
        toggle->trigger();
        QVERIFY(!f.actions->leftToolBar()->isVisible());
        QVERIFY(!toggle->isChecked());
        f.actions->leftToolBar()->show();
        QVERIFY(toggle->isChecked());
        f.actions->formatToolBar()->hide();
        QVERIFY(!f.actions->action(C::ShowFormatToolBar)->isChecked());
    }

    void contextMenus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        // Separators are written as "-", the same text contextMenus() gives them, and item texts
        // with runs of spaces must match exactly.
        const QString cut = QStringLiteral("잘라내기"), copy = QStringLiteral("복사하기"),
                      paste = QStringLiteral("붙여넣기"), del = QStringLiteral("지우기"),
                      front = QStringLiteral("개체 맨 앞으로"),
                      back = QStringLiteral("개체 맨 뒤로"),
                      forward = QStringLiteral("한칸 앞으로"),
                      backward = QStringLiteral("한칸 뒤로"), sep = QStringLiteral("-");
        QTest::newRow("default") << int(EditorContextMenu::Default)
                                 << QStringList {cut, copy, paste, sep, front, back, forward,
                                        backward, sep, del, sep,
                                        QStringLiteral("크기에 맞게 줄이기"),
                                        QStringLiteral("자동 줄바꿈"),
                                        QStringLiteral("자리표시자 사용")};
        QTest::newRow("barcode") << int(EditorContextMenu::Barcode)
                                 << QStringList {cut, copy, paste, sep, front, back, forward,
                                        backward, sep, del, sep, QStringLiteral("속성")};
        QTest::newRow("field label")
            << int(EditorContextMenu::FieldLabel)
            << QStringList {cut, copy, paste, sep, front, back, forward, backward, sep, del, sep,
                   QStringLiteral("크기에 맞게 줄이기"), QStringLiteral("자동 줄바꿈"), sep,
                   QStringLiteral("속성")};
        QTest::newRow("shape") << int(EditorContextMenu::Shape)
                               << QStringList {cut, copy, paste, sep, front, back, forward,
                                      backward, sep, QStringLiteral("실      선"),
                                      QStringLiteral("점      선"), QStringLiteral("쇄      선"),
                                      sep, del};
        // The image menu puts "one step forward" before the front and back items, unlike the other
        // menus.
        QTest::newRow("image") << int(EditorContextMenu::Image)
                               << QStringList {cut, copy, paste, sep, QStringLiteral("원본 크기로"),
                                      sep, forward, front, back, backward, sep, del, sep,
                                      QStringLiteral("속      성")};
    }
    void contextMenus()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        Fixture f(shippedCaptions);
        QMenu *menu = f.actions->contextMenu(EditorContextMenu(kind));
        QVERIFY(menu);
        QStringList shown;
        for (const QAction *a : menu->actions())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shown, texts);
    }

    // A pop-up item with a caption of its own runs its command and follows its state.
    void popupItemsFollowTheirCommands()
    {
        Fixture f(shippedCaptions);
        QMenu *menu = f.actions->contextMenu(EditorContextMenu::Shape);
        QAction *front = nullptr, *dotted = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text() == QStringLiteral("개체 맨 앞으로"))
                front = a;
            if (a->text() == QStringLiteral("점      선"))
                dotted = a;
        }
        QVERIFY(front && dotted);
        QSignalSpy ran(f.actions->action(C::BringToFront), &QAction::triggered);
        // The pop-up item shares the command's state: disabled and silent until BringToFront is
        // implemented, then triggering it fires the command once.
        QVERIFY(!front->isEnabled());
        front->trigger();
        QCOMPARE(ran.count(), 0);
        f.actions->setImplemented(C::BringToFront);
        QVERIFY(front->isEnabled());
        front->trigger();
        QCOMPARE(ran.count(), 1);

        f.actions->setImplemented(C::LineStyleDot);
        // The dotted item follows LineStyleDot both ways; checking it unchecks the default dash,
        // and checking solid unchecks dotted.
        QVERIFY(!dotted->isChecked());
        dotted->trigger();
        QVERIFY(f.actions->action(C::LineStyleDot)->isChecked());
        QVERIFY(!f.actions->action(C::LineStyleDash)->isChecked());
        QVERIFY(dotted->isChecked());
        f.actions->action(C::LineStyleSolid)->setChecked(true);
        QVERIFY(!dotted->isChecked());
    }

    // The main window puts its own zoom box where the plain one was, named and described alike.
    void replacedControlTakesThePlace()
    {
        Fixture f(shippedCaptions);
        QToolBar *top = f.actions->topToolBar();
        const QList<QAction *> before = top->actions();
        int place = -1;
        for (int i = 0; i < before.size(); ++i) {
            if (top->widgetForAction(before[i]) == f.actions->zoomPercentBox())
                place = i;
        }
        // The box must not be the first item, so the check that the replacement takes the same
        // place means something.
        QVERIFY(place > 0);
        QPointer<QWidget> old = f.actions->zoomPercentBox();
        auto *mine = new QComboBox;
        f.actions->replaceControl(EditorControl::ZoomPercentBox, mine);
        // The old box is gone at once, with no event loop run between, so it is destroyed directly
        // rather than later.
        QVERIFY(old.isNull());
        QCOMPARE(f.actions->zoomPercentBox(), mine);
        // The new box takes the same index, the action count is unchanged, and it inherits the
        // object name and accessible name, is enabled and counts as implemented.
        QCOMPARE(top->widgetForAction(top->actions().at(place)), mine);
        QCOMPARE(top->actions().size(), before.size());
        QCOMPARE(mine->objectName(), QStringLiteral("ZoomPercentBox"));
        QCOMPARE(mine->accessibleName(), QStringLiteral("화면 배율"));
        QVERIFY(mine->isEnabled());
        QVERIFY(f.actions->isImplemented(EditorControl::ZoomPercentBox));
    }

    void colourButtonsShowTheirColour()
    {
        Fixture f(shippedCaptions);
        f.actions->setButtonColour(C::FillColor, QColor(0x12, 0x34, 0x56));
        f.actions->setButtonColour(C::LineColor, Qt::black);
        // Bold is not a colour button, so the colour is ignored and buttonColour returns an
        // invalid colour.
        f.actions->setButtonColour(C::Bold, Qt::green); // not a colour button: ignored
        QCOMPARE(f.actions->buttonColour(C::FillColor), QColor(0x12, 0x34, 0x56));
        QVERIFY(!f.actions->buttonColour(C::Bold).isValid());
        for (const int size : {16, 24, 48}) {
            const QImage fill = f.actions->action(C::FillColor)->icon().pixmap(size).toImage();
            // The sample point scales with the size: (8, 14) at 16, (12, 21) at 24 and (24, 42) at
            // 48, all in the icon's lower part.
            QCOMPARE(QColor(fill.pixel(size / 2, size * 21 / 24)), QColor(0x12, 0x34, 0x56));
            const QImage line = f.actions->action(C::LineColor)->icon().pixmap(size).toImage();
            QCOMPARE(QColor(line.pixel(size / 2, size * 21 / 24)), QColor(Qt::black));
        }
    }

    void lineMenusAndFormatControls()
    {
        Fixture f(shippedCaptions);
        QMenu *widths = f.actions->lineWidthMenu();
        QCOMPARE(f.actions->action(C::LineWidth)->menu(), widths);
        QStringList texts;
        for (const QAction *a : widths->actions())
            texts << a->text();
        QCOMPARE(texts,
            (QStringList {QStringLiteral("라인 없음"), QStringLiteral("1 포인트"),
                QStringLiteral("2 포인트"), QStringLiteral("3 포인트"), QStringLiteral("4 포인트"),
                QStringLiteral("사용자 정의")}));
        // One point and dashed are the defaults, and the dotted action's data equals Qt::DotLine.
        QVERIFY(f.actions->action(C::LineWidth1)->isChecked());
        QVERIFY(f.actions->action(C::LineStyleDash)->isChecked());
        QCOMPARE(f.actions->action(C::LineStyleDot)->data().toInt(), int(Qt::DotLine));
        auto *thick = f.window.findChild<QToolButton *>(QStringLiteral("LineThickBtn"));
        QVERIFY(thick);
        // InstantPopup opens the width menu on a click with no separate arrow.
        QCOMPARE(thick->popupMode(), QToolButton::InstantPopup);

        // Sixteen font sizes with 10 as the start, seven zoom levels at "100 %", and eight shape
        // entries, each with an icon.
        QCOMPARE(f.actions->fontSizeBox()->count(), 16);
        QCOMPARE(f.actions->fontSizeBox()->currentText(), QStringLiteral("10"));
        QCOMPARE(f.actions->zoomPercentBox()->count(), 7);
        QCOMPARE(f.actions->zoomPercentBox()->currentText(), QStringLiteral("100 %"));
        QComboBox *shapes = f.actions->shapeComboBox();
        QCOMPARE(shapes->count(), 8);
        QCOMPARE(shapes->itemText(6), QStringLiteral("원형"));
        for (int i = 0; i < shapes->count(); ++i)
            QVERIFY2(!shapes->itemIcon(i).isNull(), qPrintable(shapes->itemText(i)));
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(EditorActionsTest)
#include "tst_editoractions.moc"
