// The open label document: work label, pages of cells, current cell and document state.
#pragma once

#include "ChangeEvents.h"
#include "LabelPage.h"
#include "Result.h"
#include "ZR_WorkLabel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace quill {

// Pages and cells are numbered from 1 at this interface. A document has 1 to MaxPages pages
// (0 only between clearPages() and completeLoadedPages() while a reader fills it); every page
// holds one cell per sheet position, each with bounds from the sheet at 100 %.
// Objects keep their 100 % bounds here at all times: showing a cell at a zoom is the editor's
// mapping (ZoomMapping), never a change of the model.
class LabelDocument : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxPages = 10;
    static constexpr qint64 MaxCellsPerPage = TZR_LabelSize::MaxCellCount;

    enum class DataLists { Clear, Keep };
    // Whether contents swapped in are what a file holds (read, new) or are saved nowhere yet
    // (recovered from an auto-save, read in part from a damaged file).
    enum class Saved { Yes, No };
    Q_ENUM(Saved)

    explicit LabelDocument(QObject *parent = nullptr);
    ~LabelDocument() override;

    // Document state.
    QString fileName() const { return mFileName; } // empty for a document never saved
    void setFileName(const QString &path);
    QString autoSaveFileName() const { return mAutoSaveFileName; }
    void setAutoSaveFileName(const QString &path) { mAutoSaveFileName = path; }
    QString labelDataListPath() const { return mLabelDataListPath; }
    QString labelDataListTable() const { return mLabelDataListTable; }
    void setLabelDataList(const QString &path, const QString &table);
    QString barcodeDataListPath() const { return mBarcodeDataListPath; }
    QString barcodeDataListTable() const { return mBarcodeDataListTable; }
    void setBarcodeDataList(const QString &path, const QString &table);
    // Whether the document differs from its file: the edit history's state (steps done or
    // undone since Save or Open, or a change it could not record), which alone sets it. A
    // document without a history is never modified.
    bool isModified() const { return mModified; }
    // Before the document is judged or read as a whole (the save question, Save, printing):
    // work still open in an editor (typing in place) joins the model first.
    void finishOpenWork() { emit openWorkDue(); }

    const TZR_WorkLabel &workLabel() const { return mWorkLabel; }
    // Changes made through this reference are announced by the caller with notifyChanged();
    // size changes of the sheet announce themselves.
    TZR_WorkLabel &workLabel() { return mWorkLabel; }
    const TZR_LabelSize &labelSize() const { return mWorkLabel.labelSize(); }

    // A new document for a sheet: a fresh work label taking the sheet and its
    // paper colour, the given inner cut outline, no file name, one page of cells with cell 1
    // current, not modified. Fails (changing nothing) when the sheet has too many cells.
    Status newDocument(const TZR_LabelSize &sheet, const InnerCutOutline &outline = {},
                       DataLists dataLists = DataLists::Clear);
    // Replaces the work label as read from a file (its sheet and everything else);
    // the pages are left alone. Fails like newDocument.
    Status setWorkLabel(const TZR_WorkLabel &workLabel);
    // Replaces the sheet and takes its paper colour; the pages are left alone.
    Status setLabelSize(const TZR_LabelSize &sheet);
    // Turns the sheet between portrait and landscape (see TZR_LabelSize::swapOrientation);
    // cells and objects stay where they are.
    void swapOrientation(OrientationTurn turn = OrientationTurn::ToPortrait);

    // Pages.
    int pageCount() const { return static_cast<int>(mPages.size()); }
    // Page p, 0 meaning the current page; nullptr outside the range.
    LabelPage *page(int pageNumber) const;
    // Deletes every page and adds one; cell 1 of page 1 becomes current.
    void resetPages();
    // Adds a page of empty cells after the last; false (nothing done) with MaxPages pages.
    bool addPage();
    // Appends missing cells to a page so that it holds one per sheet position.
    void completeCells(int pageNumber);
    // For readers: clearPages(), appendPage() per page read, then completeLoadedPages(), which
    // completes every page, adds one when none was read and makes cell 1 of page 1 current.
    void clearPages();
    bool appendPage(std::unique_ptr<LabelPage> page);
    void completeLoadedPages();
    // Deletes the current page with its cells and objects; never the last page. The current
    // page stays at its number, or becomes the last page when it was the last one.
    bool deleteCurrentPage();
    // Removes page p and hands it over (undo keeps it); nullptr for the last page or outside
    // the range. The current page follows like deleteCurrentPage().
    std::unique_ptr<LabelPage> takePage(int pageNumber);
    // Puts a page taken before back at number p (clamped to the end) and shows it; false with
    // MaxPages pages.
    bool insertPage(int pageNumber, std::unique_ptr<LabelPage> page);

    // Cells.
    int cellsPerPage() const { return static_cast<int>(labelSize().cellCount()); }
    // Cell n of page p; n 0 means the current cell, p 0 the current page. nullptr when there is
    // no such cell (for example on a sheet with no rows).
    LabelCell *cell(int pageNumber, int cellNumber) const;
    LabelCell *currentCellPanel() const { return cell(0, 0); }
    int currentPage() const { return mCurrentPage; }
    int currentCell() const { return mCurrentCell; }
    // Makes cell n of page p current; false (nothing changed) when that cell does not exist.
    bool selectCell(int cellNumber, int pageNumber);

    // Exchanges everything a file holds (sheet, pages, names, data lists, current cell) with
    // other, which then holds this document's old contents: a document read on the side
    // replaces the open one in one call, and a failed read never touches it. Emits
    // replaced(saved), then the usual change signals.
    void swapContents(LabelDocument &other, Saved saved = Saved::Yes);

    // Emits changed(); for edits made through the cell and object pointers.
    void notifyChanged() { emit changed(); }
    // Tells documentChanged(event): the editor and the history announce the changes they make
    // through the cell pointers (objects edited, cells replaced by undo) here.
    void announce(const ChangeEvent &event) { emit documentChanged(event); }

signals:
    // Every change, typed, in the order it happens (see ChangeEvent); the "about to" events
    // come while the old state is still there.
    void documentChanged(const quill::ChangeEvent &event);
    // Kept beside the typed event for changes of the work label's settings made through
    // workLabel() and for the file name; everything else is told by documentChanged().
    void changed();
    // Every page and cell was exchanged for another document's (views and undo let go of
    // them); saved tells the history whether the new contents are unsaved work.
    void replaced(quill::LabelDocument::Saved saved);
    void modifiedChanged(bool modified);
    // finishOpenWork() was called.
    void openWorkDue();

private:
    friend class EditHistory; // the one writer of the modified flag
    void setModified(bool modified);

    Status checkCellCount(const TZR_LabelSize &sheet) const;
    void attachSheetHandler();
    std::unique_ptr<LabelPage> createPage(const QString &caption) const;
    std::unique_ptr<LabelCell> createCell(int cellNumber) const;
    void setCurrent(int page, int cell);

    QString mFileName;
    QString mAutoSaveFileName;
    QString mLabelDataListPath;
    QString mLabelDataListTable;
    QString mBarcodeDataListPath;
    QString mBarcodeDataListTable;
    TZR_WorkLabel mWorkLabel;
    std::vector<std::unique_ptr<LabelPage>> mPages;
    int mCurrentPage = 1;
    int mCurrentCell = 1;
    bool mModified = false;
    bool mTurningSheet = false;
};

} // namespace quill
