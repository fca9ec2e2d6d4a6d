// Text that shrinks to fit its box: the size chosen, the same on screen and on paper, each
// printed label fitted to its own value, and documents that never used it written as before.
#include "ObjectSurfaces.h"

#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "document/ZR_LabelSize.h"
#include "editing/FormatCommands.h"
#include "objects/FontSubstitution.h"
#include "objects/ObjectClasses.h"
#include "objects/ShrinkToFit.h"
#include "document/TextLayout.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_TextEdit.h"
#include "printing/CellPrinter.h"
#include "printing/PdfSheetSink.h"
#include "printing/PrintRun.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include "TestPaths.h"

using namespace quill;
using namespace quill::testing;

namespace {

const QString kAddress = QStringLiteral("서울특별시 강남구 테헤란로 152 101동 218호");
const QString kLatin = QStringLiteral("1600 Amphitheatre Parkway, Mountain View");
const QString kFamily = QStringLiteral("NanumGothic");

// Ink (pixels darker than light grey) of an image whose scale maps object pixels to image
// pixels, back in object pixels relative to the object's top-left corner.
QRectF inkBox(const QImage &source, double scale)
{
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    if (box.isEmpty())
        return {};
    const double margin = kSurfaceMargin * scale;
    return QRectF((box.left() - margin) / scale, (box.top() - margin) / scale,
                  box.width() / scale, box.height() / scale);
}

// The independent reading of the rule: try the set size, then every half point from just
// below it down to the smallest, and take the first at which the text is within the room.
double largestFittingPoints(const QFont &font100, const FitRequest &request)
{
    const auto fits = [&](double points) {
        const TextLayout layout(font100, TextLayout::pixelsOf(points));
        const QStringList lines = layout.lines(request.paragraphs, request.along,
                                               request.wordWrap, request.spaces);
        for (const QString &line : lines) {
            if (layout.width(line.trimmed()) > request.along)
                return false;
        }
        return !request.wordWrap
            || layout.lineHeight() * lines.size() + request.lineGap * (lines.size() - 1)
                   <= request.across;
    };
    const double set = TextLayout::pointsOf(TextLayout::pixelSizeOf(font100));
    if (fits(set))
        return set;
    double points = request.smallestPoints;
    while (points + 0.5 < set - 1e-9)
        points += 0.5;
    for (; points >= request.smallestPoints - 1e-9; points -= 0.5) {
        if (fits(points))
            return points;
    }
    return request.smallestPoints;
}

// A field label of the family at points, turned on to shrink, wide enough for its text at
// fitPoints (one line) or, with wrap, lines tall for `lines` lines at fitPoints.
std::unique_ptr<TZR_GuideLabel> fieldLabel(const QString &text, int points, double fitPoints,
                                           bool wrap, int width = 0)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(kFamily);
    label->setFontSize(points);
    label->setCaption(text);
    label->setWordWrap(wrap);
    const QFont font = fontForObject(*label);
    const TextLayout at(font, TextLayout::pixelsOf(fitPoints));
    if (wrap) {
        label->setBounds(QRect(5, 7, width, 2 * (1 / 2 + 1) + int(std::ceil(2 * at.lineHeight()))));
    } else {
        // lineRoom() takes 3 pixels of a label with a pen of 1.
        label->setBounds(QRect(5, 7, int(std::ceil(at.width(text))) + 3, 40));
    }
    label->setShrinkToFit(true);
    return label;
}

std::unique_ptr<TZR_TextEdit> fittingTextBox(const QString &text, int points, double fitPoints,
                                      bool wrap, int width = 0)
{
    auto box = std::make_unique<TZR_TextEdit>();
    box->setFontName(kFamily);
    box->setFontSize(points);
    const TextLayout at(fontForObject(*box), TextLayout::pixelsOf(fitPoints));
    // A line has the box less 2 x (b div 2 + 2) + 1 pixels: 5 with a bevel of 1.
    const int w = wrap ? width : int(std::ceil(at.width(text))) + 5;
    const int h = wrap ? int(std::ceil(2 * at.lineHeight())) + 1 : 60;
    box->setBounds(QRect(5, 7, w, h));
    // As the in-place editor leaves it: wrapped at the set size.
    box->setWwfMemo({text});
    box->setWwtMemo(box->wrappedLines({text}, w));
    box->setWordWrapTF(wrap);
    box->setShrinkToFit(true);
    return box;
}

QByteArray bytesOf(const LabelDocument &document)
{
    Result<QByteArray> bytes = documentBytes(document, QStringLiteral("/d/x.qbl"));
    return bytes ? bytes.value() : QByteArray();
}

std::vector<LabelObject *> everyObject(const LabelDocument &document)
{
    std::vector<LabelObject *> objects;
    for (int p = 1; p <= document.pageCount(); ++p) {
        for (int c = 1; c <= document.cellsPerPage(); ++c) {
            if (LabelCell *cell = document.cell(p, c)) {
                for (const auto &object : cell->objects())
                    objects.push_back(object.get());
            }
        }
    }
    return objects;
}

} // namespace

class ShrinkToFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedSizes_data();
    void fittedSizes();
    void sameWidthInWorkAreaAndPdf_data();
    void sameWidthInWorkAreaAndPdf();
    void eachPrintedLabelFitsItsOwnValue();
    void aPrintRunFitsEachRecord();
    void turnedTextFitsAlongItsLength_data();
    void turnedTextFitsAlongItsLength();
    void aShrinkingBoxKeepsItsSize();
    void documentsWithoutTheSettingAreUnchanged_data();
    void documentsWithoutTheSettingAreUnchanged();
    void settingSurvivesSaveAndOpen();
};

void ShrinkToFitTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
    installFontSubstitutions();
    if (!QFontDatabase::hasFamily(kFamily))
        QSKIP("font NanumGothic is not installed");
}

void ShrinkToFitTest::fittedSizes_data()
{
    QTest::addColumn<bool>("textBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");     // the font's own size
    QTest::addColumn<double>("fitAt");   // the size the box is made for
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<double>("smallest"); // 0: the default
    QTest::addColumn<double>("expected"); // -1: only the independent reading
    QTest::addColumn<bool>("fits");

    QTest::newRow("label one line") << false << kLatin << 12 << 8.0 << false << 0.0 << 8.0 << true;
    QTest::newRow("label Korean") << false << kAddress << 10 << 7.0 << false << 0.0 << 7.0 << true;
    QTest::newRow("label half point") << false << kAddress << 10 << 8.5 << false << 0.0 << 8.5 << true;
    QTest::newRow("label already fits") << false << kAddress << 10 << 10.0 << false << 0.0 << -1.0 << true;
    QTest::newRow("label cannot fit at 6") << false << kAddress << 10 << 4.0 << false << 0.0 << 6.0 << false;
    QTest::newRow("label cannot fit at 8") << false << kLatin << 12 << 6.0 << false << 8.0 << 8.0 << false;
    QTest::newRow("label wrapped") << false << kAddress << 14 << 9.0 << true << 0.0 << -1.0 << true;
    QTest::newRow("box one line") << true << kLatin << 11 << 7.0 << false << 0.0 << 7.0 << true;
    QTest::newRow("box Korean wrapped") << true << kAddress << 16 << 10.0 << true << 0.0 << -1.0 << true;
    QTest::newRow("box already fits") << true << kAddress << 9 << 9.0 << false << 0.0 << 9.0 << true;
    QTest::newRow("box cannot fit") << true << kLatin << 10 << 3.0 << false << 0.0 << 6.0 << false;
}

void ShrinkToFitTest::fittedSizes()
{
    QFETCH(bool, textBox);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(double, fitAt);
    QFETCH(bool, wrap);
    QFETCH(double, smallest);
    QFETCH(double, expected);
    QFETCH(bool, fits);

    std::unique_ptr<LabelObject> object;
    FittedText fitted;
    if (textBox) {
        auto box = fittingTextBox(text, points, fitAt, wrap, 150);
        box->setShrinkMinSize(smallest);
        fitted = box->fittedText();
        object = std::move(box);
    } else {
        auto label = fieldLabel(text, points, fitAt, wrap, 150);
        label->setShrinkMinSize(smallest);
        fitted = label->fittedText(text);
        object = std::move(label);
    }
    const double set = TextLayout::pointsOf(TextLayout::pixelSizeOf(fontForObject(*object)));
    if (expected >= 0)
        QCOMPARE(fitted.points, expected);
    QCOMPARE(fitted.fits, fits);
    QCOMPARE(fitted.shrunk, fitted.points < set);
    if (fitAt >= set)
        QVERIFY(!fitted.shrunk);
    QVERIFY(fitted.layout);
    QCOMPARE(TextLayout::pointsOf(TextLayout::pixelSizeOf(fontForObject(*object))), set);

    // The same answer as trying every half point from the top.
    FitRequest request;
    const QRect box = object->bounds();
    if (textBox) {
        request.along = box.width() - 5;
        request.across = box.height() - 1;
        request.spaces = TextLayout::BreakSpaces::Keep;
    } else {
        request.along = box.width() - 3;
        request.across = box.height() - 2;
    }
    request.paragraphs = {text};
    request.wordWrap = wrap;
    request.smallestPoints = smallest > 0 ? smallest : DefaultSmallestPoints;
    QCOMPARE(fitted.points, largestFittingPoints(fontForObject(*object), request));
    if (wrap)
        QVERIFY2(fitted.lines.size() >= 2, qPrintable(fitted.lines.join(u'|')));
    else
        QCOMPARE(fitted.lines, QStringList{text});

    // Off, the text keeps its size whatever the box.
    object->setValue(QStringLiteral("ShrinkToFit"), false);
    const FittedText off = textBox ? static_cast<TZR_TextEdit &>(*object).fittedText()
                                   : static_cast<TZR_GuideLabel &>(*object).fittedText(text);
    QCOMPARE(off.points, set);
    QVERIFY(!off.shrunk);
}

void ShrinkToFitTest::sameWidthInWorkAreaAndPdf_data()
{
    QTest::addColumn<bool>("textBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("label Latin") << false << kLatin << false;
    QTest::newRow("label Korean") << false << kAddress << false;
    QTest::newRow("label wrapped") << false << kAddress << true;
    QTest::newRow("box Korean") << true << kAddress << false;
    QTest::newRow("box wrapped") << true << kLatin << true;
}

void ShrinkToFitTest::sameWidthInWorkAreaAndPdf()
{
    QFETCH(bool, textBox);
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");

    // Made for 8 points, set at 14: the text has to shrink to be inside.
    std::unique_ptr<LabelObject> object;
    double fittedPoints = 0.0;
    if (textBox) {
        auto box = fittingTextBox(text, 14, 8.0, wrap, 140);
        fittedPoints = box->fittedText().points;
        object = std::move(box);
    } else {
        auto label = fieldLabel(text, 14, 8.0, wrap, 140);
        fittedPoints = label->fittedText(text).points;
        object = std::move(label);
    }
    QVERIFY2(fittedPoints < 10.0, qPrintable(QString::number(fittedPoints)));
    const QRect bounds = object->bounds();

    const QRectF screen = inkBox(objectOnScreen(*object, 100), 1.0);
    const QRectF paper = inkBox(objectPrinted(*object, {300}).value(0), 300.0 / 96.0);
    QVERIFY(!screen.isEmpty());
    QVERIFY(!paper.isEmpty());
    // The text is inside its box on both (a pixel for anti-aliased edges).
    const QRectF inside(-1.0, -1.0, bounds.width() + 2.0, bounds.height() + 2.0);
    QVERIFY2(inside.contains(paper), qPrintable(QStringLiteral("paper ink %1 wide in a box of %2")
                                                    .arg(paper.width()).arg(bounds.width())));
    // As wide and starting at the same place: a pixel and a half of the screen's grid.
    const double tolerance = 1.5;
    QVERIFY2(qAbs(screen.width() - paper.width()) <= tolerance,
             qPrintable(QStringLiteral("work area %1, PDF %2").arg(screen.width()).arg(paper.width())));
    QVERIFY2(qAbs(screen.left() - paper.left()) <= tolerance,
             qPrintable(QStringLiteral("work area %1, PDF %2").arg(screen.left()).arg(paper.left())));
    QVERIFY2(qAbs(screen.height() - paper.height()) <= tolerance,
             qPrintable(QStringLiteral("work area %1, PDF %2").arg(screen.height()).arg(paper.height())));
}

void ShrinkToFitTest::eachPrintedLabelFitsItsOwnValue()
{
    // One label of the design, printed with a short and a long record value.
    auto label = fieldLabel(kAddress, 10, 7.0, false);
    const QString shortValue = QStringLiteral("홍길동 귀하");
    QVERIFY(!label->fittedText(shortValue).shrunk);
    QVERIFY(label->fittedText(kAddress).shrunk);
    const auto draw = [&](const QString &value, bool shrink) {
        label->setShrinkToFit(shrink);
        const QRect box = label->bounds();
        constexpr double k = 3.0;
        QImage image(qCeil((box.width() + 2 * kSurfaceMargin) * k),
                     qCeil((box.height() + 2 * kSurfaceMargin) * k), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        FieldLabelPrinter printer;
        printer.draw(painter, *label, value, surfaceCell(box, k), PaintContext{});
        painter.end();
        return image;
    };
    // A value that fits is printed at the label's own size, exactly as without shrinking.
    QCOMPARE(draw(shortValue, true), draw(shortValue, false));
    // The long value shrinks to the label; drawn unshrunk it would be cut at the right.
    const QRectF longInk = inkBox(draw(kAddress, true), 3.0);
    const QRectF shortInk = inkBox(draw(shortValue, true), 3.0);
    QVERIFY(longInk.right() <= label->bounds().width() + 0.5);
    QVERIFY2(longInk.height() < shortInk.height(),
             qPrintable(QStringLiteral("%1 and %2").arg(longInk.height()).arg(shortInk.height())));
    QVERIFY(draw(kAddress, false) != draw(kAddress, true));
}

void ShrinkToFitTest::aPrintRunFitsEachRecord()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    // A field label of the design bound to NAME, printed for records of growing length by the
    // print run the dialog and the command line use.
    LabelDocument document;
    TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(sampleSheetRecord(), QString(), true);
    QVERIFY(document.newDocument(sheet));
    auto label = std::make_unique<TZR_GuideLabel>();
    label->setFontName(kFamily);
    label->setFontSize(12);
    label->setFieldName(QStringLiteral("NAME"));
    label->setBounds(QRect(10, 10, 150, 30));
    label->setShrinkToFit(true);
    document.currentCellPanel()->addObject(std::move(label));
    const QString letters = QStringLiteral("가나다라마바사아자차카타파하");
    const int lengths[] = {1, 3, 6, 9, 12};
    DataTable table;
    table.fields << DataField{QStringLiteral("NAME"), FieldType::Text, 40};
    for (int i = 0; i < 5; ++i)
        table.rows << QVariantList{QStringLiteral("REC%1 %2").arg(i + 1).arg(letters.left(lengths[i]))};
    PrintDataLists lists;
    lists.label = PrintDataList(table, false);
    PrintDialogSettings options;
    PrintComposer composer(document);
    QVERIFY(setUpPrintRun(composer, document, lists, options, QString()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    {
        PdfSheetSink sink(pdf);
        const Result<PrintSummary> summary = runPrintJob(composer, sink);
        QVERIFY2(summary.ok(), qPrintable(summary.error().message));
    }

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    struct Word {
        double xMin, yMin, xMax, yMax;
        QString text;
    };
    QList<Word> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5)};
    }
    const TZR_LabelSize &used = document.labelSize();
    QCOMPARE(used.measureUnit() == muMillimeters, false); // lengths in inches: 72 points each
    const auto &printedLabel
        = static_cast<const TZR_GuideLabel &>(*document.currentCellPanel()->object(0));
    double firstRatio = 0.0;
    int shrunk = 0;
    for (int i = 0; i < 5; ++i) {
        const QString tag = QStringLiteral("REC%1").arg(i + 1);
        const auto at = std::find_if(words.cbegin(), words.cend(),
                                     [&](const Word &w) { return w.text == tag; });
        QVERIFY2(at != words.cend() && at + 1 != words.cend(), qPrintable(tag));
        const Word &rest = *(at + 1);
        QCOMPARE(rest.text, letters.left(lengths[i]));
        // The label's right edge in the cell: Left + Width object pixels of 3/4 point.
        const int column = i % used.columns();
        const double cellLeft = 72.0 * (used.leftMargin() + column * (used.width() + used.horizSpace()));
        const double right = cellLeft + (10 + 150) * 0.75;
        QVERIFY2(rest.xMax <= right + 0.5,
                 qPrintable(QStringLiteral("%1 ends at %2 pt, the label at %3 pt")
                                .arg(tag).arg(rest.xMax).arg(right)));
        // Each printed at its own fitted size: the words' heights go with the sizes.
        const FittedText fit = printedLabel.fittedText(table.rows[i][0].toString());
        const double height = at->yMax - at->yMin;
        if (i == 0)
            firstRatio = height / fit.points;
        QVERIFY2(qAbs(height / fit.points - firstRatio) <= 0.03 * firstRatio,
                 qPrintable(QStringLiteral("%1: %2 pt high at %3 pt").arg(tag).arg(height).arg(fit.points)));
        shrunk += fit.shrunk ? 1 : 0;
    }
    // The two longest values shrink, the short ones keep the label's size.
    QCOMPARE(shrunk, 2);
}

void ShrinkToFitTest::turnedTextFitsAlongItsLength_data()
{
    QTest::addColumn<bool>("textBox");
    QTest::addColumn<int>("angle");
    for (int angle : {90, 180, 270}) {
        QTest::addRow("label %d", angle) << false << angle;
        QTest::addRow("box %d", angle) << true << angle;
    }
}

void ShrinkToFitTest::turnedTextFitsAlongItsLength()
{
    QFETCH(bool, textBox);
    QFETCH(int, angle);
    // The same object turned: the room along its lines is its height at 90 and 270 degrees.
    std::unique_ptr<LabelObject> object;
    double upright = 0.0;
    if (textBox) {
        auto box = fittingTextBox(kAddress, 12, 7.0, false);
        upright = box->fittedText().points;
        box->setAngle(angle);
        object = std::move(box);
    } else {
        auto label = fieldLabel(kAddress, 12, 7.0, false);
        upright = label->fittedText(kAddress).points;
        label->setEscapement(angle);
        object = std::move(label);
    }
    QCOMPARE(upright, 7.0);
    if (angle != 180) {
        const QRect b = object->bounds();
        object->setBounds(QRect(b.topLeft(), b.size().transposed()));
    }
    const double turned = textBox ? static_cast<TZR_TextEdit &>(*object).fittedText().points
                                  : static_cast<TZR_GuideLabel &>(*object).fittedText(kAddress).points;
    QCOMPARE(turned, upright);
    // Drawn, the whole text is inside the box (a pixel for anti-aliased edges).
    const QRect bounds = object->bounds();
    const double scale = 3.0;
    const QImage image = objectOnScreen(*object, 300, false);
    const QRectF ink = inkBox(image, scale);
    QVERIFY(!ink.isEmpty());
    const double length = (angle == 180) ? ink.width() : ink.height();
    const double room = (angle == 180) ? bounds.width() : bounds.height();
    QVERIFY2(length <= room + 1.0 && length > 0.8 * room,
             qPrintable(QStringLiteral("ink %1 along a box of %2").arg(length).arg(room)));
}

void ShrinkToFitTest::aShrinkingBoxKeepsItsSize()
{
    // With AutoSize on a box takes the size of its text; shrinking, it keeps the box it has.
    TZR_TextEdit box;
    box.setFontName(kFamily);
    box.setFontSize(12);
    box.setBounds(QRect(0, 0, 80, 30));
    box.setShrinkToFit(true);
    box.setAutoSize(true);
    box.setWwfMemo({kAddress});
    box.setWwtMemo({kAddress});
    QCOMPARE(box.bounds(), QRect(0, 0, 80, 30));
    QVERIFY(box.fittedText().shrunk);
    // Off again, AutoSize gives it the size of the text at 12 points.
    box.setShrinkToFit(false);
    QVERIFY(box.bounds().width() > 80);
    QCOMPARE(box.bounds().size(), *box.autoSizeExtent());
}

void ShrinkToFitTest::documentsWithoutTheSettingAreUnchanged_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("sample document")
        << TestPaths::sourceDir() + QStringLiteral("/resources/sample/sample.json");
    QTest::newRow("two pages") << TestPaths::dataDir() + QStringLiteral("/documents/two_pages.json");
}

void ShrinkToFitTest::documentsWithoutTheSettingAreUnchanged()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    LabelDocument document;
    WriteOptions options;
    QVERIFY(documentFromJson(document, QJsonDocument::fromJson(file.readAll()).object(), &options));
    const auto bytes = [&](const LabelDocument &d, const WriteOptions &o) {
        Result<QByteArray> b = documentBytes(d, QStringLiteral("/d/x.qbl"), o);
        return b ? b.value() : QByteArray();
    };
    const QByteArray before = bytes(document, options);
    QVERIFY(!before.isEmpty());
    QVERIFY(!before.contains("Shrink"));

    // Read back, nothing shrinks.
    LabelDocument read;
    QVERIFY(readDocumentBytes(read, before, QStringLiteral("/d/x.qbl")));
    for (const LabelObject *object : everyObject(read))
        QVERIFY(!shrinksToFit(*object));

    // Turned on with a smallest size, then back: the same bytes as a document that never
    // used it.
    const std::vector<LabelObject *> objects = everyObject(document);
    QVERIFY(FormatCommands::setShrinkToFit(objects, true) > 0);
    QVERIFY(FormatCommands::setSmallestPoints(objects, 8) > 0);
    const QByteArray used = bytes(document, options);
    QVERIFY(used.contains("ShrinkToFit"));
    QVERIFY(used.contains("ShrinkMinSize"));
    QVERIFY(FormatCommands::setShrinkToFit(objects, false) > 0);
    QVERIFY(FormatCommands::setSmallestPoints(objects, 6) > 0);
    QCOMPARE(bytes(document, options), before);
}

void ShrinkToFitTest::settingSurvivesSaveAndOpen()
{
    LabelDocument document;
    TZR_LabelSize sheet;
    sheet.setRows(2);
    sheet.setColumns(2);
    sheet.setWidth(2.5);
    sheet.setHeight(1.5);
    sheet.setPageWidth(8.27);
    sheet.setPageHeight(11.69);
    QVERIFY(document.newDocument(sheet));
    LabelCell *cell = document.cell(1, 1);
    QVERIFY(cell);
    auto box = fittingTextBox(kAddress, 12, 8.0, false);
    box->setShrinkMinSize(7.5);
    // As in-place typing leaves a box: AutoSize on, which a shrinking box does not follow.
    box->setAutoSize(true);
    const QRect boxBounds = box->bounds();
    auto label = fieldLabel(kLatin, 12, 8.0, false);
    label->setAutoSize(true);
    const QRect labelBounds = label->bounds();
    auto plain = fieldLabel(kLatin, 12, 8.0, false);
    plain->setShrinkToFit(false);
    cell->addObject(std::move(box));
    cell->addObject(std::move(label));
    cell->addObject(std::move(plain));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shrink.qbl"));
    QVERIFY(writeDocument(document, path));
    LabelDocument back;
    QVERIFY(readDocument(back, path));
    const LabelCell *read = back.cell(1, 1);
    QVERIFY(read);
    QCOMPARE(int(read->objects().size()), 3);
    const auto &readBox = static_cast<const TZR_TextEdit &>(*read->objects()[0]);
    const auto &readLabel = static_cast<const TZR_GuideLabel &>(*read->objects()[1]);
    const auto &readPlain = static_cast<const TZR_GuideLabel &>(*read->objects()[2]);
    QCOMPARE(readBox.bounds(), boxBounds);
    QCOMPARE(readLabel.bounds(), labelBounds);
    QVERIFY(readBox.shrinkToFit());
    QCOMPARE(readBox.shrinkMinSize(), 7.5);
    QCOMPARE(smallestPoints(readBox), 7.5);
    QVERIFY(readLabel.shrinkToFit());
    QCOMPARE(readLabel.shrinkMinSize(), 0.0);
    QCOMPARE(smallestPoints(readLabel), DefaultSmallestPoints);
    QVERIFY(!readPlain.shrinkToFit());
    // And drawn as before saving.
    QCOMPARE(readLabel.fittedText(kLatin).points, 8.0);
    QCOMPARE(objectOnScreen(readBox, 100),
             objectOnScreen(*document.cell(1, 1)->objects()[0], 100));

    // Through the command line's JSON as well.
    Result<ReadReport> report = readDocumentBytes(back, bytesOf(document), QStringLiteral("/d/x.qbl"));
    QVERIFY(report);
    LabelDocument built;
    WriteOptions options;
    QVERIFY(documentFromJson(built, QJsonDocument::fromJson(documentToJson(back, report.value())).object(),
                             &options));
    QCOMPARE(bytesOf(built), bytesOf(document));
}

QTEST_MAIN(ShrinkToFitTest)
#include "tst_shrink_to_fit.moc"
