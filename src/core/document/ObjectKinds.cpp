#include "ObjectKinds.h"

#include "LabelObject.h"

#include <QCoreApplication>

namespace quill {

namespace {

using T = ObjectTypeCode;
using M = SelectionMenu;

constexpr RandomSpread NoSpread{};

// The text box lies 10 mm (38 model pixels at 96 per inch) in from the cell's corner.
constexpr int TextBoxMargin = 38;

// Barcodes and serial numbers land somewhere in the cell's top-left area.
constexpr AtOnceSpot ScatteredSpot{0, 0, {30, 69}, {30, 69}, false};

// Sizes of a click without a drag: objects placed by their commands the size their command
// gives, the picture the picture control's own 105 x 105; shapes their own 65 x 65; the table
// 200 x 100, room for its 3 x 3 cells; gradient and word art 150 x 60, a banner; the 2D barcode
// 100 x 100, a square symbol; the field label its own 65 x 17.
//
// Constant-initialised, so the command tables of the editor may read it during their own
// static initialisation.
// clang-format off
constexpr std::array<ObjectKind, 11> kKinds{{
    //  code             caption          icon               tool               click size
    //  at-once spot                                                   dialog  onNew  inPlace field  turns  menu
    {T::ZipBarcode,   QT_TRANSLATE_NOOP("ObjectKind", "우편번호 바코드"), "tool-zipbarcode", ToolShape::AtOnce, QSize(300, 20),
        {10, 50, NoSpread, NoSpread, false},                             true,  true,  false, false, false, M::Properties},
    {T::Gradient,     QT_TRANSLATE_NOOP("ObjectKind", "그라데이션"),      "tool-gradient",   ToolShape::Drag,   QSize(150, 60),
        {},                                                              true,  true,  false, false, true,  M::Properties},
    {T::DBImage,      QT_TRANSLATE_NOOP("ObjectKind", "그림"),            "tool-picture",    ToolShape::AtOnce, QSize(105, 105),
        {50, 50, {0, 49}, {0, 99}, true},                                true,  false, false, false, true,  M::Image},
    {T::Barcode,      QT_TRANSLATE_NOOP("ObjectKind", "바코드"),          "tool-barcode",    ToolShape::AtOnce, QSize(120, 100),
        ScatteredSpot,                                                   true,  true,  false, true,  false, M::Properties},
    {T::Barcode2D,    QT_TRANSLATE_NOOP("ObjectKind", "2차원 바코드"),    "tool-barcode2d",  ToolShape::Drag,   QSize(100, 100),
        {},                                                              true,  true,  false, true,  false, M::Properties},
    {T::TextEdit,     QT_TRANSLATE_NOOP("ObjectKind", "텍스트상자"),      "tool-text",       ToolShape::AtOnce, QSize(120, 60),
        {TextBoxMargin, TextBoxMargin, {0, 19}, {0, 19}, false},         false, false, true,  false, true,  M::Default},
    {T::GuideLabel,   QT_TRANSLATE_NOOP("ObjectKind", "필드라벨"),        "tool-field",      ToolShape::None,   QSize(65, 17),
        {},                                                              true,  false, false, true,  false, M::FieldLabel},
    {T::VantorShape,  QT_TRANSLATE_NOOP("ObjectKind", "도형"),            "shape-rectangle", ToolShape::Drag,   QSize(65, 65),
        {},                                                              false, false, false, false, true,  M::Shape},
    {T::WordArt,      QT_TRANSLATE_NOOP("ObjectKind", "워드아트"),        "tool-wordart",    ToolShape::Drag,   QSize(150, 60),
        {},                                                              true,  true,  false, false, true,  M::Properties},
    {T::SerialNumber, QT_TRANSLATE_NOOP("ObjectKind", "일련번호"),        "tool-serial",     ToolShape::AtOnce, QSize(120, 30),
        ScatteredSpot,                                                   true,  true,  false, true,  true,  M::Properties},
    {T::ShapeTable,   QT_TRANSLATE_NOOP("ObjectKind", "표만들기"),        "tool-table",      ToolShape::Drag,   QSize(200, 100),
        {},                                                              true,  false, false, false, true,  M::Properties},
}};
// clang-format on

} // namespace

QString kindCaption(const ObjectKind &kind)
{
    return QCoreApplication::translate("ObjectKind", kind.caption);
}

const std::array<ObjectKind, 11> &objectKinds()
{
    return kKinds;
}

const ObjectKind &objectKind(ObjectTypeCode code)
{
    for (const ObjectKind &kind : kKinds) {
        if (kind.code == code)
            return kind;
    }
    // Unreachable for a valid enum value; the text box is the least surprising stand-in.
    return kKinds[5];
}

const ObjectKind &objectKind(const LabelObject &object)
{
    return objectKind(object.typeCode());
}

bool hasObjectDialog(const LabelObject &object)
{
    return objectKind(object).hasDialog;
}

bool hasPropertiesCommand(const LabelObject &object)
{
    const ObjectKind &kind = objectKind(object);
    return kind.hasDialog || kind.editedInPlace;
}

bool isFieldBound(const LabelObject &object)
{
    return objectKind(object).fieldBound
        && !object.textValue(QStringLiteral("FieldName")).isEmpty();
}

} // namespace quill
