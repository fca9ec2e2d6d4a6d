// The CSV parser of text lists (declared in TextFile.h): records split as they are fed.
#include "TextFile.h"

#include "FileSupport.h"
#include "CaptionFile.h"

#include <QStringDecoder>

namespace quill {

QString decodeTextFile(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp949(bytes);
}

void CsvParser::feed(QStringView text)
{
    for (const QChar c : text) {
        if (mStopped)
            return;
        // A line break is "\r\n", "\n" or a lone "\r"; it counts once, quoted or not.
        if (c == u'\r' || (c == u'\n' && !mPrevCr))
            ++mLine;
        mPrevCr = c == u'\r';
        if (mSkipLf) {
            mSkipLf = false;
            if (c == u'\n')
                continue; // the second half of the "\r\n" that ended the record
        }
        if (mQuoted) {
            if (!mQuotePending) {
                if (c == u'"')
                    mQuotePending = true;
                else
                    mValue += c;
                continue;
            }
            mQuotePending = false;
            if (c == u'"') { // a doubled quote stands for one
                mValue += u'"';
                continue;
            }
            mQuoted = false; // the quote closed the value; c is read unquoted below
        }
        // As spreadsheet programs and Python's csv read it, a quote opens a quoted run only at
        // the start of a value: 37'37.8"N keeps its quote.
        if (c == u'"' && !mInValue) {
            mQuoted = true;
            mAny = true;
            mInValue = true;
        } else if (c == mDelimiter) {
            addValue();
        } else if (c == u'\r' || c == u'\n') {
            mSkipLf = c == u'\r';
            endRecord();
        } else {
            mValue += c;
            mAny = true;
            mInValue = true;
        }
    }
}

void CsvParser::addValue()
{
    // An exact copy: the value's own buffer has room to spare and is reused for the next.
    mRecord.append(mValue.isEmpty() ? QString() : QString(mValue.constData(), mValue.size()));
    mValue.resize(0);
    mAny = true;
    mInValue = false;
    if (mMaxValues > 0 && mRecord.size() > mMaxValues) {
        mStopped = true;
        mTooWideLine = mRecordLine;
    }
}

void CsvParser::endRecord()
{
    if (mAny || !mValue.isEmpty())
        addValue();
    if (!mStopped && !mOnRecord(std::move(mRecord), mRecordLine))
        mStopped = true;
    mRecordLine = mLine;
    mRecord = QStringList();
    mValue.resize(0);
    mAny = false;
    mInValue = false;
}

void CsvParser::finish()
{
    if (mQuotePending) {
        mQuotePending = false;
        mQuoted = false;
    }
    if (!mStopped && (mAny || !mValue.isEmpty())) {
        addValue();
        if (!mStopped && !mOnRecord(std::move(mRecord), mRecordLine))
            mStopped = true;
    }
}

QList<QStringList> parseCsv(const QString &text, QList<int> *lines)
{
    QList<QStringList> records;
    CsvParser parser([&](QStringList record, int line) {
        records.append(std::move(record));
        if (lines)
            lines->append(line);
        return true;
    });
    parser.feed(text);
    parser.finish();
    return records;
}

} // namespace quill
