// Sizes and counts a label object read from a file may have. A document of a few hundred bytes
// must not be able to make the program allocate gigabytes or paint for minutes: what is beyond
// these limits cannot be a label anyway, and is refused with the object named.
#pragma once

#include "Result.h"

namespace quill {

class LabelObject;

namespace objectlimits {

// Object rectangles, in pixels at 96 per inch relative to their cell: about 2.6 m, far beyond
// any label sheet.
constexpr int MaxCoordinate = 10000;
constexpr int MaxExtent = 10000;
// Rows and columns of a table: each at most what its bounds can show one pixel per line (or
// the properties dialog's 99, whatever is larger), and the cells together at most this.
constexpr int DialogMaxCount = 99;
constexpr qint64 MaxTableCells = 10000;
// The word art caption is one line of letters stretched over the box.
constexpr int MaxWordArtCaption = 1000;

} // namespace objectlimits

// Success, or an Error naming the object (class and component name) and the value beyond its
// limit. Checked when a document, undo snapshot or clipboard file is read and when a document
// is built from JSON.
Status checkObjectLimits(const LabelObject &object);

} // namespace quill
