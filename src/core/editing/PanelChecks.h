// The property panel's readings of a typed value that several properties share: the reason a
// value is refused, in Korean, before anything changes.
#pragma once

#include "PanelFields.h"
#include "PropertyPanelModel.h"
#include "Result.h"

#include <QVariant>

#include <vector>

namespace quill {

namespace PanelChecks {

Error refused(const QString &message);
// A whole number from lo to hi, named by the row's caption in the message.
Result<QVariant> parseInteger(const QVariant &input, const QString &what, qint64 lo, qint64 hi);
// A length in the ruler's unit as hundredths of a millimetre, within the object limits (with
// the other side when the proportions are kept).
Result<QVariant> parseLength(const std::vector<LabelObject *> &objects, PanelField field,
    const QVariant &input, const PanelContext &context);
// "#rrggbb" or a colour name as the stored colour.
Result<QVariant> parseColour(const QVariant &input, const QString &what);

} // namespace PanelChecks

} // namespace quill
