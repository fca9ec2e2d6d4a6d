// Every text a dialog shows its user (title, labels, buttons, group titles, list items, line
// edits' text and hints), for scans of words left in English or misspelt.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace quilltest {

inline QStringList shownTexts(QWidget *dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->text() << edit->placeholderText();
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The words users found left in English, misspelt or spaced out, and the undo wordings other
// than the one chosen (실행 취소 / 다시 실행).
inline QStringList strayWords(const QStringList &texts)
{
    static const QRegularExpression stray(QStringLiteral(
        "\\b(Other|All|R\\.Rect|Rectangle|Circle|Start/End|Quilllabel|noname)\\b|윗쪽|라 +운 +딩|종 이"
        "|되돌리기|다시하기|바코드 모드"));
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(stray))
            found << text;
    }
    return found;
}

} // namespace quilltest
