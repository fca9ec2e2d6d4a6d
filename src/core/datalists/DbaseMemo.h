// Memo files beside dBase tables: dBase III and IV (.dbt) and FoxPro (.fpt). shapelib reads
// only the .dbf, where a memo field holds the number of its first block in the memo file.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace quill {

class DbaseMemoFile {
public:
    // The memo file of a table: same name, .dbt or .fpt in either letter case; an error when
    // there is none or its header cannot be read. version is the table's first header byte.
    static Result<std::shared_ptr<DbaseMemoFile>> open(const QString &dbfPath, quint8 version);

    // The bytes of the memo that starts at block (never more than the file holds); problem
    // is set, and nothing returned, when the block or its stated length lies outside the file.
    QByteArray read(quint32 block, QString *problem) const;
    // A memo of a FoxPro picture or OLE object (type 0 or 2) is binary, not text.
    bool isTextBlock(quint32 block) const;

    QString fileName() const;

private:
    DbaseMemoFile() = default;

    QFile mFile;
    const uchar *mData = nullptr;
    qint64 mSize = 0;
    quint32 mBlockSize = 512;
    bool mFoxPro = false;
};

// The block number held in a memo field: ten ASCII digits (dBase, FoxPro 2) or a 32-bit
// little-endian number (Visual FoxPro, four bytes); 0 when the field is empty.
quint32 memoBlockNumber(const char *field, int width);

} // namespace quill
