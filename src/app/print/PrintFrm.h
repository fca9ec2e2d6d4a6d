// The print dialog of the print command: printer, offsets, range of cells, copies, cut marks.
#pragma once

#include "PrintServices.h"
#include "printing/PrintDialogSettings.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSettings;
class QSpinBox;

namespace quill {

class FeedGroup;
class OffsetGroup;
class PrintPreviewPicture;
class PrinterGroup;
class TapeLengthGroup;

// Controls carry the names the print command, the tests and scripted sessions look them up by
// (PrinterComboBox, Rdo_Part, Spe_From, PdfFileEdit, ...). The offsets come from and go to the
// settings; every other choice starts from its first value at every use. Keys: Alt+F the PDF
// file name, Alt+S the start cell, Alt+A the part print, Alt+C the copies; Enter anywhere
// presses "인쇄".
class TPrintFrm : public QDialog {
    Q_OBJECT
public:
    // settings must outlive the dialog; services are copied.
    TPrintFrm(QSettings &settings, const PrintServices &services, QWidget *parent = nullptr);

    // Chk_AllPrint is disabled when the design prints replicated anyway.
    void setDesignReplicated(bool replicated);
    // The fields of the data lists that may give each record's number of labels; the row
    // "수량 필드" stays hidden when there is none.
    void setQuantityFields(const QStringList &fields);
    // A continuous tape's document: "라벨 길이" is shown at the document's own length (stockMm:
    // the tape's default), and the job prints each label as long as it says.
    void setTapeLength(const TapeLength &documentLength, double stockMm);
    // The chosen quantity field; empty: one label per record.
    QString quantityField() const;
    // The dialog's choices, for setUpPrintRun (PrintDialogSettings::applyTo).
    PrintDialogSettings printSettings() const;
    // The printer chosen; empty when the PDF file is.
    QString printerName() const;
    // "PDF 파일" is the destination: the run writes pdfPath().
    bool printsToPdf() const;
    // The PDF file as typed in "파일 이름": a relative name counts in the proposed file's
    // folder, ".pdf" is added when missing.
    QString pdfPath() const;
    // The file name proposed (see proposedPdfPath); the dialog starts with "라벨.pdf" in the
    // documents folder.
    void setProposedPdfPath(const QString &path);
    // The live preview of the first sheet: renders the dialog's choices to fit a size. Without
    // one the picture stays empty.
    using PreviewRenderer
        = std::function<Result<QImage>(const PrintDialogSettings &options, QSize maxSize)>;
    void setPreviewRenderer(PreviewRenderer renderer);
    PrintPreviewPicture *previewPicture() const { return mPreview; }
    // What the dialog's choices will print ("라벨 40개, 용지 2장 (5번째 칸부터)"), shown in
    // Lbl_PrintCount and told anew at every change of a choice. Without one it stays empty.
    using CountText = std::function<QString(const PrintDialogSettings &options)>;
    void setCountText(CountText countText);
    // After a run that stopped part-way: "N번째 장부터 인쇄" is shown, ticked, so that the next
    // run starts at the sheet that failed. 0 hides it.
    void setResumeSheet(int sheet);
    // The sheet the run starts at: the offered sheet while its box is ticked, otherwise 1.
    int firstSheet() const;
    // What the printer's "속성" dialog set for it; nothing when it was never set up.
    std::optional<PrinterSettings> printerSettings() const;

    // "인쇄": with the PDF file chosen, refuses a file that cannot be written and asks before
    // replacing one; then writes the offsets to the settings and accepts. Cancelling writes
    // nothing.
    void Button1Click();

private:
    void loadOffsets();
    void addShortcuts();
    void watchOptions();
    void focusPdfFile();
    void focusStartCell();
    void focusPart();
    void focusCopies();
    QGroupBox *createRangeGroup();
    QGroupBox *createCopiesGroup();
    QGroupBox *createSettingsGroup();
    void updateRangeControls();
    void updateCopyControls();
    void updateCount();

    QSettings &mSettings;
    PrintServices mServices;
    QString mProposedPdf;
    PrintPreviewPicture *mPreview = nullptr;
    PrinterGroup *mPrinter = nullptr;
    OffsetGroup *mOffsets = nullptr;
    FeedGroup *mFeed = nullptr;
    TapeLengthGroup *mTapeLength = nullptr;
    QRadioButton *mAll = nullptr;
    QRadioButton *mStart = nullptr;
    QRadioButton *mPart = nullptr;
    QSpinBox *mStartCell = nullptr;
    QSpinBox *mPartFrom = nullptr;
    QSpinBox *mPartCount = nullptr;
    QLabel *mStartCellLabel = nullptr;
    QLabel *mPartFromLabel = nullptr;
    QLabel *mPartCountLabel = nullptr;
    QCheckBox *mAllPrint = nullptr;
    QCheckBox *mResume = nullptr;
    int mResumeSheet = 0;
    QRadioButton *mPaperSheets = nullptr;
    QRadioButton *mLabelSheets = nullptr;
    QSpinBox *mPaperCount = nullptr;
    QSpinBox *mLabelCount = nullptr;
    QLabel *mPaperCountLabel = nullptr;
    QLabel *mLabelCountLabel = nullptr;
    QCheckBox *mCutLine = nullptr;
    QLabel *mQuantityLabel = nullptr;
    QComboBox *mQuantityField = nullptr;
    QLabel *mCount = nullptr;
    CountText mCountText;
};

} // namespace quill
