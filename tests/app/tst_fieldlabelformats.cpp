// A field label's number format set in the real main window: the property panel's "숫자 형식"
// row (a format chosen from its list or typed, a bad one refused with the reason) and the
// label's pop-up menu; each change is one undo step and marks the document.
#include "EditorWindowFixture.h"
#include "MenuEntries.h"

#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/MainWindow.h"
#include "editor/PropertyPanel.h"
#include "editing/CellEditor.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace quill;
using quilltest::entryOf;

class FieldLabelFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void panelRowChoosesOrTakesAFormat_data();
    void panelRowChoosesOrTakesAFormat();
    void popupMenuOffersTheFormats();

private:
    TZR_GuideLabel *start(const QString &format);
    // The panel's number format box, cast to a combo; the cast gives null if the panel holds
    // another kind of widget there.
    QComboBox *row() const
    {
        return qobject_cast<QComboBox *>(mWindow->propertyPanel()->box(PanelField::NumberFormat));
    }

    quilltest::EditorWindowFixture mFixture;
    // Owned by the test and replaced by each call to start.
    std::unique_ptr<MainWindow> mWindow;
};

void FieldLabelFormatsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

// The main window with one field label of that format selected, the document unmodified.
TZR_GuideLabel *FieldLabelFormatsTest::start(const QString &format)
{
    mWindow = mFixture.window(QSize(1200, 900));
    if (!mWindow)
        return nullptr;
    mWindow->activateWindow();
    // Waits until the window is active, so the focus and key clicks of the typed path reach the
    // edit.
    if (!QTest::qWaitForWindowActive(mWindow.get()))
        return nullptr;
    mWindow->history().setFlags({true, true, true});
    auto owned = std::make_unique<TZR_GuideLabel>();
    owned->setFieldName(QStringLiteral("가격"));
    owned->setNumberFormat(format);
    owned->setBounds(QRect(20, 20, 120, 20));
    // The cell takes ownership and returns the placed object, which is cast back to reach its
    // format.
    auto *label = static_cast<TZR_GuideLabel *>(
        mWindow->document().currentCellPanel()->addObject(std::move(owned)));
    // Marked clean after the label is added, so isModified reflects only the format change.
    mWindow->history().setClean();
    // Selecting only this label makes the panel show its number format row.
    mWindow->editing().editor().selectOnly(label);
    return label;
}

void FieldLabelFormatsTest::panelRowChoosesOrTakesAFormat_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("choose"); // from the list, or typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored"); // what the label holds after
    QTest::addColumn<QString>("error");  // what the panel says; empty: accepted
    // For chosen rows, input is the entry's item data, not its displayed text.
    QTest::newRow("chosen: won") << QString() << true << QStringLiteral("#,##0원")
                                 << QStringLiteral("#,##0원") << QString();
    QTest::newRow("chosen: none") << QStringLiteral("#,##0") << true << QString() << QString()
                                  << QString();
    QTest::newRow("typed, a suffix with a blank")
        << QString() << false << QStringLiteral("#,##0.00 kg") << QStringLiteral("#,##0.00 kg")
        << QString();
    // Blanks around a typed format are trimmed before it is stored.
    QTest::newRow("typed, blanks around") << QString() << false << QStringLiteral(" ₩#,##0 ")
                                          << QStringLiteral("₩#,##0") << QString();
    QTest::newRow("typed empty: none") << QStringLiteral("#,##0") << false << QString() << QString()
                                       << QString();
    // A refused format leaves the label's earlier format and the document unmodified, with the
    // reason shown in the panel.
    QTest::newRow("bad digits") << QStringLiteral("#,##0") << false << QStringLiteral("#,##0.0.0")
                                << QStringLiteral("#,##0")
                                << QStringLiteral("숫자 형식 \"#,##0.0.0\"의 자리 \"#,##0.0.0\"이(가) "
                                                  "올바르지 않습니다. #,##0 이나 #,##0.00 처럼 "
                                                  "쓰십시오.");
    QTest::newRow("no digits") << QString() << false << QStringLiteral("원") << QString()
                               << QStringLiteral("숫자 형식 \"원\"을(를) 알 수 없습니다. #,##0 이나 "
                                                 "#,##0.00 처럼 쓰십시오.");
}

void FieldLabelFormatsTest::panelRowChoosesOrTakesAFormat()
{
    QFETCH(QString, before);
    QFETCH(bool, choose);
    QFETCH(QString, input);
    QFETCH(QString, stored);
    QFETCH(QString, error);
    TZR_GuideLabel *label = start(before);
    QVERIFY(label);
    QComboBox *box = row();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->currentText(), before);
    if (choose) {
        // The format is looked up in the entries' data; the "none" entry is found with an empty
        // string.
        const int index = box->findData(input);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    } else {
        // Typed as a user does: Korean arrives as an input method commits it.
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QInputMethodEvent commit;
        // For empty input, "x" replaces the selected text and the Backspace below removes it,
        // leaving the edit empty before Return.
        commit.setCommitString(input.isEmpty() ? QStringLiteral("x") : input);
        QApplication::sendEvent(box->lineEdit(), &commit);
        if (input.isEmpty())
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        // Return submits what was typed.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(mWindow->propertyPanel()->errorText(), error);
    QCOMPARE(label->numberFormat(), stored);
    // The document is marked modified exactly when the format was accepted.
    QCOMPARE(mWindow->document().isModified(), error.isEmpty());
    if (!error.isEmpty())
        return;
    QCOMPARE(box->currentText(), stored);
    // One step back gives the format it had.
    mWindow->actions().action(EditorCommand::Undo)->trigger();
    const auto &back = static_cast<const TZR_GuideLabel &>(
        *mWindow->document().currentCellPanel()->object(0));
    QCOMPARE(back.numberFormat(), before);
}

void FieldLabelFormatsTest::popupMenuOffersTheFormats()
{
    TZR_GuideLabel *label = start(QStringLiteral("#,##0"));
    QVERIFY(label);
    QMenu *popup = mWindow->actions().contextMenu(EditorContextMenu::FieldLabel);
    QVERIFY(popup);
    // Entries are named "FieldLabelFormat_" plus their format; the entry for the label's current
    // format is checked.
    QAction *own = entryOf(popup, QStringLiteral("FieldLabelFormat_#,##0"));
    QVERIFY(own);
    QVERIFY(own->isChecked());
    QAction *won = entryOf(popup, QStringLiteral("FieldLabelFormat_#,##0원"));
    QVERIFY(won);
    // Each entry shows a sample value in that format, followed by the format itself in brackets.
    QCOMPARE(won->text(), QStringLiteral("3,200원  (#,##0원)"));
    QVERIFY(!won->isChecked());
    won->trigger();
    QCOMPARE(label->numberFormat(), QStringLiteral("#,##0원"));
    QVERIFY(mWindow->document().isModified());
    QCOMPARE(row()->currentText(), QStringLiteral("#,##0원")); // the panel follows
    // The entry is looked up again after the change, and its check mark has moved to the new
    // format.
    QVERIFY(entryOf(popup, QStringLiteral("FieldLabelFormat_#,##0원"))->isChecked());

    // The entry with an empty format clears the label's format.
    QAction *none = entryOf(popup, QStringLiteral("FieldLabelFormat_"));
    QVERIFY(none);
    QCOMPARE(none->text(), QStringLiteral("형식 없음"));
    none->trigger();
    QCOMPARE(label->numberFormat(), QString());
    // Undoing "형식 없음" brings back the format chosen from the menu just before it.
    mWindow->actions().action(EditorCommand::Undo)->trigger();
    const auto &back = static_cast<const TZR_GuideLabel &>(
        *mWindow->document().currentCellPanel()->object(0));
    QCOMPARE(back.numberFormat(), QStringLiteral("#,##0원"));
}

QTEST_MAIN(FieldLabelFormatsTest)
#include "tst_fieldlabelformats.moc"
