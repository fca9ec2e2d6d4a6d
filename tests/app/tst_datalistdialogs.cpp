// The data list manager's small windows: search (refusing an empty text), sort (ascending by
// default) and the print range (the end never below the start, nothing to confirm without
// records).
#include "datalists/DBSearchFrm.h"
#include "datalists/DBSortFrm.h"
#include "datalists/PrintRangeFrm.h"
#include "datalists/SaveTableNameFrm.h"
#include "common/DialogSize.h"

#include "ModalAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Looks up a descendant widget of the given type by object name, searching recursively; the result
// is null when no child has that name and type, so every test here depends on the object names the
// dialogs give their widgets.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Three field names whose order the tests rely on: the first is the default choice of both
// dialogs, the sort test picks index 1 and the search test picks index 2.
const QStringList kFields{u"이름"_s, u"주소"_s, u"우편번호"_s};

} // namespace

class TestDataListDialogs : public QObject {
    Q_OBJECT
private slots:
    void searchRefusesEmptyText();
    void searchGivesFieldAndText();
    void sortChoices();
    void printRangeEndFollowsStart();
    void printRangeWithoutRecords();
    void smallDialogsShowTheirWholeTitle_data();
    void smallDialogsShowTheirWholeTitle();
};

// Clicking search with the text box left empty must show a message and neither accept nor close
// the dialog.
void TestDataListDialogs::searchRefusesEmptyText()
{
    TDBSearchFrm form(kFields);
    QCOMPARE(form.windowTitle(), u"데이터 검색"_s);
    auto *search = child<QPushButton>(&form, "Btn_Search");
    QCOMPARE(search->text(), u"검색"_s);
    QCOMPARE(child<QPushButton>(&form, "Btn_Cancel")->text(), u"취소"_s);
    form.show();
    QString seen;
    // Armed before the click, because the message box appears while the click is being handled;
    // its text is captured into seen so the wording can be compared afterwards.
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(seen, u"찾을 문자를 입력 하십시오."_s);
    QVERIFY(form.isVisible()); // stays open
    // QDialog's result starts as Rejected, so this shows only that the dialog never accepted; the
    // visibility check above shows it was not rejected and closed either.
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestDataListDialogs::searchGivesFieldAndText()
{
    TDBSearchFrm form(kFields);
    auto *fields = child<QComboBox>(&form, "Cbo_Field");
    QCOMPARE(fields->count(), 3);
    // The combo box selects its first entry when filled, so field() already answers before the
    // dialog is shown or anything is chosen.
    QCOMPARE(form.field(), u"이름"_s); // the first is chosen
    fields->setCurrentIndex(2);
    child<QLineEdit>(&form, "Edt_Search")->setText(u"12"_s);
    form.show();
    QTest::mouseClick(child<QPushButton>(&form, "Btn_Search"), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.field(), u"우편번호"_s);
    QCOMPARE(form.text(), u"12"_s);

    TDBSearchFrm cancelled(kFields);
    cancelled.show();
    QTest::mouseClick(child<QPushButton>(&cancelled, "Btn_Cancel"), Qt::LeftButton);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));

    // With no fields at all the combo box is empty and field() gives an empty string rather than
    // failing.
    TDBSearchFrm none(QStringList{});
    QVERIFY(none.field().isEmpty());
}

void TestDataListDialogs::sortChoices()
{
    TDBSortFrm form(kFields);
    QCOMPARE(form.windowTitle(), u"데이터 정렬"_s);
    QCOMPARE(form.field(), u"이름"_s);
    // Ascending is the default: descending() is false and the ascending radio button starts
    // checked.
    QVERIFY(!form.descending());
    auto *ascending = child<QRadioButton>(&form, "Rdb_Asc");
    auto *descending = child<QRadioButton>(&form, "Rdb_Desc");
    QCOMPARE(ascending->text(), u"오름차순"_s);
    QCOMPARE(descending->text(), u"내림차순"_s);
    QVERIFY(ascending->isChecked());
    auto *sort = child<QPushButton>(&form, "Btn_Sort");
    QCOMPARE(sort->text(), u"정렬"_s);
    QCOMPARE(child<QPushButton>(&form, "Btn_Cancel")->text(), u"취소"_s);

    form.show();
    child<QComboBox>(&form, "Cbo_Field")->setCurrentIndex(1);
    QTest::mouseClick(descending, Qt::LeftButton);
    QTest::mouseClick(sort, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.field(), u"주소"_s);
    QVERIFY(form.descending());
    // The two radio buttons are exclusive, so clicking descending unchecks ascending.
    QVERIFY(!ascending->isChecked());
}

void TestDataListDialogs::printRangeEndFollowsStart()
{
    // A record count of 10 bounds both spin boxes to 1..10, with the start at the first record and
    // the end at the last.
    TPrintRangeFrm form(10);
    QCOMPARE(form.windowTitle(), u"인쇄범위 설정"_s);
    auto *start = child<QSpinBox>(&form, "spe_Start");
    auto *end = child<QSpinBox>(&form, "spe_End");
    auto *ok = child<QPushButton>(&form, "Btn_Ok");
    QCOMPARE(ok->text(), u"검색"_s);
    QVERIFY(ok->isEnabled());
    QCOMPARE(start->minimum(), 1);
    QCOMPARE(start->maximum(), 10);
    QCOMPARE(end->maximum(), 10);
    QCOMPARE(form.start(), 1);
    QCOMPARE(form.end(), 10);

    // Worked case: the end is set to 4, then the start to 6; the end's minimum becomes 6, so the
    // spin box clamps the end up to 6, and a later attempt to set it to 2 is clamped to 6 as well.
    end->setValue(4);
    start->setValue(6); // the end is pulled up with the start
    QCOMPARE(end->minimum(), 6);
    QCOMPARE(form.end(), 6);
    end->setValue(2);
    QCOMPARE(form.end(), 6);
    end->setValue(8);
    start->setValue(3); // lowering the start lets the end go lower again, keeping its value
    QCOMPARE(end->minimum(), 3);
    QCOMPARE(form.end(), 8);
    // 50 is above the start's maximum of 10, so the start clamps to 10, and the end, whose minimum
    // follows the start, is pulled up to 10 too.
    start->setValue(50);
    QCOMPARE(form.start(), 10);
    QCOMPARE(form.end(), 10);

    form.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(child<QPushButton>(&form, "Btn_Cancel")->text(), u"취소"_s);
}

void TestDataListDialogs::printRangeWithoutRecords()
{
    // With no records there is no range to print, so only cancel can close the dialog.
    TPrintRangeFrm form(0);
    QVERIFY(!child<QPushButton>(&form, "Btn_Ok")->isEnabled());
    QVERIFY(child<QPushButton>(&form, "Btn_Cancel")->isEnabled());
    TPrintRangeFrm one(1);
    QCOMPARE(one.start(), 1);
    QCOMPARE(one.end(), 1);
}

void TestDataListDialogs::smallDialogsShowTheirWholeTitle_data()
{
    // Each row chooses a dialog by number: 0 search, 1 sort, 2 print range, 3 list name.
    QTest::addColumn<int>("which");
    QTest::newRow("search") << 0;
    QTest::newRow("sort") << 1;
    QTest::newRow("print range") << 2;
    QTest::newRow("list name") << 3;
}

// Shown with the program's name after it ("데이터 정렬 — QuillLabel"), the title fits the
// dialog's title bar instead of being cut to "데이터 정…".
void TestDataListDialogs::smallDialogsShowTheirWholeTitle()
{
    QFETCH(int, which);
    // The display name is set so the window system shows it after each dialog's own title, which
    // lengthens the text the title bar has to fit.
    QApplication::setApplicationDisplayName(u"QuillLabel"_s);
    std::unique_ptr<QDialog> dialog;
    switch (which) {
    case 0: dialog = std::make_unique<TDBSearchFrm>(kFields); break;
    case 1: dialog = std::make_unique<TDBSortFrm>(kFields); break;
    case 2: dialog = std::make_unique<TPrintRangeFrm>(10); break;
    // Row 3 builds the table-name dialog, given one existing list name.
    default: dialog = std::make_unique<TZR_SaveTableNameFrm>(QStringList{u"주소록"_s}); break;
    }
    dialog->show();
    // The width is read only once the window is exposed, after layout and the window manager have
    // set its real size.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // On failure the message prints the dialog's width and the width its title bar needs.
    QVERIFY2(dialog->width() >= titleBarWidth(dialog.get()),
             qPrintable(u"%1 < %2"_s.arg(dialog->width()).arg(titleBarWidth(dialog.get()))));
}

QTEST_MAIN(TestDataListDialogs)
#include "tst_datalistdialogs.moc"
