// Where a worksheet's rows and cells stand in its XML.
#include "XlsxSheetXml.h"

#include "XlsxParts.h"

#include <algorithm>

namespace quill {
namespace {

// One tag found by nextTag: its kind, its bytes [begin, end) from '<' to just past '>', and views
// of its qualified name and of the attribute text between the name and '>'. The views point into
// the scanned document, so they are valid only while it lives.
struct Tag {
    enum Kind { Open, Close, Empty } kind = Open;
    qsizetype begin = 0, end = 0;
    QByteArrayView qname, attributes;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The next tag from pos; comments, CDATA, processing instructions and declarations are
// passed over (text between tags is never looked at: it holds no '<').
bool nextTag(QByteArrayView xml, qsizetype &pos, Tag *tag, bool *damaged)
{
    for (;;) {
        const qsizetype at = xml.indexOf('<', pos);
        if (at < 0)
            return false;
        const QByteArrayView rest = xml.sliced(at);
        QByteArrayView terminator;
        if (rest.startsWith("<!--"))
            terminator = "-->";
        else if (rest.startsWith("<![CDATA["))
            terminator = "]]>";
        else if (rest.startsWith("<?"))
            terminator = "?>";
        else if (rest.startsWith("<!"))
            terminator = ">";
        // Comments, CDATA, processing instructions and declarations are skipped whole. If one has
        // no terminator, the document is marked damaged instead of just ended, so the caller can
        // tell a cut-off part from one that has no more tags.
        if (!terminator.isEmpty()) {
            const qsizetype end = xml.indexOf(terminator, at + 2);
            if (end < 0) {
                *damaged = true;
                return false;
            }
            pos = end + terminator.size();
            continue;
        }
        // Scans for the closing '>' outside quoted values, so a '>' inside a="x>y" does not end
        // the tag. A quote closes only on the same character that opened it.
        char quote = 0;
        qsizetype i = at + 1;
        for (; i < xml.size(); ++i) {
            const char c = xml.at(i);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        // No '>' before the end means the tag is cut off.
        if (i >= xml.size()) {
            *damaged = true;
            return false;
        }
        tag->begin = at;
        tag->end = i + 1;
        pos = i + 1;
        qsizetype nameStart = at + 1;
        tag->kind = Tag::Open;
        if (xml.at(nameStart) == '/') {
            tag->kind = Tag::Close;
            ++nameStart;
        } else {
            // Trailing spaces before '>' are skipped, so both <row/> and <row /> count as Empty.
            qsizetype last = i - 1;
            while (last > at && isSpace(xml.at(last)))
                --last;
            if (xml.at(last) == '/')
                tag->kind = Tag::Empty;
        }
        // The name ends at the first space, '/' or '>'. The rest up to '>' is the attribute text,
        // which for an Empty tag still ends with '/'.
        qsizetype nameEnd = nameStart;
        while (nameEnd < i && !isSpace(xml.at(nameEnd)) && xml.at(nameEnd) != '/' && xml.at(nameEnd) != '>')
            ++nameEnd;
        tag->qname = xml.sliced(nameStart, nameEnd - nameStart);
        tag->attributes = xml.sliced(nameEnd, i - nameEnd);
        return true;
    }
}

// Drops any namespace prefix: "x:row" gives "row", and a name with no ':' is returned as it is.
QByteArrayView localName(QByteArrayView qname)
{
    const qsizetype colon = qname.lastIndexOf(':');
    return colon < 0 ? qname : qname.sliced(colon + 1);
}

// The value of the unprefixed attribute name, as a view into the document; null for none.
QByteArrayView attribute(QByteArrayView attributes, QByteArrayView name)
{
    qsizetype i = 0;
    while (i < attributes.size()) {
        // Skips spaces and also '/', the trailing slash of an empty tag's attribute text.
        while (i < attributes.size() && (isSpace(attributes.at(i)) || attributes.at(i) == '/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < attributes.size() && attributes.at(i) != '=' && !isSpace(attributes.at(i)))
            ++i;
        const QByteArrayView found = attributes.sliced(nameStart, i - nameStart);
        while (i < attributes.size() && (isSpace(attributes.at(i)) || attributes.at(i) == '='))
            ++i;
        // A name with no value after it ends the search.
        if (i >= attributes.size())
            break;
        // The value runs from the quote character after '=' to its next occurrence. It is not
        // unescaped, so entity references stay as written. For example, with ` r="A1" s="3"` and
        // name "s", the first pass finds r, steps past "A1", and the second returns "3".
        const char quote = attributes.at(i);
        const qsizetype valueStart = ++i;
        while (i < attributes.size() && attributes.at(i) != quote)
            ++i;
        if (found == name)
            return attributes.sliced(valueStart, qMin(i, attributes.size()) - valueStart);
        ++i;
    }
    // An absent attribute gives a default (null) view, so callers can tell absence from an empty
    // value with isNull().
    return {};
}

Error layoutError(const QString &what)
{
    return Error(QStringLiteral("the sheet's XML %1").arg(what));
}

} // namespace

// Linear search in written order; the first cell with that column wins, and nullptr if there is
// none.
const XlsxCellPlace *XlsxRowPlace::cell(int column) const
{
    for (const XlsxCellPlace &c : cells) {
        if (c.column == column)
            return &c;
    }
    return nullptr;
}

// Binary search; it relies on rows being strictly ascending by number, which scanSheetLayout
// enforces.
const XlsxRowPlace *XlsxSheetLayout::row(qint64 number) const
{
    const auto it = std::lower_bound(rows.cbegin(), rows.cend(), number,
                                     [](const XlsxRowPlace &r, qint64 n) { return r.number < n; });
    return it != rows.cend() && it->number == number ? &*it : nullptr;
}

Result<XlsxSheetLayout> scanSheetLayout(const QByteArray &document)
{
    const QByteArrayView xml(document);
    XlsxSheetLayout layout;
    // The size of this stack is the depth: worksheet 0, sheetData 1, row 2, c 3, a cell's children
    // 4.
    QList<QByteArrayView> open; // local names of the open elements
    qsizetype pos = 0;
    bool damaged = false;
    Tag tag;
    while (nextTag(xml, pos, &tag, &damaged)) {
        const QByteArrayView name = localName(tag.qname);
        if (tag.kind == Tag::Close) {
            // A close tag must match the innermost open element by local name.
            if (open.isEmpty() || open.last() != name)
                return layoutError(QStringLiteral("is damaged (an element ends that is not open)"));
            open.removeLast();
            // After the pop, the depth equals that of the element just closed. So "c" at depth 3
            // extends the last cell's end past "</c>", and "row" at depth 2 does the same for the
            // last row.
            const qsizetype depth = open.size();
            if (name == "c" && depth == 3 && !layout.rows.isEmpty() && !layout.rows.last().cells.isEmpty())
                layout.rows.last().cells.last().end = tag.end;
            else if (name == "row" && depth == 2 && !layout.rows.isEmpty())
                layout.rows.last().end = tag.end;
            else if (name == "sheetData" && depth == 1) {
                layout.sheetDataCloseBegin = tag.begin;
                layout.sheetDataEnd = tag.end;
            }
            continue;
        }
        const qsizetype depth = open.size(); // of the element starting here: 0 is the worksheet
        if (depth == 1 && name == "sheetData") {
            if (layout.sheetDataBegin >= 0)
                return layoutError(QStringLiteral("holds two sheetData elements"));
            layout.sheetDataBegin = tag.begin;
            layout.sheetDataOpenEnd = tag.end;
            // The prefix is the qualified name minus its local name: "x:sheetData" gives "x:", and
            // an unprefixed name gives an empty prefix.
            layout.prefix = tag.qname.first(tag.qname.size() - name.size()).toByteArray();
            // For <sheetData/>, the close position is the tag itself, so the final "holds no
            // sheetData" check still passes.
            if (tag.kind == Tag::Empty) {
                layout.sheetDataSelfClosing = true;
                layout.sheetDataCloseBegin = tag.begin;
                layout.sheetDataEnd = tag.end;
            }
        } else if (depth == 1 && name == "dimension") {
            const QByteArrayView ref = attribute(tag.attributes, "ref");
            if (!ref.isNull()) {
                // An offset from pointer difference, because ref views into the document. The span
                // covers only the value between the quotes, so a splice can replace just it.
                layout.dimensionBegin = ref.data() - xml.data();
                layout.dimensionEnd = layout.dimensionBegin + ref.size();
            }
        } else if (depth == 2 && name == "row" && open.value(1) == "sheetData") {
            XlsxRowPlace row;
            const QByteArrayView r = attribute(tag.attributes, "r");
            const qint64 previous = layout.rows.isEmpty() ? 0 : layout.rows.last().number;
            // A row with no r follows the previous one: after row 3 it becomes 4. An r that does
            // not parse gives 0 and is then rejected as out of order.
            row.number = r.isNull() ? previous + 1 : QByteArray(r.data(), r.size()).toLongLong();
            if (row.number <= previous)
                return layoutError(QStringLiteral("has rows out of order (row %1 after row %2)")
                                       .arg(row.number).arg(previous));
            row.begin = tag.begin;
            row.openEnd = tag.end;
            // The end starts at the start tag's end, which is right for a self-closing row. An
            // open row gets it moved past </row> when it closes.
            row.end = tag.end;
            row.selfClosing = tag.kind == Tag::Empty;
            layout.rows.append(row);
        } else if (depth == 3 && name == "c" && open.value(2) == "row" && !layout.rows.isEmpty()) {
            XlsxCellPlace cell;
            const QByteArrayView r = attribute(tag.attributes, "r");
            if (r.isEmpty())
                return layoutError(QStringLiteral("has a cell without its reference in row %1")
                                       .arg(layout.rows.last().number));
            cell.column = xlsxColumnOf(r);
            // The reference must name the enclosing row (B7 only inside row 7), and a negative
            // column from xlsxColumnOf is rejected.
            if (cell.column < 0 || xlsxRowOf(r) != layout.rows.last().number)
                return layoutError(QStringLiteral("has a cell %1 outside its row %2")
                                       .arg(QString::fromLatin1(r)).arg(layout.rows.last().number));
            cell.begin = tag.begin;
            cell.end = tag.end;
            // Kept as the bytes written; an absent attribute gives an empty array.
            cell.style = attribute(tag.attributes, "s").toByteArray();
            cell.type = attribute(tag.attributes, "t").toByteArray();
            layout.rows.last().cells.append(cell);
        } else if (depth == 4 && open.value(3) == "c" && !layout.rows.isEmpty()
                   && !layout.rows.last().cells.isEmpty()) {
            // Only children of the latest cell, at depth 4, are looked at.
            XlsxCellPlace &cell = layout.rows.last().cells.last();
            if (name == "f") {
                cell.formula = true;
                const QByteArrayView t = attribute(tag.attributes, "t");
                // An <f> without t counts as "normal"; any other t, such as "shared", is kept as
                // written.
                cell.formulaType = t.isEmpty() ? QByteArray("normal") : t.toByteArray();
            } else if (name == "v" || name == "is") {
                cell.hasValue = true;
            }
        } else if (name == "mergeCell") {
            layout.features.append(QStringLiteral("merged cells"));
        } else if (name == "autoFilter") {
            layout.features.append(QStringLiteral("an autofilter"));
        } else if (name == "tablePart") {
            layout.features.append(QStringLiteral("an Excel table"));
        }
        // Only Open tags are pushed; an Empty tag holds nothing, so the depth stays as it was.
        if (tag.kind == Tag::Open)
            open.append(name);
    }
    // A damaged tag, or elements still open after the last tag, means the part was cut off.
    if (damaged || !open.isEmpty())
        return layoutError(QStringLiteral("is damaged (cut off)"));
    if (layout.sheetDataBegin < 0 || layout.sheetDataCloseBegin < 0)
        return layoutError(QStringLiteral("holds no sheetData"));
    layout.features.removeDuplicates();
    return layout;
}

QByteArray applySplices(const QByteArray &xml, QList<XmlSplice> splices)
{
    // A stable sort by begin keeps splices at the same offset in the order given, so two inserts
    // at one place appear in list order.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const XmlSplice &a, const XmlSplice &b) { return a.begin < b.begin; });
    QByteArray out;
    out.reserve(xml.size() + 1024);
    qsizetype pos = 0;
    for (const XmlSplice &s : std::as_const(splices)) {
        // The assert needs non-overlapping splices. Bytes between splices are copied unchanged,
        // and pos jumps to s.end, past the replaced bytes.
        Q_ASSERT(s.begin >= pos && s.end >= s.begin);
        out.append(xml.constData() + pos, s.begin - pos);
        out.append(s.text);
        pos = s.end;
    }
    out.append(xml.constData() + pos, xml.size() - pos);
    return out;
}

// Turns a self-closing start tag into an opening one by chopping '>', trailing spaces, then '/':
// <row r="5"/> gives <row r="5">.
QByteArray openedTag(QByteArrayView selfClosingTag)
{
    QByteArray text = selfClosingTag.toByteArray();
    text.chop(1); // '>'
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    if (text.endsWith('/'))
        text.chop(1);
    return text + '>';
}

} // namespace quill
