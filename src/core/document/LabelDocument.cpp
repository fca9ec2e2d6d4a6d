#include "LabelDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quill {

LabelDocument::LabelDocument(QObject *parent) : QObject(parent)
{
    attachSheetHandler();
    resetPages();
}

LabelDocument::~LabelDocument() = default;

void LabelDocument::attachSheetHandler()
{
    // The handler belongs to the sheet object inside mWorkLabel and survives value
    // assignments to it, so attaching once is enough.
    mWorkLabel.labelSize().setChangeHandler([this](TZR_LabelSize &) {
        if (!mTurningSheet) // the turn announces itself once, when it is complete
            announce({ChangeEvent::Type::SheetChanged});
        emit changed();
    });
}

void LabelDocument::setFileName(const QString &relativeOrAbsolute)
{
    // Made absolute now, against the folder the name was given in: a relative name kept would
    // later be resolved against whatever the working folder has become (an auto-save's record
    // read by the next start, a save), and name another file.
    const QString path = relativeOrAbsolute.isEmpty()
        ? relativeOrAbsolute
        : QDir::cleanPath(QFileInfo(relativeOrAbsolute).absoluteFilePath());
    if (mFileName == path)
        return;
    mFileName = path;
    emit changed();
}

void LabelDocument::setLabelDataList(const QString &path, const QString &table)
{
    mLabelDataListPath = path;
    mLabelDataListTable = table;
}

void LabelDocument::setBarcodeDataList(const QString &path, const QString &table)
{
    mBarcodeDataListPath = path;
    mBarcodeDataListTable = table;
}

void LabelDocument::setModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    emit modifiedChanged(modified);
}

Status LabelDocument::checkCellCount(const TZR_LabelSize &sheet) const
{
    if (sheet.cellCount() <= MaxCellsPerPage)
        return {};
    return Error{QCoreApplication::translate("Document", "라벨 칸이 너무 많습니다: %1 x %2")
                     .arg(sheet.rows())
                     .arg(sheet.columns()),
                 sheet.labelCode()};
}

Status LabelDocument::newDocument(const TZR_LabelSize &sheet, const InnerCutOutline &outline,
                                  DataLists dataLists)
{
    if (Status s = checkCellCount(sheet); !s)
        return s;
    announce({ChangeEvent::Type::DocumentAboutToBeReplaced});
    mWorkLabel = TZR_WorkLabel();
    // A new document's grid is grey; the work label alone starts black.
    mWorkLabel.setGridColor(TZR_WorkLabel::DeclaredDefault::GridColor);
    mWorkLabel.setLabelSize(sheet);
    mWorkLabel.setColor(sheet.color());
    mWorkLabel.setInnerCutOutline(outline);
    mWorkLabel.fitToCell();
    mFileName.clear();
    if (dataLists == DataLists::Clear) {
        setLabelDataList({}, {});
        setBarcodeDataList({}, {});
    }
    resetPages();
    // The history lets go of its steps: the new document is its file's (none yet) state.
    emit replaced(Saved::Yes);
    announce({ChangeEvent::Type::DocumentReplaced, mCurrentPage, mCurrentCell});
    return {};
}

Status LabelDocument::setWorkLabel(const TZR_WorkLabel &workLabel)
{
    if (Status s = checkCellCount(workLabel.labelSize()); !s)
        return s;
    mWorkLabel = workLabel;
    announce({ChangeEvent::Type::SheetChanged});
    emit changed();
    return {};
}

Status LabelDocument::setLabelSize(const TZR_LabelSize &sheet)
{
    if (Status s = checkCellCount(sheet); !s)
        return s;
    mWorkLabel.setLabelSize(sheet);
    mWorkLabel.setColor(sheet.color());
    announce({ChangeEvent::Type::SheetChanged});
    emit changed();
    return {};
}

void LabelDocument::swapOrientation(OrientationTurn turn)
{
    mTurningSheet = true;
    mWorkLabel.swapOrientation(turn);
    mTurningSheet = false;
    announce({ChangeEvent::Type::SheetChanged});
    emit changed();
}

LabelPage *LabelDocument::page(int pageNumber) const
{
    if (pageNumber == 0)
        pageNumber = mCurrentPage;
    if (pageNumber < 1 || pageNumber > pageCount())
        return nullptr;
    return mPages[static_cast<size_t>(pageNumber - 1)].get();
}

std::unique_ptr<LabelCell> LabelDocument::createCell(int cellNumber) const
{
    const std::optional<CellPosition> pos = labelSize().cellPosition(cellNumber);
    const QRect bounds = pos ? labelSize().cellRect100(pos->row, pos->column) : QRect();
    return std::make_unique<LabelCell>(bounds, cellNumber - 1);
}

std::unique_ptr<LabelPage> LabelDocument::createPage(const QString &caption) const
{
    auto page = std::make_unique<LabelPage>(caption);
    for (int n = 1; n <= cellsPerPage(); ++n)
        page->appendCell(createCell(n));
    return page;
}

void LabelDocument::setCurrent(int page, int cell)
{
    if (page == mCurrentPage && cell == mCurrentCell)
        return;
    mCurrentPage = page;
    mCurrentCell = cell;
    announce({ChangeEvent::Type::CurrentCellChanged, page, cell});
}

void LabelDocument::resetPages()
{
    mPages.clear();
    mPages.push_back(createPage(QStringLiteral("Page_1")));
    setCurrent(1, 1);
    emit changed();
}

bool LabelDocument::addPage()
{
    if (pageCount() >= MaxPages)
        return false;
    mPages.push_back(createPage(QStringLiteral("Page_%1").arg(pageCount() + 1)));
    announce({ChangeEvent::Type::PagesChanged, pageCount()});
    emit changed();
    return true;
}

void LabelDocument::completeCells(int pageNumber)
{
    LabelPage *target = page(pageNumber);
    if (!target || target->cellCount() >= cellsPerPage())
        return;
    for (int n = target->cellCount() + 1; n <= cellsPerPage(); ++n)
        target->appendCell(createCell(n));
    emit changed();
}

void LabelDocument::clearPages()
{
    mPages.clear();
}

bool LabelDocument::appendPage(std::unique_ptr<LabelPage> page)
{
    if (!page || pageCount() >= MaxPages)
        return false;
    mPages.push_back(std::move(page));
    return true;
}

void LabelDocument::completeLoadedPages()
{
    // A file damaged before its first page must still leave a usable document.
    if (mPages.empty())
        mPages.push_back(createPage(QStringLiteral("Page_1")));
    for (int p = 1; p <= pageCount(); ++p)
        completeCells(p);
    // The current cell may not have changed its number while its content did.
    mCurrentPage = mCurrentCell = 0;
    setCurrent(1, 1);
    emit changed();
}

void LabelDocument::swapContents(LabelDocument &other, Saved saved)
{
    announce({ChangeEvent::Type::DocumentAboutToBeReplaced});
    std::swap(mFileName, other.mFileName);
    std::swap(mLabelDataListPath, other.mLabelDataListPath);
    std::swap(mLabelDataListTable, other.mLabelDataListTable);
    std::swap(mBarcodeDataListPath, other.mBarcodeDataListPath);
    std::swap(mBarcodeDataListTable, other.mBarcodeDataListTable);
    // Assignments keep each document's own sheet change handler (see attachSheetHandler()).
    const TZR_WorkLabel mine = mWorkLabel;
    mWorkLabel = other.mWorkLabel;
    other.mWorkLabel = mine;
    std::swap(mPages, other.mPages);
    std::swap(mCurrentPage, other.mCurrentPage);
    std::swap(mCurrentCell, other.mCurrentCell);
    // The history lets go of its steps (and sets the modified flag) before the views rebind
    // (DocumentReplaced).
    emit replaced(saved);
    announce({ChangeEvent::Type::DocumentReplaced, mCurrentPage, mCurrentCell});
    emit changed();
}

bool LabelDocument::deleteCurrentPage()
{
    return takePage(mCurrentPage) != nullptr;
}

std::unique_ptr<LabelPage> LabelDocument::takePage(int pageNumber)
{
    if (pageCount() <= 1 || pageNumber < 1 || pageNumber > pageCount())
        return nullptr;
    if (pageNumber == mCurrentPage)
        announce({ChangeEvent::Type::CellAboutToBeLeft, mCurrentPage, mCurrentCell});
    announce({ChangeEvent::Type::PageAboutToBeRemoved, pageNumber});
    // Listeners of the announcements may have finished work in the page (typing committed):
    // the page is found again by its number.
    auto it = mPages.begin() + (pageNumber - 1);
    std::unique_ptr<LabelPage> taken = std::move(*it);
    mPages.erase(it);
    // Even at the same number the shown page is another one now.
    if (mCurrentPage > pageNumber)
        --mCurrentPage;
    mCurrentPage = std::min(mCurrentPage, pageCount());
    announce({ChangeEvent::Type::PagesChanged, pageNumber});
    announce({ChangeEvent::Type::CurrentCellChanged, mCurrentPage, mCurrentCell});
    emit changed();
    return taken;
}

bool LabelDocument::insertPage(int pageNumber, std::unique_ptr<LabelPage> page)
{
    if (!page || pageCount() >= MaxPages)
        return false;
    pageNumber = std::clamp(pageNumber, 1, pageCount() + 1);
    announce({ChangeEvent::Type::CellAboutToBeLeft, mCurrentPage, mCurrentCell});
    mPages.insert(mPages.begin() + (pageNumber - 1), std::move(page));
    completeCells(pageNumber);
    mCurrentPage = pageNumber;
    if (!cell(mCurrentPage, mCurrentCell))
        mCurrentCell = 1;
    announce({ChangeEvent::Type::PagesChanged, pageNumber});
    announce({ChangeEvent::Type::CurrentCellChanged, mCurrentPage, mCurrentCell});
    emit changed();
    return true;
}

LabelCell *LabelDocument::cell(int pageNumber, int cellNumber) const
{
    const LabelPage *target = page(pageNumber);
    if (!target)
        return nullptr;
    return target->cell(cellNumber == 0 ? mCurrentCell : cellNumber);
}

bool LabelDocument::selectCell(int cellNumber, int pageNumber)
{
    const LabelPage *target = page(pageNumber);
    if (!target || !target->cell(cellNumber))
        return false;
    const int p = pageNumber == 0 ? mCurrentPage : pageNumber;
    if (p != mCurrentPage || cellNumber != mCurrentCell)
        announce({ChangeEvent::Type::CellAboutToBeLeft, mCurrentPage, mCurrentCell});
    setCurrent(p, cellNumber);
    return true;
}

} // namespace quill
