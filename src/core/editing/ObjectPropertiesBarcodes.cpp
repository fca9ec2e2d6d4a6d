// The properties of barcodes (their symbology, data and the text under the bars) and of
// pictures (the file, shown only, and how the picture fills its frame).
#include "ObjectProperties.h"

#include "PanelChecks.h"
#include "PanelValues.h"
#include "barcode/BarcodeKindList.h"
#include "document/LabelObject.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"

#include <QCoreApplication>

#include <memory>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;

// The stored names the rows read, write and trial-set, shared so that all three touch the same
// values.
const QString kCodeType = QStringLiteral("CodeType");
const QString kCaption = QStringLiteral("Caption");

// Whether the object is of the kind whose symbologies the row lists.
bool listsKindsOf(const LabelObject &object, PanelField field)
{
    // BarcodeKind rows belong to TZR_Barcode objects and any other field, here MatrixKind, to
    // TZR_2DBarcode ones. A linear barcode therefore shows nothing in the matrix row, and a 2D one
    // shows nothing in the linear row.
    return field == F::BarcodeKind ? dynamic_cast<const TZR_Barcode *>(&object) != nullptr
                                   : dynamic_cast<const TZR_2DBarcode *>(&object) != nullptr;
}

QVariant readBarcode(const LabelObject &object, PanelField field, const PanelContext &)
{
    switch (field) {
    case F::BarcodeKind:
    case F::MatrixKind:
        // CodeType holds the entry index that barcodeChoices() uses as the choice value.
        return listsKindsOf(object, field) ? QVariant(int(object.intValue(kCodeType))) : QVariant();
    case F::BarcodeData:
        // The data row is shown for any object that answers canBarcodeData(), whatever its class.
        return object.canBarcodeData() ? QVariant(object.textValue(kCaption)) : QVariant();
    case F::ShowText:
        if (const auto *barcode = dynamic_cast<const TZR_Barcode *>(&object))
            return barcode->showText();
        return {};
    default:
        return {};
    }
}

// Each selected object gets the value only when it has the field; the others are skipped. The
// final branch writes CodeType only to objects of the list's kind, so a mixed selection keeps its
// other symbology.
void writeBarcode(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects) {
        if (field == F::ShowText) {
            if (auto *barcode = dynamic_cast<TZR_Barcode *>(o))
                barcode->setShowText(value.toBool());
        } else if (field == F::BarcodeData) {
            if (o->canBarcodeData())
                o->setValue(kCaption, value.toString());
        } else if (listsKindsOf(*o, field)) {
            o->setValue(kCodeType, value.toInt());
        }
    }
}

// Only empty input is refused; surrounding spaces stay. Whether the data can be drawn is left to
// checkDrawable.
Result<QVariant> parseData(const Objects &, PanelField, const QVariant &input, const PanelContext &)
{
    if (input.toString().isEmpty())
        return PanelChecks::refused(
            QCoreApplication::translate("ObjectPropertiesBarcodes", "바코드 값을 입력하십시오."));
    return QVariant(input.toString());
}

// A barcode kind or data is refused when a barcode could not draw it, with the message its
// dialog shows for that data.
Status checkDrawable(const Objects &objects, PanelField field, const QVariant &value)
{
    // Each barcode-capable object is tried on a clone, so the selection stays unchanged when a
    // value is refused. The first refusal ends the loop, and a missing status counts as
    // acceptable.
    for (const LabelObject *o : objects) {
        if (!o->canBarcodeData())
            continue;
        std::unique_ptr<LabelObject> trial = o->clone();
        // The field decides what is tried: data goes into Caption, and either kind row goes into
        // CodeType.
        trial->setValue(field == F::BarcodeData ? kCaption : kCodeType, value);
        const std::optional<BarcodeFormStatus> status = PanelValues::barcodeStatus(*trial);
        if (status && !status->acceptable)
            return PanelChecks::refused(status->message.trimmed());
    }
    return {};
}

// One choice per entry of the list: its name as the caption and its index as the value stored in
// CodeType.
QList<PanelChoice> barcodeChoices(BarcodeKindListKind list)
{
    QList<PanelChoice> out;
    for (const BarcodeKindEntry &entry : barcodeKindEntries(list))
        out.append({entry.name, entry.index});
    return out;
}

QVariant readPicture(const LabelObject &object, PanelField field, const PanelContext &)
{
    const auto *picture = dynamic_cast<const TZR_DBImage *>(&object);
    if (!picture)
        return {};
    switch (field) {
    case F::PictureFile: {
        // Shows the file name, or the image path when the name is empty, or a placeholder caption
        // when both are empty.
        const QString name
            = picture->fileName().isEmpty() ? picture->imagePath() : picture->fileName();
        return name.isEmpty()
            ? QCoreApplication::translate("ObjectPropertiesBarcodes", "(그림 없음)")
            : name;
    }
    case F::PictureStretch:
        return picture->stretch();
    case F::PictureProportional:
        return picture->proportional();
    case F::PictureCentre:
        return picture->center();
    default:
        return {};
    }
}

// Non-pictures are skipped, and a field other than the three settings changes nothing.
void writePicture(
    const Objects &objects, PanelField field, const QVariant &value, const PanelContext &)
{
    for (LabelObject *o : objects) {
        auto *picture = dynamic_cast<TZR_DBImage *>(o);
        if (!picture)
            continue;
        if (field == F::PictureStretch)
            picture->setStretch(value.toBool());
        else if (field == F::PictureProportional)
            picture->setProportional(value.toBool());
        else if (field == F::PictureCentre)
            picture->setCenter(value.toBool());
    }
}

// The file row is display only and always refuses input, with a message pointing to the dialog
// instead of parseByBox's general one.
Result<QVariant> parsePictureFile(
    const Objects &, PanelField, const QVariant &, const PanelContext &)
{
    return PanelChecks::refused(QCoreApplication::translate(
        "ObjectPropertiesBarcodes", "그림 파일은 자세히… 단추의 대화 상자에서 바꾸십시오."));
}

// No unit, range or stored name, so checkRanges passes over these rows. Parse is null, so input
// goes through parseByBox.
ObjectProperty barcode(PanelFieldInfo info, ObjectProperty::Check check = nullptr)
{
    return {std::move(info), PropertyUnit::None, std::nullopt, {}, readBarcode, writeBarcode,
        nullptr, check};
}

ObjectProperty picture(PanelFieldInfo info)
{
    return {std::move(info), PropertyUnit::None, std::nullopt, {}, readPicture, writePicture};
}

} // namespace

std::vector<ObjectProperty> PropertyParts::barcodesAndPictures()
{
    // Built apart from the list because its own parse must be set after construction; the same
    // goes for file below.
    ObjectProperty data
        = barcode({F::BarcodeData, QCoreApplication::translate("ObjectPropertiesBarcodes", "값"),
                      QStringLiteral("panelBarcodeData"), B::Line, {}},
            checkDrawable);
    data.parse = parseData;
    ObjectProperty file = picture(
        {F::PictureFile, QCoreApplication::translate("ObjectPropertiesBarcodes", "그림 파일"),
            QStringLiteral("panelPictureFile"), B::Shown, {}});
    file.parse = parsePictureFile;
    return {
        barcode(
            {F::BarcodeKind, QCoreApplication::translate("ObjectPropertiesBarcodes", "바코드 종류"),
                QStringLiteral("panelBarcodeKind"), B::Choice,
                barcodeChoices(BarcodeKindListKind::Linear)},
            checkDrawable),
        barcode(
            {F::MatrixKind, QCoreApplication::translate("ObjectPropertiesBarcodes", "바코드 종류"),
                QStringLiteral("panelMatrixKind"), B::Choice,
                barcodeChoices(BarcodeKindListKind::Matrix)},
            checkDrawable),
        data,
        barcode({F::ShowText, QCoreApplication::translate("ObjectPropertiesBarcodes", "글자 표시"),
            QStringLiteral("panelShowText"), B::Check, {}}),
        file,
        picture(
            {F::PictureStretch, QCoreApplication::translate("ObjectPropertiesBarcodes", "늘이기"),
                QStringLiteral("panelPictureStretch"), B::Check, {}}),
        picture({F::PictureProportional,
            QCoreApplication::translate("ObjectPropertiesBarcodes", "비율 유지"),
            QStringLiteral("panelPictureProportional"), B::Check, {}}),
        picture(
            {F::PictureCentre, QCoreApplication::translate("ObjectPropertiesBarcodes", "가운데"),
                QStringLiteral("panelPictureCentre"), B::Check, {}}),
    };
}

} // namespace quill
