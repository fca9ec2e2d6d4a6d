#include "ShrinkToFit.h"

#include "document/PersistentObject.h"

namespace quill {

void addShrinkToFit(ClassBuilder &b)
{
    b.boolean(QStringLiteral("ShrinkToFit"), false, false);
    // A Float is never written when 0: the default needs no entry of its own.
    b.floating(QStringLiteral("ShrinkMinSize"), 0.0);
}

bool shrinksToFit(const PersistentObject &object)
{
    const int index = QUILL_PROPERTY("ShrinkToFit").indexIn(object.classInfo());
    return index >= 0 && object.value(index).toBool();
}

double smallestPoints(const PersistentObject &object)
{
    const int index = QUILL_PROPERTY("ShrinkMinSize").indexIn(object.classInfo());
    const double points = index >= 0 ? object.value(index).toDouble() : 0.0;
    return points > 0.0 ? points : DefaultSmallestPoints;
}

} // namespace quill
