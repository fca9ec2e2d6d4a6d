// The printer group of both print dialogs: printer list, driver, port and status, setup.
#pragma once

#include "PrintServices.h"

#include <QGroupBox>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quill {

// Choosing a printer makes it the current printer of the program (the one the next dialog
// selects and the print run uses) and shows its driver, port and status. A failing status
// query shows its message and leaves the labels as they were.
class PrinterGroup : public QGroupBox {
    Q_OBJECT
public:
    // Without a current printer the print dialog takes the first one; the page range dialog
    // then selects none.
    enum class Fallback { FirstPrinter, None };
    // The print dialog also offers writing a PDF file, as the last entry of the printer list
    // with a file name row; it is the only entry, chosen, when no printer is installed.
    enum class Pdf { Offered, NotOffered };

    PrinterGroup(const PrintServices &services, Fallback fallback, QWidget *parent = nullptr,
                 Pdf pdf = Pdf::NotOffered);

    // The PDF entry's caption.
    static QString pdfEntryText();

    // The chosen printer's name, trimmed; empty when none or the PDF file is chosen.
    QString printerName() const;
    bool pdfChosen() const;
    // Chooses the PDF entry (when offered), as the user would.
    void choosePdf();
    // The file name row ("파일 이름"); null when the PDF is not offered.
    QLineEdit *pdfFileEdit() const { return mPdfFile; }
    // What "속성" last set for the chosen printer; nothing when it was never set up.
    std::optional<PrinterSettings> printerSettings() const;

    // The program's current printer: the last one chosen in a dialog, else the system default.
    static QString currentPrinterName();
    static void setCurrentPrinterName(const QString &name);
    // The settings made in a printer's setup dialog stay with that printer for the program's
    // life, as the system keeps them for its current printer; every print run to it uses them.
    static std::optional<PrinterSettings> settingsOf(const QString &printer);
    static void setSettingsOf(
        const QString &printer, const std::optional<PrinterSettings> &settings);

signals:
    // "여백수정": show or hide the offset group.
    void offsetButtonClicked();
    // Another printer or the PDF file was chosen.
    void destinationChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill(Fallback fallback);
    void printerChanged(int index);
    void openSetup();
    void addPdfRow(QGridLayout *grid, int row);
    void browsePdf();

    PrintServices mServices;
    QComboBox *mPrinters = nullptr;
    QLabel *mState = nullptr;
    QLabel *mDriver = nullptr;
    QLabel *mPort = nullptr;
    QLabel *mDescription = nullptr;
    QPushButton *mSetup = nullptr;
    QLineEdit *mPdfFile = nullptr;
    QPushButton *mBrowse = nullptr;
    bool mOfferPdf = false;
    bool mToldNoPrinter = false;
};

} // namespace quill
