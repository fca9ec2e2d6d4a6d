// Times the drawing of one cell of 20 mixed objects at 100 % into an image (work label
// included), against a baseline of 20 plain filled and framed rectangles with one line of
// text each drawn directly with QPainter into the same image.
#include "document/CellRenderer.h"
#include "document/LabelDocument.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"
#include "objects/ZR_VantorShape.h"
#include "objects/ZR_WordArt.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace quill;

namespace {

// Each timed loop runs this many times, and its total is divided by it to give a figure per cell.
constexpr int Rounds = 200;

std::unique_ptr<LabelObject> textBox(int i)
{
    auto box = std::make_unique<TZR_TextEdit>();
    // Four boxes per row, 55 px apart horizontally and 25 px apart vertically, so the 80 x 40
    // boxes overlap: for example, i = 5 lands at (60, 30). The angle steps 0, 90, 180 or 270
    // degrees by column, and even boxes are transparent.
    box->setBounds(QRect(5 + (i % 4) * 55, 5 + (i / 4) * 25, 80, 40));
    box->setFontName(QStringLiteral("굴림"));
    box->setFontSize(10);
    box->setAngle((i % 4) * 90);
    box->setTransparent(i % 2 == 0);
    box->setWwfMemo({QStringLiteral("서울시 강남구 %1").arg(i), QStringLiteral("Line two")});
    return box;
}

std::unique_ptr<LabelObject> fieldLabel(int i)
{
    auto label = std::make_unique<TZR_GuideLabel>();
    // Labels stack 20 px apart: for example, i = 3 sits at y = 70. Their field 이름 is filled from
    // the record set up in main.
    label->setBounds(QRect(10, 10 + i * 20, 120, 18));
    label->setFontName(QStringLiteral("돋움"));
    label->setFieldName(QStringLiteral("이름"));
    label->setAddHono(QStringLiteral(" 님"));
    label->setGuideLine(i % 2 == 1);
    return label;
}

// 8 text boxes, 6 field labels, 4 serial numbers and 2 shapes make the 20 objects matched by the
// baseline's 20 rectangles.
void fillCell(LabelCell &cell)
{
    for (int i = 0; i < 8; ++i)
        cell.addObject(textBox(i));
    for (int i = 0; i < 6; ++i)
        cell.addObject(fieldLabel(i));
    for (int i = 0; i < 4; ++i) {
        auto serial = std::make_unique<TZR_SerialNumber>();
        serial->setBounds(QRect(150, 10 + i * 20, 70, 18));
        serial->setPrefix(QStringLiteral("No."));
        serial->setStartNum(100 + i);
        cell.addObject(std::move(serial));
    }
    for (int i = 0; i < 2; ++i) {
        auto shape = std::make_unique<TZR_VantorShape>();
        shape->setBounds(QRect(20 + i * 100, 90, 60, 40));
        cell.addObject(std::move(shape));
    }
}

qint64 baseline(QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    // Each round clears the image and opens a fresh painter, as a cell render starts from a blank
    // image.
    for (int r = 0; r < Rounds; ++r) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("NanumGothic"), 10));
        for (int i = 0; i < 20; ++i) {
            const QRect box(5 + (i % 4) * 55, 5 + (i / 5) * 25, 80, 40);
            painter.fillRect(box, Qt::yellow);
            painter.drawRect(box);
            painter.drawText(box.topLeft() + QPoint(2, 14), QStringLiteral("서울시 강남구 %1").arg(i));
        }
    }
    // This is the total in milliseconds over all rounds; main divides it by Rounds.
    return timer.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    TZR_LabelSize sheet;
    sheet.setWidth(2.5);
    sheet.setHeight(1.5);
    sheet.setRows(1);
    sheet.setColumns(1);
    LabelDocument document;
    if (!document.newDocument(sheet).ok())
        return 1;
    fillCell(*document.cell(1, 1));
    // Supplies the value that the field labels show for 이름.
    const QHash<QString, QString> record{{QStringLiteral("이름"), QStringLiteral("홍길동")}};
    PaintContext context;
    context.labelRecord = &record;

    // Sized as the cell at 100 %; the baseline draws into this image, and the loop below replaces
    // it.
    QImage image(cellScreenSize(document, 100, true), QImage::Format_ARGB32);
    const qint64 base = baseline(image);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < Rounds; ++r)
        image = renderCellImage(document, 1, 1, context, true);
    const qint64 cell = timer.elapsed();

    // Word art with the longest caption a document may hold, in its cell and in a box of the
    // largest size far beyond its cell: painting builds only what the cell shows.
    const QString caption = QStringLiteral("가나다라마바사아자차").repeated(100);
    // The second box spans -4000 to 6000 px on both axes, so the whole cell lies well inside it.
    const QRect wordArtBoxes[] = {QRect(5, 5, 220, 130), QRect(-4000, -4000, 10000, 10000)};
    qint64 wordArt[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        LabelDocument art;
        if (!art.newDocument(sheet).ok())
            return 1;
        auto object = std::make_unique<TZR_WordArt>();
        object->setBounds(wordArtBoxes[k]);
        object->setCaption(caption);
        art.cell(1, 1)->addObject(std::move(object));
        timer.restart();
        for (int r = 0; r < 5; ++r)
            image = renderCellImage(art, 1, 1, context, false);
        // Averaged over 5 rounds in whole milliseconds, since each round is slow.
        wordArt[k] = timer.elapsed() / 5;
    }

    QTextStream out(stdout);
    out << "20 plain rectangles with text (baseline): " << double(base) / Rounds << " ms/cell\n"
        << "one cell of 20 mixed objects at 100 %:    " << double(cell) / Rounds << " ms/cell\n"
        << "ratio cell / baseline:                    " << double(cell) / qMax<qint64>(1, base)
        << '\n'
        << "word art of 1000 letters in its cell:     " << wordArt[0] << " ms/cell\n"
        << "the same in a 10000 px box:               " << wordArt[1] << " ms/cell\n";
    out.flush();
    return 0;
}
