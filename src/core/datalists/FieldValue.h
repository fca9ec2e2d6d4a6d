// A value typed into a list (a cell of the manager's grid, a value given on the command line)
// as the field stores it.
#pragma once

#include "DataTable.h"

#include <QVariant>

#include <optional>

namespace quill {

// The value as the field stores it: a number for number fields, a date for date fields, the
// whole text for text fields (never cut: a fixed-width file refuses a value too long for its
// field when it is written); an empty text is an empty cell. Nothing when the text is not a
// value of the field's kind.
std::optional<QVariant> storedFieldValue(const DataField &field, const QVariant &value);

} // namespace quill
