// Hostile files: documents of a few hundred bytes whose sizes and counts would take gigabytes
// or minutes to draw, JPEG pictures with thousands of scans, inputs that are FIFOs or devices,
// and outputs onto FIFOs, devices and directories.
#include "OutputTarget.h"
#include "RegularFile.h"
#include "datalists/DataListFile.h"
#include "document/CellRenderer.h"
#include "document/DocumentFile.h"
#include "editing/DocumentJson.h"
#include "document/ObjectJson.h"
#include "document/ObjectList.h"
#include "document/PropertyStreamReader.h"
#include "document/PropertyStreamWriter.h"
#include "imaging/DecodedPicture.h"
#include "imaging/JpegScans.h"
#include "objects/ImageProperties.h"
#include "objects/ObjectClasses.h"
#include "objects/WordArtMask.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_WordArt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Work-label JSON shared by every built document: one column and one row of labels on a fixed
// page, so test rows differ only in the object they add.
const char *kWorkLabel = R"({"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "T-1", "LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
   "LabelSize.Columns": 1, "LabelSize.Rows": 1, "LabelSize.PageWidth": 8.27,
   "LabelSize.PageHeight": 11.69, "LabelSize.Color": "clWhite"}})";

// A one-cell document holding a text box and the object of `code` with `props` (JSON).
QJsonObject documentJson(int code, const QByteArray &props)
{
    // The text box always comes first and the object under test second, so errors about the tested
    // object point at objects[1] of the first cell of the first page. `props` is pasted in raw and
    // must itself be a JSON object.
    const QByteArray text = R"({"zoom": 100, "workLabel": )" + QByteArray(kWorkLabel)
        + R"(, "pages": [{"cells": [{"objects": [
            {"code": 27, "props": {"Left": 2, "Top": 2, "Width": 40, "Height": 20}},
            {"code": )" + QByteArray::number(code) + R"(, "props": )" + props + "}]}]}]}";
    // Any parse error ends the whole run through qFatal, so a typo in a data row cannot pass as an
    // empty, harmless object.
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return json.object();
}

// The same document written as a file the way another program could write it: the object's
// values are set one by one, past the checks a reader makes.
QString writeHostileDocument(const QString &folder, int code, const QByteArray &props)
{
    LabelDocument document;
    WriteOptions options;
    // Merge tables are not copied, the same option the JSON build in oversizedObjects uses.
    options.copyMergeTables = false;
    // The document is first built with empty props, which passes every check; the hostile values
    // are put on only afterwards.
    const QJsonObject sane = documentJson(code, "{}");
    if (!documentFromJson(document, sane, &options))
        qFatal("the sane document does not build");
    LabelObject *object = document.cell(1, 1)->object(1);
    // Problems reported on reading quote this name, and oversizedObjects looks for it in quotes.
    object->setComponentName(u"Hostile1"_s);
    // The values are set on the object already built, past the checks a reader makes, so the
    // written file holds exactly the values of the data row.
    if (Status s = propertiesFromJson(*object, QJsonDocument::fromJson(props).object()); !s)
        qFatal("%s", qPrintable(s.error().message));
    const QString path = folder + u"/hostile.qbl"_s;
    if (Status s = writeDocument(document, path, options); !s)
        qFatal("%s", qPrintable(s.error().message));
    return path;
}

// A 32 x 32 solid red picture from Qt's JPEG writer. It is the ordinary case and also the raw
// material for the hostile ones, and jpegScanCount expects it to hold one scan.
QByteArray baselineJpeg()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The baseline JPEG with its scan (the start-of-scan segment and its coded data) repeated:
// every copy is a scan the decoder goes through.
QByteArray repeatedScans(int extra)
{
    const QByteArray jpeg = baselineJpeg();
    // The first FF DA is JPEG's start-of-scan marker, which opens the picture's one scan.
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    // FF D9 is JPEG's end-of-image marker, searched from the end of the data.
    const qsizetype eoi = jpeg.lastIndexOf("\xFF\xD9");
    // `scan` runs from the marker through the coded data, up to but not including end-of-image.
    const QByteArray scan = jpeg.mid(sos, eoi - sos);
    // The copies go between the original scan and end-of-image, so repeatedScans(50) holds 51
    // scans.
    return jpeg.left(eoi) + scan.repeated(extra) + jpeg.mid(eoi);
}

// The baseline JPEG with an application segment full of start-of-scan marker bytes.
QByteArray markersInsideSegment()
{
    const QByteArray jpeg = baselineJpeg();
    // 300 pairs give 600 bytes of FF DA, which a plain byte search would count as 300 scans.
    const QByteArray payload = QByteArray("\xFF\xDA", 2).repeated(300);
    // A JPEG segment length counts its own two length bytes: 600 + 2 = 602.
    const int length = int(payload.size()) + 2;
    QByteArray app("\xFF\xE1", 2);
    // The length is stored big-endian: 602 >> 8 = 2, then 602 & 0xFF = 90.
    app.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    // The segment goes right after the two-byte start-of-image marker, ahead of every original
    // segment. A counter that steps over segments by their length skips it and still finds 1 scan.
    return jpeg.left(2) + app + jpeg.mid(2);
}

bool isCharDevice(const QString &path)
{
    struct stat st {};
    // stat follows symbolic links, so the reported type is that of the final target.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool isFifo(const QString &path)
{
    struct stat st {};
    // lstat does not follow links, so a FIFO replaced under the same name by a link or a regular
    // file fails this check.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

// Each test slot checks one reader or writer against hostile input; each _data slot supplies the
// rows its slot runs with.
class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before any slot reads or builds objects.
        registerObjectClasses();
    }

    void oversizedObjects_data();
    void oversizedObjects();
    void oversizedObjectInClipboardFile();
    void largestEditorValuesStillRead_data();
    void largestEditorValuesStillRead();
    void wordArtPartMatchesWhole_data();
    void wordArtPartMatchesWhole();
    void jpegScanCount_data();
    void jpegScanCount();
    void jpegScanBombRefused_data();
    void jpegScanBombRefused();
    void inputsThatAreNotRegularFiles_data();
    void inputsThatAreNotRegularFiles();
    void outputNeverReplacesDevicesOrFifos();
    void outputRefusesDirectories();
    void outputReplacesRegularFilesWhole();
};

void HostileFilesTest::oversizedObjects_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("props");
    QTest::addColumn<QString>("message");
    const QByteArray box = R"("Left": 5, "Top": 5, "Width": 100, "Height": 50)";
    // 65535 x 65535 is over four billion cells in a 100 x 50 box.
    QTest::newRow("table 65535 x 65535") << 33
        << "{" + box + R"(, "Rows": 65535, "Columns": 65535})" << u"65535 rows x 65535 columns"_s;
    // INT_MAX keeps only its low 16 bits, 0xFFFF = 65535, wrapped the same way as the row below.
    QTest::newRow("table 2147483647") << 33
        << "{" + box + R"(, "Rows": 2147483647, "Columns": 2147483647})" << u"65535 rows"_s;
    // A negative count is stored as the 16-bit value it wraps to.
    QTest::newRow("table -5") << 33 << "{" + box + R"(, "Rows": -5, "Columns": -5})"
                              << u"65531 rows x 65531 columns"_s;
    // The box is large enough, but 3000 x 3000 = 9,000,000 cells is over the cell limit quoted in
    // the message.
    QTest::newRow("table 3000 x 3000 in a large box") << 33
        << QByteArray(R"({"Width": 5000, "Height": 5000, "Rows": 3000, "Columns": 3000})")
        << u"at most 10000 cells"_s;
    // A single cell, but its ColumnsCnt entry is INT_MAX wide; the message names the item by its
    // index.
    QTest::newRow("table item of INT_MAX") << 33
        << "{" + box + R"(, "Rows": 1, "Columns": 1, "ColumnsCnt": [{"Left": 1, "Width": 2147483647}]})"
        << u"ColumnsCnt[0].Width = 2147483647"_s;
    QTest::newRow("word art 10000 characters") << 30
        << "{" + box + R"(, "Caption": ")" + QByteArray("W").repeated(10000) + "\"}"
        << u"caption of 10000 characters"_s;
    QTest::newRow("word art 60000 pixels") << 30
        << QByteArray(R"({"Width": 60000, "Height": 60000, "Caption": "WordArt"})")
        << u"size 60000 x 60000"_s;
    QTest::newRow("word art INT_MAX") << 30
        << QByteArray(R"({"Width": 2147483647, "Height": 2147483647})") << u"size 2147483647"_s;
    // Only the position is extreme here, INT_MAX and INT_MIN, with an ordinary size.
    QTest::newRow("text box far away") << 27
        << QByteArray(R"({"Left": 2147483647, "Top": -2147483648, "Width": 10, "Height": 10})")
        << u"position 2147483647"_s;
    QTest::newRow("text box font of INT_MAX") << 27
        << QByteArray(R"({"Width": 100, "Height": 20, "Font.Height": -2147483647})")
        << u"font height of -2147483647"_s;
    // A negative size is refused just like a huge one.
    QTest::newRow("gradient negative size") << 23
        << QByteArray(R"({"Width": -100, "Height": 10})") << u"size -100 x 10"_s;
}

// The file is read as render, preview, print and the editor read it: the object is refused by
// name, the rest of the document stays, and the cell draws at once.
void HostileFilesTest::oversizedObjects()
{
    QFETCH(int, code);
    QFETCH(QByteArray, props);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = writeHostileDocument(dir.path(), code, props);
    // The file stays under 20000 bytes, so any cost on reading comes from the values and not from
    // the file's size.
    QVERIFY2(QFileInfo(path).size() < 20000, "the hostile document is small");

    LabelDocument document;
    Result<ReadReport> read = readDocument(document, path);
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    // Exactly one problem: only the hostile object is dropped, and nothing else is reported.
    QCOMPARE(read.value().problems.size(), 1);
    const QString problem = read.value().problems.first().message;
    QVERIFY2(problem.contains(message) && problem.contains(u"\"Hostile1\""_s), qPrintable(problem));
    // One object is left, the text box; the refused object is removed, not kept in some clipped
    // form.
    QCOMPARE(document.cell(1, 1)->objects().size(), size_t(1)); // the text box stays
    // Drawing must return an image, with only the text box left to draw.
    const QImage cell = renderCellImage(document, 1, 1, PaintContext{}, false);
    QVERIFY(!cell.isNull());

    // The same values given as JSON to build a document are refused too, naming the object.
    LabelDocument built;
    WriteOptions options;
    options.copyMergeTables = false;
    // Unlike reading the file, building from the same JSON fails as a whole instead of dropping
    // the object.
    const Status s = documentFromJson(built, documentJson(code, props), &options);
    QVERIFY(!s);
    QVERIFY2(s.error().message.contains(message), qPrintable(s.error().message));
    // `where` is the JSON path of the object, at index 1 because the text box is objects[0].
    QCOMPARE(s.error().where, u"pages[0].cells[0].objects[1]"_s);
}

// Clipboard files and undo snapshots are object lists read by the same rules.
void HostileFilesTest::oversizedObjectInClipboardFile()
{
    TZR_ShapeTable table;
    table.setComponentName(u"ZR_ShapeTable3"_s);
    table.setBounds(QRect(0, 0, 100, 50));
    // The 65535 rows are quoted in the message together with the 3 columns.
    table.setValue(u"Rows"_s, 65535);
    table.setValue(u"Columns"_s, 3);
    QByteArray bytes;
    {
        // The writer lives in its own block, which ends before the reader takes the bytes.
        PropertyStreamWriter writer(&bytes);
        QVERIFY(writeObjectList(writer, std::vector<const LabelObject *>{&table}));
    }
    PropertyStreamReader reader(bytes);
    std::vector<std::unique_ptr<LabelObject>> objects;
    // Unlike a document read, one refused object makes the whole list read fail.
    const Status read = readObjectList(reader, objects);
    QVERIFY(!read);
    QVERIFY2(read.error().message.contains(u"TZR_ShapeTable \"ZR_ShapeTable3\": 65535 rows x 3 columns"_s),
             qPrintable(read.error().message));
    // No object is handed back, not even the ones read before the refusal.
    QVERIFY(objects.empty());
}

void HostileFilesTest::largestEditorValuesStillRead_data()
{
    // Values as large as the editor itself can set: 99 x 99 = 9801 and 400 x 20 = 8000 cells both
    // stay under the 10000-cell limit.
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("props");
    // The table dialog allows 99 x 99 whatever the table's size.
    QTest::newRow("table 99 x 99 in 20 x 20") << 33
        << QByteArray(R"({"Width": 20, "Height": 20, "Rows": 99, "Columns": 99})");
    QTest::newRow("table 400 x 20 in a long box") << 33
        << QByteArray(R"({"Width": 800, "Height": 40, "Rows": 20, "Columns": 400})");
    // 1000 Hangul syllables take 3000 bytes in UTF-8 but count as 1000 characters, well under the
    // 10000 that is refused.
    QTest::newRow("word art 1000 characters") << 30
        << "{" + QByteArray(R"("Width": 300, "Height": 40, "Caption": ")")
               + QByteArray("가").repeated(1000) + "\"}";
    // A negative Left and a zero height are edge values that must not be taken as hostile.
    QTest::newRow("object at the limits") << 27
        << QByteArray(R"({"Left": -10000, "Top": 10000, "Width": 10000, "Height": 0})");
}

void HostileFilesTest::largestEditorValuesStillRead()
{
    QFETCH(int, code);
    QFETCH(QByteArray, props);
    QTemporaryDir dir;
    LabelDocument document;
    const Result<ReadReport> read = readDocument(document, writeHostileDocument(dir.path(), code, props));
    QVERIFY2(read.ok(), qPrintable(read.error().message));
    // complete() holds only when no problem was reported; if one was, the first is printed.
    QVERIFY2(read.value().complete(), qPrintable(read.value().problems.value(0).message));
    // Both the text box and the tested object are kept.
    QCOMPARE(document.cell(1, 1)->objects().size(), size_t(2));
}

void HostileFilesTest::wordArtPartMatchesWhole_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QRect>("part");
    // Four parts for each of the four turns: 16 rows.
    for (int angle : {0, 90, 180, 270}) {
        const QByteArray name = QByteArray::number(angle);
        QTest::newRow(name + " middle") << angle << QRect(150, 30, 100, 50);
        QTest::newRow(name + " top left corner") << angle << QRect(0, 0, 37, 23);
        // This part ends at 400 x 120, exactly the edge of the word art.
        QTest::newRow(name + " bottom right corner") << angle << QRect(330, 90, 70, 30);
        QTest::newRow(name + " whole") << angle << QRect(0, 0, 400, 120);
    }
}

// Painting builds only the part of a word art its cell shows; that part must be exactly the
// same pixels as in the whole picture, at every turn.
void HostileFilesTest::wordArtPartMatchesWhole()
{
    QFETCH(int, angle);
    QFETCH(QRect, part);
    TZR_WordArt art;
    art.setBounds(QRect(0, 0, 400, 120));
    art.setCaption(u"Word art 가나다 ABCDEFGHIJKLMNOP 0123456789"_s);
    art.setValue(u"Angle"_s, angle);
    art.setValue(u"Font.Name"_s, u"DejaVu Sans"_s);
    const QImage whole = wordart::render(art, 96, 96);
    QCOMPARE(whole.size(), QSize(400, 120));
    const QImage piece = wordart::render(art, 96, 96, part);
    QCOMPARE(piece.size(), part.size());
    // The part must equal, pixel for pixel, the same rectangle cut from the whole picture.
    QCOMPARE(piece, whole.copy(part));
    // Counting visible pixels makes two blank images fail, since they would trivially match each
    // other.
    int glyphPixels = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            glyphPixels += qAlpha(whole.pixel(x, y)) != 0;
    QVERIFY(glyphPixels > 1000);
}

void HostileFilesTest::jpegScanCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("scans");
    QTest::newRow("baseline") << baselineJpeg() << 1;
    // 50 extra copies plus the original scan.
    QTest::newRow("51 scans") << repeatedScans(50) << 51;
    // Marker bytes inside a segment's payload must not count: 300 FF DA pairs, still 1 scan.
    QTest::newRow("marker bytes inside a segment") << markersInsideSegment() << 1;
    // Without the JPEG start the data is not walked, and the marker bytes after the GIF header
    // count for nothing.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\xFF\xDA\xFF\xDA") << 0;
    // The data stops six bytes after the first scan marker: the marker, its length and two bytes
    // of the header. The scan that was started still counts.
    QTest::newRow("cut off after the scan header") << baselineJpeg().left(baselineJpeg().indexOf("\xFF\xDA") + 6) << 1;
}

void HostileFilesTest::jpegScanCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, scans);
    QCOMPARE(quill::jpegScanCount(bytes), scans);
}

void HostileFilesTest::jpegScanBombRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("extension");
    // 2001 scans, far past the 100 quoted in the message.
    QTest::newRow("jpg") << repeatedScans(2000) << u"jpg"_s;
    // Under another name the picture must not reach a decoder by its content either.
    QTest::newRow("named png") << repeatedScans(2000) << u"png"_s;
}

// Chosen as a picture and held in a document: refused before any decoder runs, at once.
void HostileFilesTest::jpegScanBombRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, extension);
    // The bomb stays under two megabytes; the danger is the scan count, not the size.
    QVERIFY(bytes.size() < 2'000'000);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bomb."_s + extension);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The file is refused by its content, whatever its extension.
    const Result<QImage> chosen = readPictureFile(path);
    QVERIFY(!chosen);
    QVERIFY2(chosen.error().message.contains(u"more than 100 scans"_s), qPrintable(chosen.error().message));
    // decodePictureFile, which takes bytes and an extension, is checked only in the jpg case.
    if (extension == u"jpg") {
        const Result<DecodedPicture> held = decodePictureFile(bytes, extension);
        QVERIFY(!held);
        QVERIFY(held.error().message.contains(u"scans"_s));
    }
    // An ordinary picture still decodes.
    QVERIFY(decodePictureFile(baselineJpeg(), u"jpg"_s).ok());
}

void HostileFilesTest::inputsThatAreNotRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reader");
    // 3 kinds times 4 readers give 12 rows.
    for (const QString &kind : {u"fifo"_s, u"zero"_s, u"directory"_s})
        for (const QString &reader : {u"document"_s, u"data list"_s, u"data tables"_s, u"picture"_s})
            QTest::newRow(qPrintable(kind + u' ' + reader)) << kind << reader;
}

// A FIFO without a writer would block the open for ever and /dev/zero never ends: each reader
// refuses them (and directories) by what they are, at once.
void HostileFilesTest::inputsThatAreNotRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reader);
    QTemporaryDir dir;
    // The extension is one the reader accepts, so a refusal can come only from what the path is.
    const QString extension = reader == u"document" ? u"qbl"_s
        : reader == u"picture"                       ? u"jpg"_s
                                                     : u"csv"_s;
    const QString path = dir.filePath(u"input."_s + extension);
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else
        QVERIFY(QDir(dir.path()).mkdir(u"input."_s + extension));

    QString message;
    if (reader == u"document") {
        LabelDocument document;
        const Result<ReadReport> r = readDocument(document, path);
        QVERIFY(!r);
        message = r.error().message;
    } else if (reader == u"data list") {
        const Result<DataTable> r = readDataList(path);
        QVERIFY(!r);
        message = r.error().message;
    } else if (reader == u"data tables") {
        const Result<QStringList> r = dataListTables(path);
        QVERIFY(!r);
        message = r.error().message;
    } else {
        const Result<QImage> r = readPictureFile(path);
        QVERIFY(!r);
        message = r.error().message;
    }
    // Each message must give both the general refusal and the particular kind.
    const QString expected = kind == u"fifo" ? u"it is a FIFO"_s
        : kind == u"zero"                    ? u"it is a character device"_s
                                             : u"it is a directory"_s;
    QVERIFY2(message.contains(u"is not a regular file"_s) && message.contains(expected),
             qPrintable(message));
}

void HostileFilesTest::outputNeverReplacesDevicesOrFifos()
{
    // A 20-byte line times 5000 is 100,000 bytes.
    const QByteArray bytes = QByteArray("%PDF-1.4 test bytes\n").repeated(5000); // beyond a pipe's buffer
    // Writing to /dev/null must succeed and leave it a character device, with no regular file put
    // in its place.
    QVERIFY(writeOutput(u"/dev/null"_s, bytes));
    QVERIFY(isCharDevice(u"/dev/null"_s));

    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"out.pdf"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // The FIFO is read on another thread: without a reader, writeOutput would block on the open
    // and again on a full pipe. readAll returns once the writing end is closed.
    std::thread readerThread([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    const Status written = writeOutput(fifo, bytes);
    // The thread is joined before any check. `received` is then complete, and no failing QVERIFY
    // can return while the thread is still joinable, which would call std::terminate.
    readerThread.join();
    QVERIFY2(written, qPrintable(written.error().message));
    QCOMPARE(received.size(), bytes.size());
    QCOMPARE(received, bytes);
    // The FIFO is still a FIFO after the write; it was written through, not replaced.
    QVERIFY(isFifo(fifo));
    // "-" names standard output, not a file of that name.
    QCOMPARE(outputKind(u"-"_s).value(), OutputKind::StandardOutput);
}

void HostileFilesTest::outputRefusesDirectories()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"out.png"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"out.png"_s));
    const Status s = writeOutput(target, "bytes");
    QVERIFY(!s);
    QVERIFY2(s.error().message.contains(u"it is a directory"_s), qPrintable(s.error().message));
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(QDir(target).isEmpty());
    // Nothing else is left beside the directory, not even a leftover temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{u"out.png"_s});
}

void HostileFilesTest::outputReplacesRegularFilesWhole()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"out.png"_s);
    QVERIFY(writeOutput(target, "first, longer content"));
    // The second, shorter content must replace the first whole, with no tail left of the longer
    // one.
    QVERIFY(writeOutput(target, "second"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));
    // A target that was dropped before commit leaves the file as it was.
    {
        // The target is opened and written, then destroyed without a commit.
        OutputTarget dropped(target);
        QVERIFY(dropped.open());
        dropped.device()->write("half");
        // Even flushed bytes must not reach the file unless they are committed.
        QVERIFY(dropped.flush());
    }
    // The file is reopened so that the second read starts again from the beginning of what is on
    // disk.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"
