// The code page of a dBase table's text: named by a .cpg file beside it, by the language
// driver byte of its header, or found from the bytes themselves; and a converter for it that
// never loses the character after a byte it cannot decode.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace quill {

// The code page a language driver id (header byte 29) stands for ("CP1252", "CP949", ...);
// empty for 0 (not stated) and for ids without a known code page.
QString dbaseCodePageOfLdid(quint8 ldid);

// The code page a .cpg file's text names ("UTF-8", "1252", "ANSI 1251", "88591", "EUC-KR",
// ...), as dbaseCodePageOfLdid names them; empty when it names none this program knows.
QString dbaseCodePageOfCpg(const QByteArray &cpgText);

// The .cpg file beside a table (same base name, any letter case of the extension), or empty.
QString dbaseCpgPath(const QString &dbfPath);

// Converts between text and the bytes of one code page: UTF-8, CP949 (the program's own
// tables) or any code page iconv knows. A byte that is not a character becomes U+FFFD and
// only that byte is skipped.
class DbaseTextCodec {
public:
    explicit DbaseTextCodec(const QString &codePage);
    ~DbaseTextCodec();
    DbaseTextCodec(const DbaseTextCodec &) = delete;
    DbaseTextCodec &operator=(const DbaseTextCodec &) = delete;

    bool isValid() const;
    QString codePage() const { return mCodePage; }

    // invalid (optional) counts the bytes that were not characters.
    QString decode(const char *bytes, qsizetype size, int *invalid = nullptr) const;
    QString decode(const QByteArray &bytes, int *invalid = nullptr) const
    {
        return decode(bytes.constData(), bytes.size(), invalid);
    }
    // The bytes of text, or false in *ok when a character has no bytes in this code page.
    QByteArray encode(const QString &text, bool *ok) const;

private:
    struct Impl;
    QString mCodePage;
    std::unique_ptr<Impl> d;
};

// Whether bytes are valid UTF-8 (plain ASCII is).
bool isValidUtf8(const char *bytes, qsizetype size);

} // namespace quill
