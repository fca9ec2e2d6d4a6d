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
#include "shell/CaptionFile.h"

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
        LabelDocument document;
        TZR_LabelSize sheet;
        sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
        QVERIFY(document.newDocument(sheet));
        document.cell(1, 1)->addObject(textBox(Gulim));
        document.cell(1, 1)->addObject(textBox(QStringLiteral("DejaVu Sans"))); // installed
        document.cell(1, 2)->addObject(fieldLabel(QStringLiteral("굴림 "))); // the same face
        auto shape = std::make_unique<TZR_VantorShape>(); // draws no text
        shape->setValue(QStringLiteral("Font.Name"), QStringLiteral("Wingdings"));
        document.cell(1, 3)->addObject(std::move(shape));
        auto serial = std::make_unique<TZR_SerialNumber>(); // neither text box nor field label
        serial->setValue(QStringLiteral("Font.Name"), QStringLiteral("Wingdings"));
        document.cell(1, 3)->addObject(std::move(serial));
        document.cell(1, 21)->addObject(fieldLabel(Batang)); // the last cell counts too

        const QList<MissingFont> found = missingFonts(document);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].name, Gulim);
        QCOMPARE(found[0].substitute, resolvedFamily(Gulim));
        QCOMPARE(found[0].substitute, QStringLiteral("NanumGothic"));
        QCOMPARE(found[1].name, Batang);
        QCOMPARE(found[1].substitute, QStringLiteral("NanumMyeongjo"));
        // A cell alone.
        QCOMPARE(missingFonts(*document.cell(1, 2)).value(0).name, QStringLiteral("굴림"));
        QVERIFY(missingFonts(*document.cell(1, 3)).isEmpty());
    }

    void messageNamesFontAndSubstitute_data()
    {
        QTest::addColumn<QString>("captionText");
        QTest::addColumn<QString>("start");
        const CaptionFile shipped(QStringLiteral(QUILL_SOURCE_RESOURCE_DIR "/label.dat"));
        const QString fontError = shipped.read(QStringLiteral("MainMessage"), QStringLiteral("FontError"));
        QTest::newRow("shipped caption") << fontError << fontError.left(fontError.indexOf(u'%'));
        QTest::newRow("no caption file") << QStringLiteral("0")
                                         << QStringLiteral("개체의 글꼴이 이 컴퓨터에 설치되어 있지 않습니다.");
        QTest::newRow("caption without placeholder") << QStringLiteral("글꼴 없음") << QStringLiteral("글꼴 없음");
    }

    void messageNamesFontAndSubstitute()
    {
        QFETCH(QString, captionText);
        QFETCH(QString, start);
        const QString text = fontErrorMessage(captionText, {Gulim, QStringLiteral("NanumGothic")});
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QVERIFY(!start.isEmpty());
        QVERIFY(text.contains(QStringLiteral("\"굴림\"")));
        QVERIFY(text.contains(QStringLiteral("\"NanumGothic\"")));
        QVERIFY(!text.contains(QStringLiteral("%s")));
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
