// Copies a zip package (an .xlsx workbook) member by member, replacing one member's content:
// every other member is copied as its compressed bytes, with its name, date, attributes,
// extra fields and comment, in the package's order, so that it reads back byte for byte.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace quill {

// Why the package at path cannot be copied that way (an encrypted member, no readable zip
// directory); empty when it can.
QString zipCopyProblem(const QString &path);

// Writes to target a copy of the package at source in which member holds content (deflated);
// the member must exist. target is a file this process made (an AtomicPath's temporary file).
Status copyZipReplacing(const QString &source, const QString &target, const QString &member,
                        const QByteArray &content);

} // namespace quill
