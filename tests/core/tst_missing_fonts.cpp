// Fonts of text boxes and field labels that are not installed: which are found in a document,
// the message that names the font and its substitute, and that each is told only once.
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "objects/FontSubstitution.h"
#include "objects/MissingFonts.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "CaptionFile.h"

#include <QFontDatabase>
#include <QtTest>

using namespace quill;

namespace {

// The Windows faces documents name; none of them is installed on a Linux machine.
const QString Gulim = QStringLiteral("굴림");
const QString Batang = QStringLiteral("바탕");

std::unique_ptr<LabelObject> textBox(const QString &font)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(font);
    return box;
}

std::unique_ptr<LabelObject> fieldLabel(const QString &font)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(font);
    return label;
}

} // namespace

class TestMissingFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerObjectClasses();
        installFontSubstitutions();
        QVERIFY(!QFontDatabase::hasFamily(Gulim));
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    }

    void foundInEveryCellOnce()
    {
        // Fonts with no designed substitute here; 굴림 and 바탕 have one (the Nanum faces) and
        // are not told: documents from the other platform all use them.
        const QString gothic = QStringLiteral("HY견고딕");
        const QString myeongjo = QStringLiteral("휴먼명조");
        QVERIFY(!QFontDatabase::hasFamily(gothic));
        QVERIFY(!QFontDatabase::hasFamily(myeongjo));
        LabelDocument document;
        TZR_LabelSize sheet;
        sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
        QVERIFY(document.newDocument(sheet));
        document.cell(1, 1)->addObject(textBox(gothic));
        document.cell(1, 1)->addObject(textBox(QStringLiteral("DejaVu Sans"))); // installed
        document.cell(1, 1)->addObject(textBox(Gulim)); // drawn with its designed substitute
        document.cell(1, 2)->addObject(fieldLabel(gothic + u' ')); // the same face
        document.cell(1, 2)->addObject(fieldLabel(Batang));
        auto shape = std::make_unique<TZR_VantorShape>(); // draws no text
        shape->setValue(QStringLiteral("Font.Name"), QStringLiteral("Wingdings"));
        document.cell(1, 3)->addObject(std::move(shape));
        auto serial = std::make_unique<TZR_SerialNumber>(); // neither text box nor field label
        serial->setValue(QStringLiteral("Font.Name"), QStringLiteral("Wingdings"));
        document.cell(1, 3)->addObject(std::move(serial));
        document.cell(1, 21)->addObject(fieldLabel(myeongjo)); // the last cell counts too

        const QList<MissingFont> found = missingFonts(document);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].name, gothic);
        QCOMPARE(found[0].substitute, resolvedFamily(gothic));
        QVERIFY(!found[0].substitute.isEmpty());
        QCOMPARE(found[1].name, myeongjo);
        QCOMPARE(found[1].substitute, resolvedFamily(myeongjo));
        // A cell alone.
        QCOMPARE(missingFonts(*document.cell(1, 2)).value(0).name, gothic);
        QCOMPARE(missingFonts(*document.cell(1, 2)).size(), 1);
        QVERIFY(missingFonts(*document.cell(1, 3)).isEmpty());
    }

    void eachFontToldOnce()
    {
        MissingFontNotices notices;
        const MissingFont gulim{Gulim, QStringLiteral("NanumGothic")};
        const MissingFont batang{Batang, QStringLiteral("NanumMyeongjo")};
        QCOMPARE(notices.takeNew({gulim}), QList<MissingFont>{gulim});
        // A second document with the same font and a new one: only the new one is told.
        QCOMPARE(notices.takeNew({gulim, batang}), QList<MissingFont>{batang});
        QVERIFY(notices.takeNew({gulim, batang}).isEmpty());
    }
};

QTEST_MAIN(TestMissingFonts)
#include "tst_missing_fonts.moc"
