// Latin words a window shows its user: every visible caption, title, tool tip, list item and
// column heading, less the words that are rightly Latin (units, codes, font names, barcode
// kinds, file extensions, the product's name). A scan of the widgets' texts, not of pixels.
#pragma once

#include "barcode/BarcodeKindList.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

namespace quilltest {

// The words allowed in Latin letters, compared without case.
inline const QSet<QString> &latinAllowList()
{
    static const QSet<QString> allowed = [] {
        QSet<QString> words;
        const auto add = [&words](const QString &text) {
            static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
            for (auto it = word.globalMatch(text); it.hasNext();)
                words.insert(it.next().captured().toLower());
        };
        // Units; codes of files, encodings and colours; key names; the program's name.
        add(QStringLiteral(
            "mm cm pt px dpi KB MB GB PDF CSV TSV TXT XLS XLSX DBF DB HTML PNG JPG JPEG BMP GIF SVG ICO "
            "EMF WMF ANI TIF TIFF EUC KR CP UTF ASCII ANSI RGB RRGGBB Ctrl Shift Alt Enter Esc Tab Del "
            "Ins PgUp PgDn Home End QuillLabel serial date ID No CD DVD"));
        // Paper sizes, as the catalogue names its sheets ("해외 US Letter", "해외 SRA3").
        add(QStringLiteral("Letter Legal US SRA"));
        // Names of the file formats the data lists read.
        add(QStringLiteral("Access Excel OpenDocument Paradox dBase SQLite"));
        for (const QString &family : QFontDatabase::families())
            add(family);
        for (const auto list : {quill::BarcodeKindListKind::Linear, quill::BarcodeKindListKind::Matrix})
            for (const quill::BarcodeKindEntry &entry : quill::barcodeKindEntries(list))
                add(entry.name);
        return words;
    }();
    return allowed;
}

// The Latin words of text outside the allow-list: file names, paths, addresses and extensions
// ("*.csv") are names, not words, and are skipped.
inline QStringList strayLatinWords(QString text)
{
    // A copyright notice is written as the law has it.
    if (text.trimmed().startsWith(QLatin1String("Copyright")))
        return {};
    static const QRegularExpression names(QStringLiteral(
        R"((\w+://\S+)|(\S*[/\\]\S*)|(\S+@\S+)|(\*?\.\w+\b)|(\S+\.\w{2,4}\b))"));
    text.replace(names, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (!latinAllowList().contains(w.toLower()))
            found << w;
    }
    return found;
}

// Everything a window shows in words, each with where it stands.
inline QList<QPair<QString, QString>> visibleTexts(QWidget *window)
{
    QList<QPair<QString, QString>> texts{{QStringLiteral("title"), window->windowTitle()}};
    const auto plain = [](const QString &text) {
        return Qt::mightBeRichText(text) ? [&text] {
            QTextDocument d;
            d.setHtml(text);
            return d.toPlainText();
        }() : text;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString where = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName();
        if (!w->toolTip().isEmpty())
            texts.append({where + QStringLiteral(" tool tip"), plain(w->toolTip())});
        if (auto *label = qobject_cast<QLabel *>(w))
            texts.append({where, plain(label->text())});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts.append({where, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts.append({where, group->title()});
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                texts.append({where, box->itemText(i)});
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({where, tabs->tabText(i)});
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                texts.append({where, header->model()->headerData(i, header->orientation()).toString()});
    }
    return texts;
}

inline bool hasHangul(const QString &text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x318E) || (u >= 0x1100 && u <= 0x11FF))
            return true;
    }
    return false;
}

// "where: text" for every text of window in Korean letters, in the English interface. Data is
// never translated: the texts of the document and lists on screen (allowed) and the fonts'
// own names pass.
inline QStringList strayHangulTexts(QWidget *window, const QStringList &allowed = {})
{
    static const QStringList families = QFontDatabase::families();
    QStringList found;
    for (auto [where, text] : visibleTexts(window)) {
        for (const QString &data : allowed)
            text.remove(data);
        for (const QString &family : families)
            if (hasHangul(family))
                text.remove(family);
        if (hasHangul(text))
            found << QStringLiteral("%1: %2").arg(where, text.left(80));
    }
    return found;
}

// "where: text" for every text of window holding a stray Latin word.
inline QStringList strayLatinTexts(QWidget *window)
{
    QStringList found;
    for (const auto &[where, text] : visibleTexts(window))
        if (!strayLatinWords(text).isEmpty())
            found << QStringLiteral("%1: %2").arg(where, text.left(80));
    return found;
}

} // namespace quilltest
