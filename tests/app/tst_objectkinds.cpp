// Every kind of object in the real main window, against the table that describes the kinds:
// its tool places it with the kind's size (asking its dialog first when the kind says so), its
// pop-up menu is the one the table names, a double click opens its dialog exactly when it has
// one; and a picture placed by its tool is the picture the picture dialog would store.
#include "EditorWindowFixture.h"

#include "document/DocumentRecords.h"
#include "document/LabelCell.h"
#include "document/ObjectKinds.h"
#include "editing/ObjectPlacement.h"
#include "editor/EditingController.h"
#include "editor/ContextMenuKinds.h"
#include "editor/EditorActions.h"
#include "editor/TextInPlaceEditor.h"
#include "imaging/DecodedPicture.h"
#include "imaging/PictureData.h"
#include "objects/ImageProperties.h"
#include "objects/ImageSizing.h"
#include "objects/ObjectClasses.h"
#include "objects/ZR_DBImage.h"

#include <QAction>
#include <QImage>
#include <QImageWriter>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include "TestPaths.h"

using namespace quill;
using quilltest::sendMouse;

namespace {

QImage shownPicture(const QByteArray &payload)
{
    Result<DecodedPicture> decoded = decodePicture(payload);
    return decoded ? decoded.value().toImage24() : QImage();
}

QString graphicClass(const QByteArray &payload)
{
    Result<PictureData> split = splitPictureData(payload);
    return split ? split.value().className : QString();
}

} // namespace

class ObjectKindsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { mFixture.reset(); }
    void everyToolPlacesItsKind_data();
    void everyToolPlacesItsKind();
    void placedPictureIsTheDialogsPicture_data();
    void placedPictureIsTheDialogsPicture();

private:
    QString redPicture(const char *format, QSize size = QSize(40, 30));

    quilltest::EditorWindowFixture mFixture;
};

void ObjectKindsTest::initTestCase()
{
    registerDocumentClasses();
    registerObjectClasses();
}

QString ObjectKindsTest::redPicture(const char *format, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    for (int x = 0; x < size.width(); ++x) // something to tell the halves apart
        picture.setPixelColor(x, x * size.height() / size.width(), Qt::blue);
    const QString path = mFixture.dir.filePath(QStringLiteral("red.") + QLatin1String(format));
    return picture.save(path, format) ? path : QString();
}

void ObjectKindsTest::everyToolPlacesItsKind_data()
{
    QTest::addColumn<EditorCommand>("tool");
    for (const CommandSpec &spec : commandTable()) {
        if (spec.group == CommandGroup::Tool && spec.data != 0)
            QTest::newRow(spec.name) << spec.id;
    }
}

void ObjectKindsTest::everyToolPlacesItsKind()
{
    QFETCH(EditorCommand, tool);
    const CommandSpec &spec = commandSpec(tool);
    const auto code = objectTypeCodeFromValue(spec.data);
    QVERIFY(code);
    const ObjectKind &kind = objectKind(*code);
    QVERIFY(kind.tool != ToolShape::None);
    if (*code == ObjectTypeCode::DBImage) {
        mFixture.pictureAnswer = redPicture("png");
        QVERIFY(!mFixture.pictureAnswer.isEmpty());
    }

    auto w = mFixture.window();
    QVERIFY(w);
    if (spec.shape < 0) // the shape tools carry the captions of their figures
        QCOMPARE(w->actions().action(tool)->text(), QString::fromUtf8(kind.caption));
    LabelCell *cell = w->document().currentCellPanel();
    QWidget *viewport = w->workSpace()->viewport();
    w->actions().action(tool)->trigger();
    if (kind.tool == ToolShape::Drag) {
        // A click without a drag: the kind's own size at the press.
        const QPoint p = mFixture.at(*w, {40, 30});
        sendMouse(viewport, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(cell->objectCount(), 1);
    LabelObject *placed = cell->object(0);
    QCOMPARE(placed->typeCode(), *code);
    QCOMPARE(mFixture.dialogs, kind.dialogOnCreation ? 1 : 0);
    const QSize cellSize = cell->bounds().size();
    QSize size = ObjectPlacement::defaultSize(*code, spec.shape < 0 ? 6 : spec.shape);
    if (kind.spot.halfCell) { // the picture: half the cell, in the picture's proportions
        size = imagesizing::placedSize(
            ObjectPlacement::immediateRect(*code, cellSize, [](int lo, int) { return lo; }).size(),
            QSize(40, 30));
    }
    // Objects that size themselves to their contents (the serial number, the postal code
    // barcode) are made at the size and then fit.
    if (*code != ObjectTypeCode::SerialNumber && *code != ObjectTypeCode::ZipBarcode)
        QCOMPARE(placed->bounds().size(), size);
    if (kind.editedInPlace) {
        QVERIFY(w->editing().textEditor().isEditing());
        w->editing().endTextEditing();
    }

    // The pop-up menu the table names.
    placed = cell->object(0);
    const QPoint centre = mFixture.at(*w, QPointF(placed->bounds().center()));
    sendMouse(viewport, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
    QMenu *menu = w->actions().contextMenu(contextMenuFor(kind.menu));
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    sendMouse(viewport, QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton);
    QCOMPARE(w->actions().action(EditorCommand::Properties)->isEnabled(),
             kind.hasDialog || kind.editedInPlace);

    // A double click opens the dialog of a kind that has one (cancelled here), types in place
    // in a text box, and does nothing else for a shape.
    const int before = mFixture.dialogs;
    mFixture.dialogAnswer = [](QDialog &) { return false; };
    mFixture.doubleClick(*w, QPointF(placed->bounds().center()));
    QCOMPARE(mFixture.dialogs - before, kind.hasDialog ? 1 : 0);
    QCOMPARE(w->editing().textEditor().isEditing(), kind.editedInPlace);
    QCOMPARE(cell->objectCount(), 1);
}

void ObjectKindsTest::placedPictureIsTheDialogsPicture_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("placedClass");
    const QSize small(40, 30);
    QTest::newRow("PNG") << "png" << small << "TBitmap";
    QTest::newRow("wide PNG") << "png" << QSize(300, 20) << "TBitmap";
    QTest::newRow("tall PNG") << "png" << QSize(20, 300) << "TBitmap";
    QTest::newRow("BMP") << "bmp" << small << "TBitmap";
    QTest::newRow("JPEG") << "jpg" << small << "TJPEGImage";
    QTest::newRow("GIF") << "gif" << small << "TJvGIFImage";
    QTest::newRow("icon") << "ico" << small << "TBitmap";
    QTest::newRow("not a picture") << "" << small << "";
}

void ObjectKindsTest::placedPictureIsTheDialogsPicture()
{
    QFETCH(QString, format);
    QFETCH(QSize, pixels);
    QFETCH(QString, placedClass);
    QString path;
    if (format == u"gif") {
        path = TestPaths::dataDir() + QStringLiteral("/pictures/redblue.gif");
    } else if (format.isEmpty()) {
        path = mFixture.dir.filePath(QStringLiteral("broken.jpg"));
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\xFF\xD8\xFF not really a JPEG");
    } else {
        if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
            QSKIP("This Qt cannot write the format");
        path = redPicture(format.toLatin1().constData(), pixels);
        QVERIFY(!path.isEmpty());
    }
    mFixture.pictureAnswer = path;
    auto w = mFixture.window();
    QVERIFY(w);
    LabelCell *cell = w->document().currentCellPanel();
    w->actions().action(EditorCommand::ToolImage)->trigger();

    const Result<QImage> read = readPictureFile(path);
    if (!read) {
        // Refused as the dialog refuses it, with its message; nothing is placed.
        QCOMPARE(cell->objectCount(), 0);
        QCOMPARE(mFixture.messages, QStringList{read.error().message});
        return;
    }
    QCOMPARE(cell->objectCount(), 1);
    const QByteArray placed = static_cast<TZR_DBImage *>(cell->object(0))->pictureData();
    const QRect placedBounds = cell->object(0)->bounds();
    QCOMPARE(graphicClass(placed), placedClass);
    QCOMPARE(shownPicture(placed), read.value());
    // In the picture's own proportions, within the half of the cell it is given.
    const QSize room = ObjectPlacement::immediateRect(ObjectTypeCode::DBImage,
        cell->bounds().size(), [](int lo, int) { return lo; }).size();
    QVERIFY(placedBounds.width() <= room.width() + 1 && placedBounds.height() <= room.height());
    // (The dialog's boxes hold no side under 2 mm, 8 pixels.)
    const double ratio = double(read.value().width()) / read.value().height();
    const double width = std::max(placedBounds.height() * ratio, 2 / 25.4 * 96);
    QVERIFY2(qAbs(placedBounds.width() - width) <= 1.0 + ratio,
             qPrintable(QStringLiteral("%1 x %2").arg(placedBounds.width()).arg(placedBounds.height())));

    // The same file loaded and confirmed in the picture dialog of the placed object.
    mFixture.dialogAnswer = [](QDialog &dialog) {
        auto *load = dialog.findChild<QPushButton *>(QStringLiteral("Button5"));
        if (!load)
            return false;
        load->click();
        return true;
    };
    mFixture.doubleClick(*w, QPointF(placedBounds.center()));
    QCOMPARE(mFixture.dialogs, 1);
    QCOMPARE(cell->objectCount(), 1);
    const QByteArray confirmed = static_cast<TZR_DBImage *>(cell->object(0))->pictureData();
    QCOMPARE(graphicClass(confirmed), QStringLiteral("TBitmap"));
    QCOMPARE(shownPicture(confirmed), shownPicture(placed));
    QCOMPARE(cell->object(0)->bounds(), placedBounds);
}

QTEST_MAIN(ObjectKindsTest)
#include "tst_objectkinds.moc"
