// What the editor knows about each kind of label object, in one table: its caption and icon,
// how its tool places it, its size from a click, whether it has a dialog, can be bound to a data
// field or turned, and which pop-up menu a selection of it gets. The tools, the placement, the
// pop-up menus, the dialogs and the clipboard read this table instead of asking the type code
// each on their own.
#pragma once

#include "ObjectTypeCode.h"

#include <QSize>
#include <QString>

#include <array>

namespace quill {

class LabelObject;

// How the tool of a kind puts a new object into the cell.
enum class ToolShape {
    None,   // no tool: made by sending fields to a label (the field label)
    Drag,   // armed; the next drag on the work area (or a click) gives the bounds
    AtOnce, // placed at once by its command, at a spot of its own
};

// The pop-up menu of the work area for a selection.
enum class SelectionMenu {
    Default,    // cut, copy, paste, order, delete
    Properties, // the default menu with "속성" (the first object has a dialog)
    Shape,      // with the line styles
    Image,      // with "원본 크기로" and "속      성"
    FieldLabel, // the properties menu with shrink to fit and word wrap
};

// A range of pseudo-random steps added to one coordinate; none when hi < lo.
struct RandomSpread {
    int lo = 0;
    int hi = -1;
    constexpr bool none() const { return hi < lo; }
};

// Where an object placed at once by its command goes (model pixels at 100 %): the origin plus
// a random step on each axis (x drawn first), so that objects placed one after another do not
// hide each other.
struct AtOnceSpot {
    int x = 0;
    int y = 0;
    RandomSpread spreadX;
    RandomSpread spreadY;
    bool halfCell = false; // the size is half the cell's, not the kind's default size
};

struct ObjectKind {
    ObjectTypeCode code;
    const char *caption; // the Insert menu's (and the tool's) caption, Korean: see kindCaption
    const char *icon;        // the editor's own icon of the kind (icons/<name>.svg)
    ToolShape tool;
    QSize defaultSize;       // a click without a drag, model pixels at 100 % (shapes: see below)
    AtOnceSpot spot;         // ToolShape::AtOnce only
    bool hasDialog;          // a property dialog of its own ("속성", double click)
    bool dialogOnCreation;   // the dialog opens before the object is placed; cancel makes none
    bool editedInPlace;      // a double click or "속성" types in place instead (the text box)
    bool fieldBound;         // its FieldName binds it to a data field; such objects never copy
    bool turns;              // the rotate commands turn it with its frame
    SelectionMenu menu;      // the pop-up menu when the selection holds only this kind
};

// Every kind, in type code order.
const std::array<ObjectKind, 11> &objectKinds();
// The kind of a code (every ObjectTypeCode value has one).
const ObjectKind &objectKind(ObjectTypeCode code);
const ObjectKind &objectKind(const LabelObject &object);
// The caption of a kind as shown, in the user's language (the translation context
// "ObjectKind" holds the captions).
QString kindCaption(const ObjectKind &kind);

// The one question "does this object have a property dialog" (the "속성" item, the double
// click, the dialogs dispatcher).
bool hasObjectDialog(const LabelObject &object);
// Whether "속성" does anything for the object: its dialog, or typing in place.
bool hasPropertiesCommand(const LabelObject &object);
// An object of a kind that can be bound whose FieldName is set.
bool isFieldBound(const LabelObject &object);

} // namespace quill
