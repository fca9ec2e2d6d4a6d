// The encodings a text list is read in, the user's choice of encoding and separator for a list,
// and a decoder that takes a file's bytes in pieces.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace quill {

// How a text list's bytes are read.
enum class TextEncoding { Utf8, Cp949, Utf16LE, Utf16BE, Windows1252, Johab };

// What the user asked for: Auto tells the encoding from the bytes (a byte order mark, else
// UTF-8 when every line is, else CP949 when the bytes are CP949, else Windows-1252 with a
// warning). Utf16 is little-endian unless a byte order mark says otherwise. Johab is never
// guessed: its bytes read as CP949 too often.
enum class TextEncodingChoice { Auto, Utf8, Cp949, Utf16, Windows1252, Johab };

struct TextReadOptions {
    TextEncodingChoice encoding = TextEncodingChoice::Auto;
    char delimiter = 0; // 0: told from the file's first lines
    bool isAuto() const { return encoding == TextEncodingChoice::Auto && delimiter == 0; }
};

// Names as the command line takes them (case-insensitive): auto, utf-8, cp949 (euc-kr, uhc),
// utf-16 (utf-16le, utf-16be), windows-1252 (cp1252), johab. False for any other.
bool parseTextEncoding(const QString &name, TextEncodingChoice *choice);
// ",", ";", "|", "tab", "pipe", "comma", "semicolon", or any one ASCII character but a quote,
// a line break or a letter or digit. False for any other.
bool parseTextDelimiter(const QString &name, char *delimiter);
QString textEncodingName(TextEncoding encoding);
QString textDelimiterName(char delimiter);

// The choice for one list file, kept while the program runs: every reader of the file (the
// list manager, printing, the write-back reading it again) reads it the same way. A choice of
// Auto and a sniffed separator forgets the file.
void setTextListOptions(const QString &path, const TextReadOptions &options);
TextReadOptions textListOptions(const QString &path);

// The encoding of a file's byte order mark, and the mark's length (0 when none).
int textBomLength(const QByteArray &start, TextEncoding *encoding);

// Decodes bytes given in pieces: a character split between two pieces is kept for the next.
// Bytes the encoding cannot read become U+FFFD and set lostCharacters().
class TextBytesDecoder {
public:
    // keepBom: a byte order mark at the start is a character (reading from a record's start).
    explicit TextBytesDecoder(TextEncoding encoding, bool keepBom = false);
    ~TextBytesDecoder();
    QString decode(QByteArrayView bytes);
    QString finish(); // what a character cut off at the end leaves
    bool lostCharacters() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The first line (from 1; lines end at "\r\n", "\n" or "\r") holding bytes the encoding does not
// define; 0 when every byte reads. For the encodings whose line breaks are single bytes
// (all but UTF-16, which always gives 0). The file is read from its start in blocks.
Result<int> firstUndecodableLine(QFile &file, const QString &path, TextEncoding encoding);

} // namespace quill
