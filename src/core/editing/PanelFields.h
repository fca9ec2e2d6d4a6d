// The rows of the property panel: their fields, captions and the kind of box each is edited
// in. Which rows each kind shows, and everything else about them, is described once in
// ObjectProperties.h; this is the panel's view of that description.
#pragma once

#include "document/ObjectTypeCode.h"

#include <QList>
#include <QString>

#include <vector>

namespace quill {

class LabelObject;

enum class PanelField {
    // Every kind
    Left, Top, Width, Height, Turn, Order,
    // Text of a text box; fonts and text alignment of text boxes, field labels, serial numbers
    Text, FontName, FontSize, Bold, Italic, Underline, FontColour, Alignment, WordWrap,
    ShrinkToFit, Frame,
    // Field label: its field, the honorific printed after the field's value and the number
    // format the value is written in
    FieldName, Honorific, NumberFormat,
    // Serial number
    SerialStart, SerialStep, SerialEnd, SerialPrefix, SerialSuffix,
    // Shapes and tables
    ShapeKind, LineColour, LineWidth, LineStyle, FillColour,
    TableRows, TableColumns,
    // Barcodes: the 1D and the 2D kind lists, the data (or FieldName above), the text under
    // the bars
    BarcodeKind, MatrixKind, BarcodeData, ShowText,
    // Gradients and word art
    GradientColours, StartColour, EndColour, GradientDirection, WordArtText,
    // Pictures
    PictureFile, PictureStretch, PictureProportional, PictureCentre,
};
inline constexpr int PanelFieldCount = int(PanelField::PictureCentre) + 1;

// How a row is edited.
enum class PanelBox {
    Length,   // a length in the ruler's unit (model pixels inside)
    Integer,  // a whole number
    Line,     // one line of text
    Lines,    // several lines of text
    Check,    // on or off
    Choice,   // one of the row's choices (a whole number inside)
    Colour,   // "#rrggbb"
    Font,     // a font family
    Field,    // a field of the document's data list, or a name typed
    Pattern,  // one of the row's suggestions, or a text typed
    Shown,    // shown only (the full dialog changes it)
};

struct PanelChoice {
    QString caption;
    int value;
};

struct PanelFieldInfo {
    PanelField field;
    QString caption;  // the row's label
    QString name;     // the box's object name
    PanelBox box;
    QList<PanelChoice> choices; // Choice only
    // Pattern only: the texts offered; an empty text stands for none ("형식 없음").
    QStringList suggestions = {};
};

namespace PanelFields {

const PanelFieldInfo &info(PanelField field);
// The rows of one kind, in the panel's order.
std::vector<PanelField> fieldsOf(ObjectTypeCode code);
// The rows every object of the selection has (the geometry rows for a mixed selection of
// kinds that share nothing else), in the panel's order; none for an empty selection.
std::vector<PanelField> fieldsOf(const std::vector<LabelObject *> &objects);

} // namespace PanelFields

} // namespace quill
