// The cell overview window: the current page as a miniature sheet of cell thumbnails, the
// page tabs, and adding and deleting pages.
#pragma once

#include "WorkAreaPrompts.h"
#include "document/ShownValues.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabBar;

namespace quill {

class CaptionFile;
class CellEditor;
class LabelDocument;
class OverviewSheetView;

// The contents of the main window's overview dock (OverviewDock). It follows the document's signals
// (sheet, pages, current cell, object changes) by itself. A change of the current cell or page
// and a page deleted are announced by the document itself (ChangeEvent), so that typing in
// place and the selection let go of the cell first.
class TprvLabelWorkForm : public QWidget {
    Q_OBJECT
public:
    // captions gives the delete question ([MainMessage] DeletePage, DeletePageCaption); it
    // must outlive the window. document may be null and is not owned.
    TprvLabelWorkForm(LabelDocument *document, const CaptionFile &captions,
                      const WorkAreaPrompts &prompts, QWidget *parent = nullptr);

    void setDocument(LabelDocument *document);
    // Pages are added and deleted through the editor, as undoable steps (without one, the
    // buttons do nothing).
    void setEditor(CellEditor *editor);
    OverviewSheetView *sheetView() const { return mSheetView; }

    // The records field-bound objects show in the thumbnails (see PaintContext).
    void setFieldValues(const QHash<QString, QString> &labelRecord,
                        const QHash<QString, QString> &barcodeRecord,
                        const QString &emptyFieldText = {});
    void clearFieldValues();
    // The record and serial the work area shows, for the thumbnails to draw alike.
    void setShownValues(const ShownValues &values);

    // Makes cell n of the current page current (a click on its thumbnail).
    void selectCell(int cell);
    // Shows page p (from 1), keeping the cell number (a click on its tab).
    void selectPage(int page);
    // Adds an empty page after the last; nothing with 10 pages. The current page stays.
    void AddPageBtnClick();
    // Asks, then deletes the current page; never the last one.
    void DeletePageBtnClick();
    // Marks the other cells for the "apply to all" question, or clears the marks.
    void setOthersMarked(bool marked);

    // Title, page label, tabs, buttons and thumbnails from the document.
    void refresh();

signals:
    // The "전체적용" button: copy the selection into every other cell.
    void masterApplyClicked();
    // The window was closed by the user (the View menu's item loses its check).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void syncTabs();

    QPointer<LabelDocument> mDocument;
    QPointer<CellEditor> mEditor;
    const CaptionFile &mCaptions;
    WorkAreaPrompts mPrompts;
    OverviewSheetView *mSheetView = nullptr;
    QLabel *mPageLabel = nullptr;
    QLabel *mCellLabel = nullptr; // the page and cell being edited
    QTabBar *mTabs = nullptr;
    QPushButton *mAddPage = nullptr;
    QPushButton *mDeletePage = nullptr;
    QPushButton *mMasterApply = nullptr;
    bool mSyncing = false;
};

} // namespace quill
