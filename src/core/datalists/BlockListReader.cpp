#include "BlockListReader.h"

#include <QCoreApplication>

#include "DataListFile.h"
#include "RegularFile.h"
#include "SqliteListReader.h"
#include "TextListReader.h"

namespace quill {

Result<std::shared_ptr<const BlockListReader>> BlockListReader::open(const QString &path, const QString &table)
{
    // A pipe or a device would give other bytes when read again.
    if (Status s = checkRegularFile(path); !s)
        return s.error();
    switch (dataListFormat(path)) {
    case DataListFormat::Text: {
        // A text list has one table; a table name given for it is not looked at (as by the reader).
        Result<std::shared_ptr<const TextListReader>> text = TextListReader::open(path);
        if (!text)
            return text.error();
        return std::shared_ptr<const BlockListReader>(std::move(text).value());
    }
    case DataListFormat::Sqlite: return SqliteListReader::open(path, table);
    default: return std::shared_ptr<const BlockListReader>();
    }
}

Result<QList<QVariantList>> BlockListReader::readBlockValues(int block) const
{
    Result<CompactRecords> read = readBlock(block);
    if (!read)
        return read.error();
    const CompactRecords &records = read.value();
    QList<QVariantList> rows;
    rows.reserve(records.recordCount());
    for (int r = 0; r < records.recordCount(); ++r) {
        QVariantList row;
        row.reserve(records.fieldCount());
        for (int f = 0; f < records.fieldCount(); ++f)
            row.append(records.text(r, f));
        rows.append(std::move(row));
    }
    return rows;
}

Error BlockListReader::changed() const
{
    return Error(QCoreApplication::translate("DataLists", "데이터목록 파일이 읽는 중에 바뀌었습니다. 파일을 확인하고 다시 "
                                "인쇄 하십시오.\n%1").arg(mPath),
                 mPath);
}

} // namespace quill
