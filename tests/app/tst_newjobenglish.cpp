// The new job dialog and the user paper dialog in the English interface: they show the
// catalogue's words in English, while the catalogue is asked, and the user's products are
// stored, in the catalogue's own Korean words.
#include "NewJobFixture.h"

#include "BuildPaths.h"
#include "CaptionFile.h"
#include "catalogue/NewModifyFrm.h"
#include "catalogue/UserCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

using namespace quill;
using namespace Qt::StringLiterals;
using namespace quilltest;

namespace {

QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestNewJobEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listsShowEnglishAndAskInKorean();
    void userPaperKeepsTheCatalogueWords();

private:
    std::unique_ptr<TNewJobFrm> dialog(const std::function<bool(TNewModifyFrm &)> &userForm = {});

    // The program's English, as the editor installs it (every part and the caption file's).
    std::vector<std::unique_ptr<QTranslator>> mTranslators;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<CaptionFile> mCaptions;
    PaperCatalogue mCatalogue;
    QStringList mMessages;
};

void TestNewJobEnglish::initTestCase()
{
    const QDir folder(BuildPaths::resourceDir() + u"/translations"_s);
    const QStringList files = folder.entryList({u"quill_*_en.qm"_s}, QDir::Files);
    QVERIFY2(files.contains(u"quill_app_c_en.qm"_s), qPrintable(folder.path()));
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(folder.filePath(file)));
        QCoreApplication::installTranslator(translator.get());
        mTranslators.push_back(std::move(translator));
    }
}

void TestNewJobEnglish::cleanupTestCase()
{
    // The other tests of this executable speak Korean.
    for (const auto &translator : mTranslators)
        QCoreApplication::removeTranslator(translator.get());
    mTranslators.clear();
}

void TestNewJobEnglish::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    // The caption file as the editor opens it: its texts pass through the translations.
    mCaptions = std::make_unique<CaptionFile>(
        QDir(BuildPaths::resourceDir()).filePath(u"label.dat"_s), CaptionFile::Captions::Translated);
    QVERIFY(mCaptions->exists());
    mCatalogue = catalogueOf({
        product(u"QL-2121"_s, u"주소라벨"_s, u"일반용지"_s, 3, 7, u"63.5"_s, u"38.1"_s),
        product(u"QL-2108"_s, u"주소라벨"_s, u"일반용지"_s, 2, 4, u"99.1"_s, u"67.7"_s),
        product(u"QL-5110"_s, u"명함"_s, u"일반용지"_s, 2, 5, u"90"_s, u"50"_s),
        product(u"QL-2108L"_s, u"주소라벨"_s, u"레이저전용"_s, 2, 4, u"99.1"_s, u"67.7"_s),
        product(u"AV-1"_s, u"Avery"_s, u"해외 US Letter"_s, 3, 10, u"66.7"_s, u"25.4"_s),
    });
    mMessages.clear();
}

std::unique_ptr<TNewJobFrm> TestNewJobEnglish::dialog(
    const std::function<bool(TNewModifyFrm &)> &userForm)
{
    NewJobServices services;
    services.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    services.execDialog = [userForm](QDialog &shown) {
        auto *form = qobject_cast<TNewModifyFrm *>(&shown);
        return form && userForm && userForm(*form);
    };
    services.openDocument = [](const QUrl &) { return true; };
    services.chooseColour = [](QWidget *, const QColor &) -> std::optional<QColor> {
        return std::nullopt;
    };
    return std::make_unique<TNewJobFrm>(mCatalogue, *mCaptions, mDir->filePath(u"spec.db"_s),
                                        mDir->path(), services);
}

void TestNewJobEnglish::listsShowEnglishAndAskInKorean()
{
    auto d = dialog();
    QCOMPARE(d->windowTitle(), u"New"_s);
    auto *papers = child<QComboBox>(*d, "PaperTypeBox");
    auto *families = child<QListWidget>(*d, "LabelTypeBox");
    // Known words in English; an overseas size after its word; a maker's name as stored.
    QCOMPARE(comboTexts(papers),
             (QStringList{u"Laser Only"_s, u"Plain Paper"_s, u"International US Letter"_s}));
    QCOMPARE(papers->currentText(), u"Plain Paper"_s); // the caption file's first paper kind
    QCOMPARE(listTexts(families), (QStringList{u"Business Cards"_s, u"Address Labels"_s}));
    QCOMPARE(families->currentItem()->text(), u"Address Labels"_s); // [LabelType] item1
    QCOMPARE(listedCodes(*d), (QStringList{u"QL-2108"_s, u"QL-2121"_s}));

    families->setCurrentRow(0);
    QCOMPARE(listedCodes(*d), QStringList{u"QL-5110"_s});
    papers->setCurrentIndex(papers->findText(u"Laser Only"_s));
    QCOMPARE(listedCodes(*d), QStringList{u"QL-2108L"_s});
    papers->setCurrentIndex(papers->findText(u"International US Letter"_s));
    QCOMPARE(listTexts(families), QStringList{u"Avery"_s});
    QCOMPARE(listedCodes(*d), QStringList{u"AV-1"_s});

    // A product chosen by its code finds its paper kind and family through the stored words.
    QVERIFY(d->chooseProduct(u"QL-5110"_s));
    QCOMPARE(papers->currentText(), u"Plain Paper"_s);
    QCOMPARE(families->currentItem()->text(), u"Business Cards"_s);
    QCOMPARE(d->labelSize()->labelCode(), u"QL-5110"_s);
    QVERIFY(mMessages.isEmpty());
}

void TestNewJobEnglish::userPaperKeepsTheCatalogueWords()
{
    bool formChecked = false;
    auto d = dialog([&formChecked](TNewModifyFrm &form) {
        auto *families = child<QComboBox>(form, "EditLabelType");
        auto *printers = child<QComboBox>(form, "Cbo_PaperType");
        formChecked = families->currentText() == u"Custom"
            && comboTexts(families).contains(u"Address Labels"_s)
            && printers->currentText() == u"Inkjet/Laser"
            && child<QPushButton>(form, "cancelbtn")->text() == u"Cancel"
            // Shown whole in the shape box, which takes no more than the catalogue keeps.
            && child<QComboBox>(form, "EditShape")->currentText() == u"Rounded";
        printers->setCurrentIndex(printers->findText(u"Laser Only"_s));
        retype(child<QLineEdit>(form, "EditLabelCode"), u"MINE-1"_s);
        retype(child<QLineEdit>(form, "EditColumns"), u"2"_s);
        retype(child<QLineEdit>(form, "EditRows"), u"3"_s);
        child<QPushButton>(form, "okbtn")->click();
        return form.result() == QDialog::Accepted;
    });
    child<QPushButton>(*d, "userbtn")->click();
    QVERIFY(formChecked);
    QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(u'\n')));

    // Shown in English, chosen at once...
    QCOMPARE(child<QComboBox>(*d, "PaperTypeBox")->currentText(), u"A4"_s);
    QCOMPARE(child<QListWidget>(*d, "LabelTypeBox")->currentItem()->text(), u"Custom"_s);
    QCOMPARE(d->labelSize()->labelCode(), u"MINE-1"_s);
    // ...and stored in the catalogue's words, where the Korean interface finds it too.
    const std::optional<CatalogueRecord> record = d->chosenRecord();
    QVERIFY(record);
    QCOMPARE(record->value(u"Product"_s), u"사용자 정의"_s);
    QCOMPARE(record->value(u"Remark"_s), u"레이저 전용"_s);
    QCOMPARE(record->value(u"Shape"_s), u"R.Rect"_s);
    const QString installed = mDir->filePath(u"installed.db"_s);
    QVERIFY(catalogueOf({}).save(installed).ok());
    const Result<PaperCatalogue> reopened =
        openUserCatalogue(installed, mDir->filePath(u"spec.db"_s));
    QVERIFY(reopened.ok());
    QCOMPARE(reopened.value().productsOfFamily(u"사용자 정의"_s, u"A4"_s).size(), 1);
}

QTEST_MAIN(TestNewJobEnglish)
#include "tst_newjobenglish.moc"
