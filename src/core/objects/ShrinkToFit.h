// The shrink-to-fit settings of text boxes and field labels: on/off and the smallest size.
#pragma once

#include "document/PropertyTable.h"

namespace quill {

class PersistentObject;

// The smallest size a text shrinks to when the object names none, in points.
inline constexpr double DefaultSmallestPoints = 6.0;
// The sizes the user can choose as the smallest, in points.
inline constexpr double LeastSmallestPoints = 1.0;
inline constexpr double MostSmallestPoints = 72.0;

// Adds ShrinkToFit (Boolean, default False) and ShrinkMinSize (points; 0 stands for
// DefaultSmallestPoints). Both are written only when they differ from their defaults, so a
// document that never used them is written as before they existed.
void addShrinkToFit(ClassBuilder &b);

// Whether the object's class has the settings and shrinking is on.
bool shrinksToFit(const PersistentObject &object);
// The smallest size in points, DefaultSmallestPoints when the object names none.
double smallestPoints(const PersistentObject &object);

} // namespace quill
