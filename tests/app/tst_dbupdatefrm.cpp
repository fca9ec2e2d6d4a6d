// The record entry window: the editors a list gets (Korean address fields or not), adding and
// changing records (twice in a row), refused values, moving through the list, Enter, and the
// postal code search filling the address and postal code.
#include "datalists/DBUpdateFrm.h"

#include "ModalAnswer.h"
#include "catalogue/PostalCodes.h"
#include "datalists/DataSet.h"
#include "objects/ZipCodeForm.h"
#include "CaptionFile.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Looks a child widget up by its object name and type; it returns null when the form built no such
// child, and the tests dereference the result directly.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Builds three postal rows: two addresses contain 강남 and one contains 우동, so a search for 강남 finds
// two areas and a search for 우동 finds one.
PostalCodeTable smallTable()
{
    DataTable table = PostalCodeTable::emptyTable();
    // Replacing only the rows keeps the columns that emptyTable set up; each row supplies three
    // text values.
    table.rows = {
        {u"135-070"_s, u"서울 강남구 역삼동"_s, u"02"_s},
        {u"135-110"_s, u"서울 강남구 삼성동"_s, u"02"_s},
        {u"612-010"_s, u"부산 해운대구 우동"_s, u"051"_s},
    };
    return PostalCodeTable(table);
}

// 이름 text 10, 나이 integer, 키 float, 가입 date, 비고 text without a size.
DataTable members()
{
    DataTable t;
    t.name = u"members"_s;
    t.fields = {{u"이름"_s, FieldType::Text, 10}, {u"나이"_s, FieldType::Integer, 0},
        {u"키"_s, FieldType::Float, 0}, {u"가입"_s, FieldType::Date, 0}, {u"비고"_s, FieldType::Text, 0}};
    // Two values are null QVariants (김철수's 비고, 이영희's 키), which show how empty values load into
    // editors; the dates never get an editor, so they survive a modify.
    t.rows = {{u"홍길동"_s, 30, 175.5, QDate(2020, 1, 2), u"첫째"_s},
        {u"김철수"_s, 41, 168.25, QDate(2021, 3, 4), QVariant()},
        {u"이영희"_s, 25, QVariant(), QDate(2022, 5, 6), u"셋째"_s}};
    return t;
}

// An address list: the caption file's postal code and address names, plus a name.
DataTable addresses()
{
    // 우편번호 has size 7, exactly the length of 110-010, and refusedValueStoresNothing shrinks it to
    // 5 so that 123-456 is refused.
    DataTable t;
    t.name = u"addresses"_s;
    t.fields = {{u"이름"_s, FieldType::Text, 10}, {u"우편번호"_s, FieldType::Text, 7},
        {u"주소"_s, FieldType::Text, 50}, {u"주소1"_s, FieldType::Text, 50}};
    t.rows = {{u"홍길동"_s, u"110-010"_s, u"서울 종로구 청운동"_s, u"1번지"_s},
        {u"김철수"_s, u"612-010"_s, u"부산 해운대구 우동"_s, u"2번지"_s}};
    return t;
}

// Returns a marker instead of crashing when the editor is null or another widget type, so a failed
// QCOMPARE prints a readable value.
QString lineText(QWidget *editor)
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    return edit ? edit->text() : u"<not a line edit>"_s;
}

} // namespace

// The members are shared by every test: mKor comes from the build resources, mEng is written by
// initTestCase, and mPostal is handed to most forms by pointer.
class TestDBUpdateFrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void generatedEditors();
    void addressEditors_data();
    void addressEditors();
    void addModeAppendsAndEmpties();
    void modifyTwiceKeepsValues();
    void refusedValueStoresNothing();
    void nextAndPrevious();
    void enterMovesOn();
    void postalSearchFillsBoth();
    void postalSearchFindsNothing();

private:
    CaptionFile mKor {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    // mEng's file lives in this directory; mDir is declared before mEng, so mEng is destroyed
    // first.
    QTemporaryDir mDir;
    CaptionFile mEng;
    // Forms keep a pointer to this table, and as a member it outlives every form a test creates.
    PostalCodeTable mPostal = smallTable();
};

// Runs once before the other slots, so mEng is ready for addressEditors' eng row.
void TestDBUpdateFrm::initTestCase()
{
    QVERIFY(mKor.exists());
    const QString path = mDir.filePath(u"label.dat"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file uses the same address keys as the Korean file, but its [Option] section sets
    // Language to eng, which is what turns those names into ordinary fields; it is encoded with
    // toCp949 and uses CRLF line ends.
    file.write(toCp949(
        u"[CreateDB]\r\nPostBox=우편번호\r\nAddressBox=주소\r\nAddressBox1=주소1\r\n[Option]\r\nLanguage=eng\r\n"_s));
    file.close();
    // Constructed only after close(), so the written bytes are on disk when the caption file reads
    // them.
    mEng = CaptionFile(path);
}

void TestDBUpdateFrm::generatedEditors()
{
    DataSet list;
    list.setTable(members());
    // The false argument opens the form for adding: the navigation buttons are disabled and the
    // action button reads 추가.
    TZR_DBUpdateFrm form(mKor, list, false, &mPostal);
    QCOMPARE(form.windowTitle(), u"자료입력(수정)"_s);
    QVERIFY(child<QGroupBox>(&form, "Grp_Personal")->isHidden()); // no address fields
    QCOMPARE(child<QGroupBox>(&form, "Grp_User")->title(), u"사용자 정의 필드"_s);

    auto *name = qobject_cast<QLineEdit *>(form.editorOf(u"이름"_s));
    auto *age = qobject_cast<QSpinBox *>(form.editorOf(u"나이"_s));
    auto *height = qobject_cast<QDoubleSpinBox *>(form.editorOf(u"키"_s));
    auto *note = qobject_cast<QLineEdit *>(form.editorOf(u"비고"_s));
    QVERIFY(name && age && height && note);
    QVERIFY(!form.editorOf(u"가입"_s)); // a date gets no editor
    QCOMPARE(name->maxLength(), 10);
    // A text field with size 0 gets a maximum length of 255, while 이름 takes its declared size of
    // 10.
    QCOMPARE(note->maxLength(), 255);
    QCOMPARE(age->value(), 0);
    QCOMPARE(height->value(), 0.0);

    // Labels at 20, 25 pixels apart; editors 5 above their labels, in one column right of
    // the widest label.
    QList<QLabel *> labels;
    // The four editors are taken in field order with 가입 left out; the fourth label sits at 30 +
    // 3*25 = 105, which shows the date field leaves no gap in the rows.
    for (QWidget *editor : {static_cast<QWidget *>(name), static_cast<QWidget *>(age),
             static_cast<QWidget *>(height), static_cast<QWidget *>(note)}) {
        QLabel *label = nullptr;
        // Labels are matched through buddy(), so the check depends on neither label text nor
        // object names.
        for (QLabel *candidate : child<QGroupBox>(&form, "Grp_User")->findChildren<QLabel *>()) {
            if (candidate->buddy() == editor)
                label = candidate;
        }
        QVERIFY(label);
        labels.append(label);
        QCOMPARE(label->x(), 20);
        QCOMPARE(editor->y(), label->y() - 5);
        QCOMPARE(editor->x(), name->x());
    }
    QCOMPARE(labels.at(0)->y(), 30);
    QCOMPARE(labels.at(3)->y(), 30 + 3 * 25);
    int widest = 0;
    for (QLabel *label : labels)
        widest = qMax(widest, label->width());
    // For example, if the widest label is 40 pixels wide, every editor starts at x = 75.
    QCOMPARE(name->x(), widest + 35);
    QCOMPARE(name->width(), 100); // 10 pixels a character

    // Buttons: 이전/다음 only when changing records; the action caption is the manager's.
    QCOMPARE(child<QPushButton>(&form, "Btn_Ok")->text(), u"확인"_s);
    // In add mode there is no current record to move from, so both move buttons are disabled.
    QVERIFY(!child<QPushButton>(&form, "Btn_Prior")->isEnabled());
    QVERIFY(!child<QPushButton>(&form, "Btn_Next")->isEnabled());
    QCOMPARE(child<QPushButton>(&form, "Btn_Prior")->text(), u"이전"_s);
    QCOMPARE(child<QPushButton>(&form, "Btn_Next")->text(), u"다음"_s);
    auto *action = child<QPushButton>(&form, "Btn_Action");
    QCOMPARE(action->text(), u"추가"_s);
    form.setActionCaption(u"저장"_s);
    QCOMPARE(action->text(), u"저장"_s);
}

void TestDBUpdateFrm::addressEditors_data()
{
    QTest::addColumn<bool>("kor");
    QTest::newRow("kor") << true;
    QTest::newRow("eng") << false;
}

void TestDBUpdateFrm::addressEditors()
{
    QFETCH(bool, kor);
    DataSet list;
    list.setTable(addresses());
    // Opens in modify mode on the first record, which is why the address editors show 홍길동's
    // values.
    TZR_DBUpdateFrm form(kor ? mKor : mEng, list, true, &mPostal);
    auto *personal = child<QGroupBox>(&form, "Grp_Personal");
    auto *zip = child<QLineEdit>(&form, "Edt_ZipCode");
    auto *address1 = child<QLineEdit>(&form, "Edt_Address1");
    auto *address2 = child<QLineEdit>(&form, "Edt_Address2");
    QCOMPARE(personal->title(), u"개인 정보 필드"_s);
    // The personal group appears only when the caption file is Korean; with mEng, the zip editor
    // and the Find button are disabled as well.
    QCOMPARE(!personal->isHidden(), kor);
    QCOMPARE(zip->isEnabled(), kor);
    QCOMPARE(child<QPushButton>(&form, "Btn_Find")->isEnabled(), kor);
    if (kor) {
        QCOMPARE(form.editorOf(u"우편번호"_s), zip);
        QCOMPARE(form.editorOf(u"주소"_s), address1);
        QCOMPARE(form.editorOf(u"주소1"_s), address2);
        QCOMPARE(zip->text(), u"110-010"_s); // the current record is loaded
        QCOMPARE(address2->text(), u"1번지"_s);
        // The maximum length comes from the 우편번호 field size of 7.
        QCOMPARE(zip->maxLength(), 7);
        bool hints = false;
        for (QLabel *label : personal->findChildren<QLabel *>())
            hints = hints || label->text() == u"주소1에는 동만 입력 한후 찾기를 누르십시오.  "_s;
        QVERIFY(hints);
    } else {
        // The same names are ordinary fields of an English list.
        for (const QString &field : {u"우편번호"_s, u"주소"_s, u"주소1"_s}) {
            QWidget *editor = form.editorOf(field);
            QVERIFY(editor && editor->parentWidget() == child<QGroupBox>(&form, "Grp_User"));
        }
        QCOMPARE(lineText(form.editorOf(u"주소"_s)), u"서울 종로구 청운동"_s);
        // Edt_ZipCode still exists in English mode but is left empty because no field is bound to
        // it.
        QVERIFY(zip->text().isEmpty());
    }
    QCOMPARE(lineText(form.editorOf(u"이름"_s)), u"홍길동"_s);
}

void TestDBUpdateFrm::addModeAppendsAndEmpties()
{
    // Opens the list from a real CSV file, so the test can show afterwards that the file was not
    // rewritten.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"members.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("이름,주소\n홍길동,서울\n");
    file.close();
    DataSet list;
    QVERIFY(list.open(path));
    list.setAutoSave(true); // the window must switch it off: the manager writes the file
    TZR_DBUpdateFrm form(mKor, list, false, &mPostal);
    // Nothing has been stored before the first save, so stored() starts out false.
    QVERIFY(!form.stored());
    QVERIFY(!form.editorOf(u"이름"_s)->isHidden());
    qobject_cast<QLineEdit *>(form.editorOf(u"이름"_s))->setText(u"김철수"_s);
    // 주소 is the first address field of a Korean list.
    child<QLineEdit>(&form, "Edt_Address1")->setText(u"부산"_s);
    // In add mode, clicking the action button appends the record after the existing one, at row
    // index 1.
    QTest::mouseClick(child<QPushButton>(&form, "Btn_Action"), Qt::LeftButton);
    QVERIFY(form.stored());
    QCOMPARE(list.recordCount(), 2);
    QCOMPARE(list.table().text(1, 0), u"김철수"_s);
    QCOMPARE(list.table().text(1, 1), u"부산"_s);
    QCOMPARE(list.table().text(0, 0), u"홍길동"_s);
    QVERIFY(lineText(form.editorOf(u"이름"_s)).isEmpty()); // ready for the next record
    QVERIFY(child<QLineEdit>(&form, "Edt_Address1")->text().isEmpty());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The bytes match the original exactly, which proves that auto-save was off while the record
    // was added.
    QCOMPARE(written.readAll(), QByteArray("이름,주소\n홍길동,서울\n"));

    // A second list with typed fields is stored through save() directly, without a click.
    DataSet typed;
    typed.setTable(members());
    TZR_DBUpdateFrm numbers(mKor, typed, false, &mPostal);
    qobject_cast<QLineEdit *>(numbers.editorOf(u"이름"_s))->setText(u"박민수"_s);
    qobject_cast<QSpinBox *>(numbers.editorOf(u"나이"_s))->setValue(33);
    qobject_cast<QDoubleSpinBox *>(numbers.editorOf(u"키"_s))->setValue(181.75);
    QVERIFY(numbers.save());
    QCOMPARE(typed.recordCount(), 4);
    // The age is stored as qlonglong; the unedited date and the empty 비고 are stored as null
    // QVariants, not as empty strings.
    QCOMPARE(typed.table().rows.at(3),
        (QVariantList{u"박민수"_s, qlonglong(33), 181.75, QVariant(), QVariant()}));
    // After adding, the number editors reset to 0 for the next record.
    QCOMPARE(qobject_cast<QSpinBox *>(numbers.editorOf(u"나이"_s))->value(), 0);
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(numbers.editorOf(u"키"_s))->value(), 0.0);
}

void TestDBUpdateFrm::modifyTwiceKeepsValues()
{
    DataSet list;
    list.setTable(members());
    // recNo counts from 1: setRecNo(2) makes 김철수, at row index 1, the current record.
    list.setRecNo(2);
    TZR_DBUpdateFrm form(mKor, list, true, &mPostal);
    auto *name = qobject_cast<QLineEdit *>(form.editorOf(u"이름"_s));
    auto *age = qobject_cast<QSpinBox *>(form.editorOf(u"나이"_s));
    auto *height = qobject_cast<QDoubleSpinBox *>(form.editorOf(u"키"_s));
    QCOMPARE(name->text(), u"김철수"_s);
    QCOMPARE(age->value(), 41);
    // The double spin box shows two decimals, so 168.25 appears without rounding.
    QCOMPARE(height->text(), u"168.25"_s);
    QCOMPARE(child<QPushButton>(&form, "Btn_Action")->text(), u"수정"_s);

    name->setText(u"김영수"_s);
    age->setValue(42);
    auto *action = child<QPushButton>(&form, "Btn_Action");
    QTest::mouseClick(action, Qt::LeftButton);
    // The date and the null 비고 stay unchanged, because the date has no editor and the empty note
    // is stored back as null.
    const QVariantList expected{u"김영수"_s, qlonglong(42), 168.25, QDate(2021, 3, 4), QVariant()};
    QCOMPARE(list.table().rows.at(1), expected);
    // The editors show the stored record again, so a second press changes nothing.
    QCOMPARE(name->text(), u"김영수"_s);
    QCOMPARE(age->value(), 42);
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(list.table().rows.at(1), expected);
    QCOMPARE(list.recordCount(), 3);
    // Saving in modify mode neither moves the current record nor adds one.
    QCOMPARE(list.recNo(), 2);
    QVERIFY(form.stored());
    QCOMPARE(list.table().rows.at(0), members().rows.at(0));
}

void TestDBUpdateFrm::refusedValueStoresNothing()
{
    DataTable table = addresses();
    table.fields[1].size = 5; // a postal code field too short for 123-456
    DataSet list;
    list.setTable(table);
    TZR_DBUpdateFrm form(mKor, list, true, &mPostal);
    auto *zip = child<QLineEdit>(&form, "Edt_ZipCode");
    zip->setText(u"123-456"_s);
    qobject_cast<QLineEdit *>(form.editorOf(u"이름"_s))->setText(u"고길동"_s);
    QString seen;
    // The answer is queued before save(), so the modal warning is answered automatically and its
    // text is captured in seen.
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    // save() reports the refusal with false, and stored() stays false.
    QVERIFY(!form.save());
    QVERIFY2(seen.contains(u"우편번호"_s), qPrintable(seen));
    QCOMPARE(list.table().rows, table.rows); // not even the name
    QVERIFY(!form.stored());
    QCOMPARE(zip->text(), u"123-456"_s); // kept for correcting
}

void TestDBUpdateFrm::nextAndPrevious()
{
    DataSet list;
    list.setTable(members());
    // Starts on the first record; both move buttons are still enabled in modify mode.
    list.setRecNo(1);
    TZR_DBUpdateFrm form(mKor, list, true, &mPostal);
    auto *next = child<QPushButton>(&form, "Btn_Next");
    auto *prior = child<QPushButton>(&form, "Btn_Prior");
    QVERIFY(next->isEnabled() && prior->isEnabled());
    QWidget *name = form.editorOf(u"이름"_s);
    auto *height = qobject_cast<QDoubleSpinBox *>(form.editorOf(u"키"_s));
    QCOMPARE(lineText(name), u"홍길동"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    // Two clicks on Next move from record 1 to record 3.
    QCOMPARE(list.recNo(), 3);
    QCOMPARE(lineText(name), u"이영희"_s);
    QCOMPARE(height->value(), 0.0); // an empty number shows 0
    QTest::mouseClick(next, Qt::LeftButton); // past the end: stays on the last
    QCOMPARE(list.recNo(), 3);
    QTest::mouseClick(prior, Qt::LeftButton);
    QCOMPARE(list.recNo(), 2);
    QCOMPARE(lineText(name), u"김철수"_s);
    // The null 비고 of 김철수 loads as an empty string.
    QCOMPARE(lineText(form.editorOf(u"비고"_s)), QString());
    // Unsaved typing is dropped by a move.
    qobject_cast<QLineEdit *>(name)->setText(u"버림"_s);
    // Prior moves to record 1, and the typed 버림 is never written to row 1.
    QTest::mouseClick(prior, Qt::LeftButton);
    QCOMPARE(list.table().text(1, 0), u"김철수"_s);
    QVERIFY(!form.stored());
    // A save after moving changes the record moved to.
    qobject_cast<QLineEdit *>(name)->setText(u"홍길순"_s);
    // This save writes to record 1, the record moved to, leaving row 1 (김철수) untouched.
    QVERIFY(form.save());
    QCOMPARE(list.table().text(0, 0), u"홍길순"_s);
    QCOMPARE(list.table().text(1, 0), u"김철수"_s);
}

void TestDBUpdateFrm::enterMovesOn()
{
    DataSet list;
    list.setTable(addresses());
    TZR_DBUpdateFrm form(mKor, list, false, &mPostal);
    // An address list with an extra generated field: 이름 is the only generated editor.
    DataSet numbers;
    numbers.setTable(members());
    TZR_DBUpdateFrm generated(mKor, numbers, false, &mPostal);
    // The window must be shown and active for focus changes and key clicks to reach the editors.
    generated.show();
    QVERIFY(QTest::qWaitForWindowActive(&generated));
    QWidget *name = generated.editorOf(u"이름"_s);
    name->setFocus();
    // Return and the keypad Enter both advance focus to the next generated editor; 가입 is skipped
    // because it has no editor.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(generated.focusWidget(), generated.editorOf(u"나이"_s));
    QTest::keyClick(generated.editorOf(u"나이"_s), Qt::Key_Enter);
    QCOMPARE(generated.focusWidget(), generated.editorOf(u"키"_s));
    QTest::keyClick(generated.editorOf(u"키"_s), Qt::Key_Return);
    QCOMPARE(generated.focusWidget(), generated.editorOf(u"비고"_s));
    QTest::keyClick(generated.editorOf(u"비고"_s), Qt::Key_Return);
    auto *action = child<QPushButton>(&generated, "Btn_Action");
    // After the last editor, focus moves on to the action button instead of saving.
    QCOMPARE(generated.focusWidget(), action);
    QCOMPARE(numbers.recordCount(), 3); // Enter did not save on the way
    QTest::keyClick(action, Qt::Key_Return); // Enter on the button adds
    QCOMPARE(numbers.recordCount(), 4);
    generated.close();

    // Enter in address 1 searches (one area found: the window is answered with 선택).
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    bool asked = false;
    // setExecDialog replaces the modal run of the search dialog: the callback selects row 0,
    // accepts, and returns whether the dialog was accepted.
    form.setExecDialog([&](QDialog &dialog) {
        asked = true;
        dialog.findChild<QTableWidget *>(u"DBGrid"_s)->setCurrentCell(0, 0);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    auto *address1 = child<QLineEdit>(&form, "Edt_Address1");
    address1->setFocus();
    address1->setText(u"우동"_s);
    // Return in Edt_Address1 starts the postal search instead of moving focus; 우동 matches a single
    // area.
    QTest::keyClick(address1, Qt::Key_Return);
    QVERIFY(asked);
    QCOMPARE(address1->text(), u"부산 해운대구 우동"_s);
    // Filling the address through the search does not add a record.
    QCOMPARE(list.recordCount(), 2);
}

void TestDBUpdateFrm::postalSearchFillsBoth()
{
    DataSet list;
    list.setTable(addresses());
    list.setRecNo(1);
    TZR_DBUpdateFrm form(mKor, list, true, &mPostal);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *zip = child<QLineEdit>(&form, "Edt_ZipCode");
    auto *address1 = child<QLineEdit>(&form, "Edt_Address1");
    address1->setText(u"강남"_s);
    // Both start at values the callback must change, so the test fails if no zip dialog was ever
    // run.
    int rows = -1;
    bool panel = true;
    form.setExecDialog([&](QDialog &dialog) {
        // A dialog of any other type is answered as not accepted.
        auto *zipForm = qobject_cast<TZipCodeForm *>(&dialog);
        if (!zipForm)
            return false;
        panel = zipForm->isSearchPanelVisible();
        rows = int(zipForm->areas().size());
        auto *grid = zipForm->findChild<QTableWidget *>(u"DBGrid"_s);
        // Row 1 is the second 강남 match, 135-110 / 서울 강남구 삼성동, following the table's order.
        grid->setCurrentCell(1, 0);
        zipForm->accept();
        return zipForm->result() == QDialog::Accepted;
    });
    QTest::mouseClick(child<QPushButton>(&form, "Btn_Find"), Qt::LeftButton);
    // The search panel of the dialog is hidden when it is opened from this form.
    QVERIFY(!panel);
    QCOMPARE(rows, 2);
    QCOMPARE(address1->text(), u"서울 강남구 삼성동"_s);
    QCOMPARE(zip->text(), u"135-110"_s);
    QCOMPARE(list.table().text(0, 1), u"110-010"_s); // nothing stored yet

    // The save stores the chosen zip code and address; 주소1 keeps 1번지 because the search fills only
    // Edt_Address1 and the zip editor.
    QVERIFY(form.save());
    QCOMPARE(list.table().rows.at(0),
        (QVariantList{u"홍길동"_s, u"135-110"_s, u"서울 강남구 삼성동"_s, u"1번지"_s}));

    // Closed without a chosen row, or cancelled: nothing changes.
    address1->setText(u"강남"_s);
    // Returning true while no row is chosen leaves both editors unchanged.
    form.setExecDialog([](QDialog &) { return true; });
    form.searchAddress();
    QCOMPARE(address1->text(), u"강남"_s);
    QCOMPARE(zip->text(), u"135-110"_s);
    address1->setText(u"강남"_s);
    form.setExecDialog([](QDialog &) { return false; });
    form.searchAddress();
    QCOMPARE(address1->text(), u"강남"_s);
    QCOMPARE(zip->text(), u"135-110"_s);
}

void TestDBUpdateFrm::postalSearchFindsNothing()
{
    DataSet list;
    list.setTable(addresses());
    TZR_DBUpdateFrm form(mKor, list, false, &mPostal);
    auto *address1 = child<QLineEdit>(&form, "Edt_Address1");
    bool asked = false;
    // The assignment yields true, so any call both marks asked and reports acceptance.
    form.setExecDialog([&](QDialog &) { return asked = true; });
    address1->setText(u"없는동"_s);
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    form.searchAddress();
    QCOMPARE(seen, u"우편번호를 찾을 수 없습니다."_s);
    // When nothing matches, a message is shown instead of the dialog.
    QVERIFY(!asked);
    QCOMPARE(address1->text(), u"없는동"_s);

    // An empty address 1 searches nothing at all.
    address1->clear();
    // An empty address starts no search; no message box is queued here, and none appears.
    form.searchAddress();
    QVERIFY(!asked);

    // Without a postal code table nothing is ever found.
    TZR_DBUpdateFrm bare(mKor, list, false, nullptr);
    child<QLineEdit>(&bare, "Edt_Address1")->setText(u"강남"_s);
    seen.clear();
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    bare.searchAddress();
    QCOMPARE(seen, u"우편번호를 찾을 수 없습니다."_s);
}

// QTEST_MAIN creates the application and runs the private slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDBUpdateFrm)
#include "tst_dbupdatefrm.moc"
