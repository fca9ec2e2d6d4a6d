#include "PanelFields.h"

#include "barcode/BarcodeKindList.h"
#include "document/LabelObject.h"
#include "objects/NumberFormat.h"
#include "objects/ZR_VantorShape.h"

#include <algorithm>
#include <map>

namespace quill {

namespace {

using F = PanelField;
using B = PanelBox;
using T = ObjectTypeCode;

QList<PanelChoice> turnChoices()
{
    return {{QStringLiteral("0°"), 0}, {QStringLiteral("90°"), 90}, {QStringLiteral("180°"), 180},
            {QStringLiteral("270°"), 270}};
}

// Stored text alignment: 0 left, 1 right, 2 centre.
QList<PanelChoice> alignmentChoices()
{
    return {{QStringLiteral("왼쪽"), 0}, {QStringLiteral("가운데"), 2},
            {QStringLiteral("오른쪽"), 1}};
}

// TZRMultiShapeType in order; the last (drawn as nothing) is not offered.
QList<PanelChoice> shapeChoices()
{
    static const char16_t *const names[] = {u"사선", u"직선", u"세로선", u"정사각형",
        u"둥근사각형", u"둥근 정사각형", u"사각형", u"타원형", u"원형", u"삼각형",
        u"직각삼각형", u"평행사변형", u"사다리꼴", u"마름모", u"오각형", u"육각형", u"팔각형",
        u"십자형"};
    QList<PanelChoice> out;
    int value = 0;
    for (const char16_t *name : names)
        out.append({QString::fromUtf16(name), value++});
    return out;
}

// The line styles the format menus offer, as the document's TPenStyle.
QList<PanelChoice> lineStyleChoices()
{
    return {{QStringLiteral("실선"), 0}, {QStringLiteral("파선"), 1}, {QStringLiteral("점선"), 2}};
}

QList<PanelChoice> barcodeChoices(BarcodeKindListKind list)
{
    QList<PanelChoice> out;
    for (const BarcodeKindEntry &entry : barcodeKindEntries(list))
        out.append({entry.name, entry.index});
    return out;
}

const std::vector<PanelFieldInfo> &table()
{
    static const std::vector<PanelFieldInfo> rows = {
        {F::Left, QStringLiteral("X"), QStringLiteral("panelLeft"), B::Length, {}},
        {F::Top, QStringLiteral("Y"), QStringLiteral("panelTop"), B::Length, {}},
        {F::Width, QStringLiteral("너비"), QStringLiteral("panelWidth"), B::Length, {}},
        {F::Height, QStringLiteral("높이"), QStringLiteral("panelHeight"), B::Length, {}},
        {F::Turn, QStringLiteral("회전"), QStringLiteral("panelTurn"), B::Choice, turnChoices()},
        {F::Order, QStringLiteral("그리기 순서"), QStringLiteral("panelOrder"), B::Integer, {}},
        {F::Text, QStringLiteral("글자"), QStringLiteral("panelText"), B::Lines, {}},
        {F::FontName, QStringLiteral("글꼴"), QStringLiteral("panelFontName"), B::Font, {}},
        {F::FontSize, QStringLiteral("크기"), QStringLiteral("panelFontSize"), B::Integer, {}},
        {F::Bold, QStringLiteral("굵게"), QStringLiteral("panelBold"), B::Check, {}},
        {F::Italic, QStringLiteral("기울임"), QStringLiteral("panelItalic"), B::Check, {}},
        {F::Underline, QStringLiteral("밑줄"), QStringLiteral("panelUnderline"), B::Check, {}},
        {F::FontColour, QStringLiteral("글자색"), QStringLiteral("panelFontColour"), B::Colour, {}},
        {F::Alignment, QStringLiteral("정렬"), QStringLiteral("panelAlignment"), B::Choice,
         alignmentChoices()},
        {F::WordWrap, QStringLiteral("자동 줄바꿈"), QStringLiteral("panelWordWrap"), B::Check, {}},
        {F::ShrinkToFit, QStringLiteral("크기에 맞게 줄이기"), QStringLiteral("panelShrinkToFit"),
         B::Check, {}},
        {F::Frame, QStringLiteral("테두리와 바탕"), QStringLiteral("panelFrame"), B::Check, {}},
        {F::FieldName, QStringLiteral("필드"), QStringLiteral("panelFieldName"), B::Field, {}},
        {F::Honorific, QStringLiteral("존칭"), QStringLiteral("panelHonorific"), B::Line, {}},
        {F::NumberFormat, QStringLiteral("숫자 형식"), QStringLiteral("panelNumberFormat"),
         B::Pattern, {}, QStringList{QString()} + offeredNumberFormats()},
        {F::SerialStart, QStringLiteral("시작 번호"), QStringLiteral("panelSerialStart"), B::Integer, {}},
        {F::SerialStep, QStringLiteral("증가값"), QStringLiteral("panelSerialStep"), B::Integer, {}},
        {F::SerialEnd, QStringLiteral("끝 번호"), QStringLiteral("panelSerialEnd"), B::Integer, {}},
        {F::SerialPrefix, QStringLiteral("머리말"), QStringLiteral("panelSerialPrefix"), B::Line, {}},
        {F::SerialSuffix, QStringLiteral("꼬리말"), QStringLiteral("panelSerialSuffix"), B::Line, {}},
        {F::ShapeKind, QStringLiteral("도형 모양"), QStringLiteral("panelShapeKind"), B::Choice,
         shapeChoices()},
        {F::LineColour, QStringLiteral("선 색"), QStringLiteral("panelLineColour"), B::Colour, {}},
        {F::LineWidth, QStringLiteral("선 두께"), QStringLiteral("panelLineWidth"), B::Integer, {}},
        {F::LineStyle, QStringLiteral("선 모양"), QStringLiteral("panelLineStyle"), B::Choice,
         lineStyleChoices()},
        {F::FillColour, QStringLiteral("채우기 색"), QStringLiteral("panelFillColour"), B::Colour, {}},
        {F::TableRows, QStringLiteral("줄 수"), QStringLiteral("panelTableRows"), B::Integer, {}},
        {F::TableColumns, QStringLiteral("칸 수"), QStringLiteral("panelTableColumns"), B::Integer, {}},
        {F::BarcodeKind, QStringLiteral("바코드 종류"), QStringLiteral("panelBarcodeKind"), B::Choice,
         barcodeChoices(BarcodeKindListKind::Linear)},
        {F::MatrixKind, QStringLiteral("바코드 종류"), QStringLiteral("panelMatrixKind"), B::Choice,
         barcodeChoices(BarcodeKindListKind::Matrix)},
        {F::BarcodeData, QStringLiteral("값"), QStringLiteral("panelBarcodeData"), B::Line, {}},
        {F::ShowText, QStringLiteral("글자 표시"), QStringLiteral("panelShowText"), B::Check, {}},
        {F::GradientColours, QStringLiteral("색"), QStringLiteral("panelGradientColours"), B::Choice,
         {{QStringLiteral("한 가지 색"), 2}, {QStringLiteral("두 가지 색"), 1}}},
        {F::StartColour, QStringLiteral("시작색"), QStringLiteral("panelStartColour"), B::Colour, {}},
        {F::EndColour, QStringLiteral("종료색"), QStringLiteral("panelEndColour"), B::Colour, {}},
        {F::GradientDirection, QStringLiteral("방향"), QStringLiteral("panelGradientDirection"),
         B::Choice, {{QStringLiteral("세로"), 0}, {QStringLiteral("가로"), 1}}},
        {F::WordArtText, QStringLiteral("글"), QStringLiteral("panelWordArtText"), B::Line, {}},
        {F::PictureFile, QStringLiteral("그림 파일"), QStringLiteral("panelPictureFile"), B::Shown, {}},
        {F::PictureStretch, QStringLiteral("늘이기"), QStringLiteral("panelPictureStretch"), B::Check, {}},
        {F::PictureProportional, QStringLiteral("비율 유지"), QStringLiteral("panelPictureProportional"),
         B::Check, {}},
        {F::PictureCentre, QStringLiteral("가운데"), QStringLiteral("panelPictureCentre"), B::Check, {}},
    };
    return rows;
}

const std::vector<PanelField> &fontRows()
{
    static const std::vector<PanelField> rows = {F::FontName, F::FontSize, F::Bold, F::Italic,
                                                 F::Underline, F::FontColour, F::Alignment};
    return rows;
}

// The kinds whose turn is a stored angle the panel can show; the others turn only by the
// Format menu's commands (their turn changes the picture, the start side or the grid).
bool showsTurn(ObjectTypeCode code)
{
    return code == T::TextEdit || code == T::WordArt || code == T::Gradient
        || code == T::SerialNumber;
}

} // namespace

namespace PanelFields {

const PanelFieldInfo &info(PanelField field)
{
    return table().at(size_t(field));
}

std::vector<PanelField> fieldsOf(ObjectTypeCode code)
{
    std::vector<PanelField> out = {F::Left, F::Top, F::Width, F::Height};
    if (showsTurn(code))
        out.push_back(F::Turn);
    out.push_back(F::Order);
    const auto add = [&out](std::initializer_list<PanelField> rows) {
        out.insert(out.end(), rows.begin(), rows.end());
    };
    switch (code) {
    case T::TextEdit:
        add({F::Text});
        out.insert(out.end(), fontRows().begin(), fontRows().end());
        add({F::WordWrap, F::ShrinkToFit, F::Frame});
        break;
    case T::GuideLabel:
        add({F::FieldName, F::Honorific, F::NumberFormat});
        out.insert(out.end(), fontRows().begin(), fontRows().end());
        add({F::WordWrap, F::ShrinkToFit});
        break;
    case T::SerialNumber:
        add({F::SerialStart, F::SerialStep, F::SerialEnd, F::SerialPrefix, F::SerialSuffix});
        out.insert(out.end(), fontRows().begin(), fontRows().end());
        break;
    case T::VantorShape:
        add({F::ShapeKind, F::LineColour, F::LineWidth, F::LineStyle, F::FillColour});
        break;
    case T::ShapeTable:
        add({F::TableRows, F::TableColumns, F::LineColour, F::LineWidth, F::LineStyle});
        break;
    case T::Barcode:
        add({F::BarcodeKind, F::BarcodeData, F::FieldName, F::ShowText});
        break;
    case T::Barcode2D:
        add({F::MatrixKind, F::BarcodeData, F::FieldName});
        break;
    case T::Gradient:
        add({F::GradientColours, F::StartColour, F::EndColour, F::GradientDirection});
        break;
    case T::WordArt:
        add({F::WordArtText, F::FontName, F::GradientColours, F::StartColour, F::EndColour,
             F::GradientDirection});
        break;
    case T::DBImage:
        add({F::PictureFile, F::PictureStretch, F::PictureProportional, F::PictureCentre});
        break;
    default:
        break;
    }
    return out;
}

std::vector<PanelField> fieldsOf(const std::vector<LabelObject *> &objects)
{
    if (objects.empty())
        return {};
    std::vector<PanelField> out = fieldsOf(objects.front()->typeCode());
    for (const LabelObject *object : objects) {
        const std::vector<PanelField> own = fieldsOf(object->typeCode());
        std::erase_if(out, [&own](PanelField f) {
            return std::find(own.begin(), own.end(), f) == own.end();
        });
    }
    return out;
}

} // namespace PanelFields

} // namespace quill
