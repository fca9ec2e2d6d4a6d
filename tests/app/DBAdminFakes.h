// The data list manager's tests: a fake of the windows it opens (answers scripted by the test,
// calls recorded), a small list written for each test, and mouse clicks on the grid's rows.
#pragma once

#include "datalists/DBAdminDialogs.h"
#include "datalists/DataListFile.h"
#include "datalists/DataSet.h"

#include "MouseEvents.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>
#include "TestPaths.h"

namespace quilltest {

using namespace quill;
using namespace Qt::StringLiterals;

// Inline, so every test file that includes this header shares one copy of each fixture path, built
// once at start-up from the shared fixtures folder.
inline const QString kProfiles = TestPaths::sharedFixturesDir() + QStringLiteral("/excel/profiles.xls");
inline const QString kNwind = TestPaths::sharedFixturesDir() + QStringLiteral("/access/nwind.mdb");

// Records answers scripted by a test and what the manager asked.
class FakeDialogs : public DBAdminDialogs {
public:
    // Each entry is the caption and the text joined by '|', so a test can compare a whole message
    // with one string.
    QStringList informed; // "caption|text"
    QStringList asked;
    // Every ask() returns this, whatever buttons the manager offered.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Returned by each chooseList(); chooseListCalls and filterSeen record how often it was called
    // and the last filter it was given.
    TSendDBName listToOpen;
    QString filterSeen;
    int chooseListCalls = 0;
    TSendDBName serverListToOpen;
    TSendDBName exportTarget;
    // Returned unchanged by search(), sort() and printRange(); left empty, the fake gives back no
    // value.
    std::optional<ListSearch> searchAnswer;
    std::optional<ListSort> sortAnswer;
    std::optional<QPair<int, int>> rangeAnswer;
    // Called with the list and the modify flag; the counters below go up on every call, whether or
    // not a hook is set.
    std::function<bool(DataSet &, bool)> onEnter;
    std::function<bool(DataSet &, bool)> onFields;
    int entryCalls = 0;
    int fieldCalls = 0;
    std::optional<LabelSendResult> labelAnswer;
    std::optional<BarcodeSendResult> barcodeAnswer;
    // The selection from the last sendToLabels() or makeBarcode(), each overwriting it;
    // barcodeKind keeps the kind of the last makeBarcode() only.
    std::optional<ManagerSelection> sent;
    int barcodeKind = 0;

    void inform(QWidget *, const QString &caption, const QString &text) override
    {
        informed.append(caption + u'|' + text);
    }
    QMessageBox::StandardButton ask(QWidget *, const QString &caption, const QString &text,
        QMessageBox::StandardButtons) override
    {
        asked.append(caption + u'|' + text);
        return answer;
    }
    TSendDBName chooseList(QWidget *, const QString &filter) override
    {
        ++chooseListCalls;
        filterSeen = filter;
        return listToOpen;
    }
    TSendDBName chooseServerList(QWidget *) override { return serverListToOpen; }
    TSendDBName chooseExport(QWidget *, const DataTable &) override { return exportTarget; }
    std::optional<ListSearch> search(QWidget *, const QStringList &) override
    {
        return searchAnswer;
    }
    std::optional<ListSort> sort(QWidget *, const QStringList &) override { return sortAnswer; }
    std::optional<QPair<int, int>> printRange(QWidget *, int) override { return rangeAnswer; }
    bool editFields(QWidget *, DataSet &list, bool modify) override
    {
        ++fieldCalls;
        // With no hook set, the fake reports false and leaves the list untouched.
        return onFields && onFields(list, modify);
    }
    bool enterRecords(QWidget *, DataSet &list, bool modify) override
    {
        ++entryCalls;
        return onEnter && onEnter(list, modify);
    }
    // The postal search and help windows open nothing here.
    void postalSearch(QWidget *) override { }
    std::optional<LabelSendResult> sendToLabels(
        QWidget *, const ManagerSelection &selection) override
    {
        sent = selection;
        return labelAnswer;
    }
    std::optional<BarcodeSendResult> makeBarcode(
        QWidget *, const ManagerSelection &selection, int kind) override
    {
        sent = selection;
        barcodeKind = kind;
        return barcodeAnswer;
    }
    void showHelp(QWidget *) override { }
};

// Ten records: No 1..10, names with a few containing "kim".
inline QString writeList(const QTemporaryDir &dir, const QString &name)
{
    // Both fields are text, so No holds "1" to "10" as strings; the names containing "kim" are
    // records No 2, 5 and 9.
    DataTable table;
    table.fields = {{u"No"_s, FieldType::Text, 10}, {u"Name"_s, FieldType::Text, 20}};
    const QStringList names = {u"lee"_s, u"kim a"_s, u"park"_s, u"choi"_s, u"kim b"_s, u"jung"_s,
        u"kang"_s, u"cho"_s, u"kim c"_s, u"yoon"_s};
    for (int i = 0; i < names.size(); ++i)
        table.rows.append({QString::number(i + 1), names.at(i)});
    const QString path = dir.filePath(name);
    // An empty path tells the test the list could not be written.
    return writeDataList(path, table) ? path : QString();
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click on a grid row (0-based) with the given button and keys.
inline void clickRow(QTableView *view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    Qt::MouseButton button = Qt::LeftButton)
{
    // The centre of the row's first cell, in viewport coordinates, where the events are delivered.
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    // The press reports the button as held; the release reports none held, as after a real click.
    sendMouse(view->viewport(), QEvent::MouseButtonPress, at, button, button, modifiers);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

inline QList<int> viewSelectedRows(QTableView *view)
{
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows.append(index.row());
    // Sorted, so the result does not depend on the order the rows were selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Makes a folder refuse new files, also for root (whom permissions do not stop).
inline bool lockFolder(const QString &folder, bool locked)
{
    // Without root, dropping the owner's write bit is enough; a locked folder keeps read and
    // search, so its files can still be listed.
    if (geteuid() != 0)
        return QFile::setPermissions(folder,
            locked ? QFile::ReadOwner | QFile::ExeOwner
                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // For root, the immutable attribute is set or cleared; false when chattr fails or cannot be
    // started.
    return QProcess::execute(u"chattr"_s, {locked ? u"+i"_s : u"-i"_s, folder}) == 0;
}

} // namespace quilltest
