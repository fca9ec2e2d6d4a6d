// The field label's property dialog: driven through its controls (a list of fields or a typed
// field, the ready honorifics, font, alignment, frame), and reached in the main window by a
// double click and by "속성", where its OK is one undo step.
#include "EditorWindowFixture.h"
#include "ModalAnswer.h"

#include "document/DocumentRecords.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/StandardProperties.h"
#include "editor/EditingController.h"
#include "editor/EditorActions.h"
#include "editor/EditorActionsTable.h"
#include "objects/GuideLabelForm.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace quill;

namespace {

// A label bound to 이름 whose caption already reads "홍길동 님"; its bounds span x 20 to 139 and y 10 to
// 29, so the double click at (40, 18) lands on it.
std::unique_ptr<TZR_GuideLabel> boundLabel()
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setBounds(QRect(20, 10, 120, 20));
    label->setFieldName(QStringLiteral("이름"));
    label->setAddHono(QStringLiteral(" 님"));
    label->setFontName(QStringLiteral("굴림"));
    label->setFontSize(10);
    // Both sizes start at 10, so the later checks that both become 14 show that the form set each
    // one.
    label->setImsiFontSize(10);
    label->setAlignment(taLeftJustify);
    label->setCaption(QStringLiteral("홍길동 님"));
    return label;
}

template<typename T> T *child(QWidget &dialog, const char *name)
{
    T *w = dialog.findChild<T *>(QString::fromLatin1(name));
    // qFatal stops the whole run, so callers use the pointer without checking it.
    if (!w)
        qFatal("no control %s", name);
    return w;
}

} // namespace

class FieldLabelFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // A fresh fixture for each test function, so the window and dialog counters of one test do not
    // reach the next.
    void init() { mFixture.reset(); }
    void okAppliesWhatWasChosen_data();
    void okAppliesWhatWasChosen();
    void emptyFieldIsRefused();
    void cancelChangesNothing();
    void doubleClickAndPropertiesReplaceAsOneStep();

private:
    quilltest::EditorWindowFixture mFixture;
};

void FieldLabelFormTest::initTestCase()
{
    // Registers the document and object classes once, before any test builds labels or a window.
    registerDocumentClasses();
    registerObjectClasses();
}

void FieldLabelFormTest::okAppliesWhatWasChosen_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("field");     // chosen in the list or typed
    QTest::addColumn<int>("honorific");     // index of a ready choice; -1: typed below
    QTest::addColumn<QString>("typedHono");
    QTest::addColumn<int>("alignEntry");    // 0 left, 1 centre, 2 right
    QTest::addColumn<int>("alignment");     // stored TAlignment
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("hono");
    QTest::addColumn<QString>("caption");
    const QStringList list {QStringLiteral("이름"), QStringLiteral("주소"), QStringLiteral("회사")};
    // The caption is the record's value for the chosen field followed by the honorific: 주소 gives
    // "서울", and ready choice 0 " 귀하" gives "서울 귀하".
    QTest::newRow("list: other field, ready 귀하, centred, framed")
        << list << QStringLiteral("주소") << 0 << QString() << 1 << int(taCenter) << true
        << QStringLiteral(" 귀하") << QStringLiteral("서울 귀하");
    QTest::newRow("list: same field, typed honorific, right")
        << list << QStringLiteral("이름") << -1 << QStringLiteral(" 선생님") << 2
        << int(taRightJustify) << false << QStringLiteral(" 선생님")
        << QStringLiteral("홍길동 선생님");
    // A typed empty honorific leaves the caption as the bare value "한빛".
    QTest::newRow("list: honorific cleared")
        << list << QStringLiteral("회사") << -1 << QString() << 0 << int(taLeftJustify) << false
        << QString() << QStringLiteral("한빛");
    // With no field list the form offers a line edit instead of a combo; ready choice 3 is " 좌하".
    QTest::newRow("no list: typed field, ready 좌하")
        << QStringList() << QStringLiteral("회사") << 3 << QString() << 0 << int(taLeftJustify)
        << true << QStringLiteral(" 좌하") << QStringLiteral("한빛 좌하");
}

void FieldLabelFormTest::okAppliesWhatWasChosen()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, field);
    QFETCH(int, honorific);
    QFETCH(QString, typedHono);
    QFETCH(int, alignEntry);
    QFETCH(int, alignment);
    QFETCH(bool, frame);
    QFETCH(QString, hono);
    QFETCH(QString, caption);
    const auto original = boundLabel();
    GuideLabelFormContext context;
    // fields fills the field combo; record supplies the values the new caption is built from.
    context.fields = fields;
    context.record = {{QStringLiteral("이름"), QStringLiteral("홍길동")},
                      {QStringLiteral("주소"), QStringLiteral("서울")},
                      {QStringLiteral("회사"), QStringLiteral("한빛")}};
    TGuideLabelForm form(mFixture.captions, *original, context);
    if (fields.isEmpty()) {
        // Without a field list there must be no field combo at all.
        QVERIFY(!form.findChild<QComboBox *>(QStringLiteral("Cbo_Field")));
        auto *edit = child<QLineEdit>(form, "Edt_Field");
        QCOMPARE(edit->text(), QStringLiteral("이름"));
        edit->setText(field);
    } else {
        auto *box = child<QComboBox>(form, "Cbo_Field");
        QCOMPARE(box->currentText(), QStringLiteral("이름"));
        box->setCurrentIndex(box->findText(field));
    }
    auto *honoBox = child<QComboBox>(form, "Cbo_ADDHono");
    QCOMPARE(honoBox->currentText(), QStringLiteral(" 님"));
    QCOMPARE(honoBox->count(), 4); // the honorific dialog's ready choices
    // A negative index means the honorific is typed into the editable combo instead of picked.
    if (honorific >= 0)
        honoBox->setCurrentIndex(honorific);
    else
        honoBox->setEditText(typedHono);
    // Font, bold and alignment are set the same way in every row; only the field, honorific,
    // alignment entry and frame vary.
    child<QSpinBox>(form, "FontSize")->setValue(14);
    child<QCheckBox>(form, "BoldCheck")->setChecked(true);
    child<QComboBox>(form, "AlignBox")->setCurrentIndex(alignEntry);
    child<QCheckBox>(form, "FrameCheck")->setChecked(frame);
    child<QPushButton>(form, "OkBtn")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The result is a separate label handed back by the form; the checks below compare it with the
    // untouched original.
    const auto result = form.takeResult();
    QVERIFY(result);
    QCOMPARE(result->fieldName(), field);
    QCOMPARE(result->addHono(), hono);
    QCOMPARE(result->caption(), caption);
    QCOMPARE(result->imsiFontSize(), 14.0);
    QCOMPARE(result->fontSize(), 14);
    // The style is read as a generic property and only its bold bit is tested.
    QVERIFY(result->value(QStringLiteral("Font.Style")).toUInt() & fsBold);
    QCOMPARE(result->alignment(), alignment);
    QCOMPARE(result->guideLine(), frame);
    // The form keeps the label's place and size.
    QCOMPARE(result->bounds(), original->bounds());
    // The original is never touched.
    QCOMPARE(original->fieldName(), QStringLiteral("이름"));
    QCOMPARE(original->addHono(), QStringLiteral(" 님"));
}

void FieldLabelFormTest::emptyFieldIsRefused()
{
    const auto original = boundLabel();
    TGuideLabelForm form(mFixture.captions, *original, GuideLabelFormContext {});
    // Two blanks count as an empty field, so the name is trimmed before the check.
    child<QLineEdit>(form, "Edt_Field")->setText(QStringLiteral("  "));
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    child<QPushButton>(form, "OkBtn")->click();
    QVERIFY(seen.contains(QStringLiteral("필드")));
    QVERIFY(form.result() != QDialog::Accepted);
    // A refused OK gives no result to take.
    QVERIFY(!form.takeResult());
}

void FieldLabelFormTest::cancelChangesNothing()
{
    const auto original = boundLabel();
    TGuideLabelForm form(mFixture.captions, *original, GuideLabelFormContext {});
    child<QLineEdit>(form, "Edt_Field")->setText(QStringLiteral("주소"));
    child<QPushButton>(form, "CancelBtn")->click();
    // Cancel gives no result, and the text typed before it never reaches the original.
    QVERIFY(!form.takeResult());
    QCOMPARE(original->fieldName(), QStringLiteral("이름"));
}

void FieldLabelFormTest::doubleClickAndPropertiesReplaceAsOneStep()
{
    auto w = mFixture.window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    cell->addObject(boundLabel());
    // Answers whichever dialog the window opens: false when it has no honorific combo, else picks
    // choice 0 and returns true.
    mFixture.dialogAnswer = [](QDialog &dialog) {
        auto *hono = dialog.findChild<QComboBox *>(QStringLiteral("Cbo_ADDHono"));
        if (!hono)
            return false;
        hono->setCurrentIndex(0); // " 귀하"
        return true;
    };
    // (40, 18) lies inside the label's bounds from boundLabel.
    quilltest::EditorWindowFixture::doubleClick(*w, {40, 18});
    // Exactly one dialog was opened by the double click.
    QCOMPARE(mFixture.dialogs, 1);
    auto *label = dynamic_cast<TZR_GuideLabel *>(cell->object(0));
    QVERIFY(label);
    QCOMPARE(label->addHono(), QStringLiteral(" 귀하"));
    // The replacing label is the one selected afterwards.
    QCOMPARE(w->editing().editor().selection().first(), label);
    QVERIFY(w->document().isModified());

    // The pop-up menu of a field label offers "속성", and it opens the same dialog.
    QMenu *menu = w->actions().contextMenu(EditorContextMenu::FieldLabel);
    QVERIFY(menu->actions().contains(w->actions().action(EditorCommand::Properties)));
    mFixture.dialogAnswer = [](QDialog &dialog) {
        auto *frame = dialog.findChild<QCheckBox *>(QStringLiteral("FrameCheck"));
        if (!frame)
            return false;
        frame->setChecked(true);
        return true;
    };
    // Triggered while the label is still selected from the double click.
    w->actions().action(EditorCommand::Properties)->trigger();
    QCOMPARE(mFixture.dialogs, 2);
    QVERIFY(static_cast<TZR_GuideLabel *>(cell->object(0))->guideLine());

    // Each OK is one undo step.
    w->actions().action(EditorCommand::Undo)->trigger();
    // The first undo takes back only the frame; the honorific from the earlier OK stays.
    QVERIFY(!static_cast<TZR_GuideLabel *>(cell->object(0))->guideLine());
    QCOMPARE(static_cast<TZR_GuideLabel *>(cell->object(0))->addHono(), QStringLiteral(" 귀하"));
    w->actions().action(EditorCommand::Undo)->trigger();
    // The second undo returns the honorific the label started with.
    QCOMPARE(static_cast<TZR_GuideLabel *>(cell->object(0))->addHono(), QStringLiteral(" 님"));
}

QTEST_MAIN(FieldLabelFormTest)
#include "tst_fieldlabelform.moc"
