/*
 * Builds the printer group and keeps two program-wide stores in function-local statics: the last
 * chosen destination name and each printer's setup settings, both outliving any dialog. The
 * constructor lays out the combo, status rows and optional PDF row, then fill() picks the starting
 * entry. User choices and the setup dialog go through printerChanged too, which refreshes the
 * labels and records the choice so the next dialog starts on it. The PDF entry is always last and
 * marked by item data.
 */
#include "PrinterGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quill {

namespace {

// Set by a choice in either dialog; empty until then (the system default counts).
QString &chosenPrinter()
{
    // Shared by every PrinterGroup; holds the PDF entry's caption when the PDF was chosen last.
    static QString name;
    return name;
}

// Printer name -> what its setup dialog set.
QHash<QString, PrinterSettings> &setupSettings()
{
    static QHash<QString, PrinterSettings> settings;
    return settings;
}

// Adds a caption in column 0 and an empty, selectable value label spanning columns 1-2, returning
// the value label for later updates.
QLabel *addRow(
    QGridLayout *grid, int row, const QString &caption, const QString &name, QWidget *parent)
{
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, 1, 1, 2);
    return value;
}

// The PDF entry is told from a printer of the same name by its item data.
constexpr int PdfRole = Qt::UserRole + 1;

} // namespace

PrinterGroup::PrinterGroup(const PrintServices &services, Fallback fallback, QWidget *parent,
                           Pdf pdf)
    : QGroupBox(tr("프린터"), parent), mServices(services),
      mOfferPdf(pdf == Pdf::Offered)
{
    setObjectName(QStringLiteral("PrinterGroup"));
    auto *grid = new QGridLayout(this);
    mPrinters = new QComboBox(this);
    mPrinters->setObjectName(QStringLiteral("PrinterComboBox"));
    mPrinters->setMinimumWidth(240);
    grid->addWidget(mPrinters, 0, 0, 1, 2);
    auto *setup = new QPushButton(tr("속성"), this);
    setup->setObjectName(QStringLiteral("Button4"));
    grid->addWidget(setup, 0, 2);
    mSetup = setup;
    mState = addRow(grid, 1, tr("상태"), QStringLiteral("lbl_state"), this);
    mDriver = addRow(grid, 2, tr("종류"), QStringLiteral("lbl_PrinterName"), this);
    mPort = addRow(grid, 3, tr("위치"), QStringLiteral("lbl_port"), this);
    mDescription = addRow(grid, 4, tr("설명"), QStringLiteral("lbl_desc"), this);
    auto *offsets = new QPushButton(tr("여백수정"), this);
    offsets->setObjectName(QStringLiteral("Button5"));
    grid->addWidget(offsets, 4, 2);
    grid->setColumnStretch(1, 1);
    // The PDF row must exist before fill(), since fill may call printerChanged, which enables or
    // disables that row only when it exists.
    if (mOfferPdf)
        addPdfRow(grid, 5);

    fill(fallback);
    // activated fires only on a user's choice, not on setCurrentIndex, so the selections made in
    // code call printerChanged themselves.
    connect(mPrinters, &QComboBox::activated, this, &PrinterGroup::printerChanged);
    connect(setup, &QPushButton::clicked, this, &PrinterGroup::openSetup);
    connect(offsets, &QPushButton::clicked, this, &PrinterGroup::offsetButtonClicked);
}

QString PrinterGroup::pdfEntryText()
{
    return tr("PDF 파일");
}

void PrinterGroup::addPdfRow(QGridLayout *grid, int row)
{
    grid->addWidget(new QLabel(tr("파일 이름"), this), row, 0);
    mPdfFile = new QLineEdit(this);
    mPdfFile->setObjectName(QStringLiteral("PdfFileEdit"));
    grid->addWidget(mPdfFile, row, 1);
    mBrowse = new QPushButton(tr("찾아보기..."), this);
    mBrowse->setObjectName(QStringLiteral("Btn_BrowsePdf"));
    grid->addWidget(mBrowse, row, 2);
    connect(mBrowse, &QPushButton::clicked, this, &PrinterGroup::browsePdf);
}

void PrinterGroup::browsePdf()
{
    if (!mServices.pdfSavePath)
        return;
    // The current text is proposed; a cancel (empty result) leaves it unchanged.
    const QString chosen = mServices.pdfSavePath(window(), mPdfFile->text());
    if (!chosen.isEmpty())
        mPdfFile->setText(chosen);
}

QString PrinterGroup::printerName() const
{
    return mPrinters->currentIndex() < 0 || pdfChosen() ? QString()
                                                        : mPrinters->currentText().trimmed();
}

bool PrinterGroup::pdfChosen() const
{
    return mPrinters->currentIndex() >= 0 && mPrinters->currentData(PdfRole).toBool();
}

void PrinterGroup::choosePdf()
{
    if (!mOfferPdf || pdfChosen())
        return;
    // Relies on the PDF entry being the last item, as fill() adds it after the printers.
    const int index = mPrinters->count() - 1;
    mPrinters->setCurrentIndex(index);
    printerChanged(index);
}

QString PrinterGroup::currentPrinterName()
{
    return chosenPrinter();
}

void PrinterGroup::setCurrentPrinterName(const QString &name)
{
    chosenPrinter() = name;
}

std::optional<PrinterSettings> PrinterGroup::printerSettings() const
{
    return settingsOf(printerName());
}

std::optional<PrinterSettings> PrinterGroup::settingsOf(const QString &printer)
{
    // An empty name is refused even if settings were stored under it, so printerName()'s empty
    // result for the PDF or no selection never finds settings.
    const auto found = setupSettings().constFind(printer);
    if (printer.isEmpty() || found == setupSettings().constEnd())
        return std::nullopt;
    return *found;
}

void PrinterGroup::setSettingsOf(
    const QString &printer, const std::optional<PrinterSettings> &settings)
{
    // Passing nothing forgets a printer's settings, so settingsOf then reports none.
    if (settings)
        setupSettings().insert(printer, *settings);
    else
        setupSettings().remove(printer);
}

void PrinterGroup::fill(Fallback fallback)
{
    const QStringList names = mServices.printerNames ? mServices.printerNames() : QStringList();
    mPrinters->addItems(names);
    if (mOfferPdf) {
        mPrinters->addItem(pdfEntryText());
        mPrinters->setItemData(mPrinters->count() - 1, true, PdfRole);
        // Without a printer, or when it was chosen last time, the PDF file is the destination.
        if (names.isEmpty() || chosenPrinter() == pdfEntryText()) {
            const int pdf = mPrinters->count() - 1;
            mPrinters->setCurrentIndex(pdf);
            printerChanged(pdf);
            return;
        }
    }
    QString current = chosenPrinter();
    // Order of choice: the printer chosen last, then the system default, then with
    // Fallback::FirstPrinter the first listed; e.g. last choice "A" no longer installed and
    // default "B" installed selects "B". With Fallback::None and neither found, nothing is
    // selected and the labels stay empty.
    if (!names.contains(current) && mServices.defaultPrinter)
        current = mServices.defaultPrinter();
    if (!names.contains(current)) {
        if (fallback == Fallback::None || names.isEmpty()) {
            mPrinters->setCurrentIndex(-1);
            return;
        }
        current = names.first();
    }
    const int index = int(names.indexOf(current));
    mPrinters->setCurrentIndex(index);
    printerChanged(index);
}

void PrinterGroup::printerChanged(int index)
{
    if (index < 0)
        return;
    // Only what applies is enabled: "속성" for printers, the file row for the PDF entry.
    const bool pdf = mPrinters->itemData(index, PdfRole).toBool();
    mSetup->setEnabled(!pdf);
    if (mPdfFile) {
        mPdfFile->setEnabled(pdf);
        mBrowse->setEnabled(pdf);
    }
    // Emitted before the status query, so listeners are told even when the query below fails.
    emit destinationChanged();
    const QString name = mPrinters->itemText(index).trimmed();
    setCurrentPrinterName(name);
    if (pdf) {
        mState->setText(tr("PDF 파일로 저장"));
        mDriver->setText(tr("PDF 문서"));
        mPort->setText(tr("아래의 파일 이름"));
        return;
    }
    if (!mServices.queryStatus)
        return;
    const Result<PrinterStatusRecord> record = mServices.queryStatus(name);
    if (!record) {
        if (mServices.showMessage)
            mServices.showMessage(window(), record.error().message);
        return;
    }
    mDriver->setText(record.value().driverName);
    mPort->setText(record.value().portName);
    mState->setText(record.value().statusText);
}

void PrinterGroup::openSetup()
{
    if (!mServices.printerSetup)
        return;
    const QString current = printerName();
    const std::optional<PrinterChoice> chosen
        = mServices.printerSetup(window(), current, settingsOf(current));
    // A cancelled dialog, or one ending on a name not in the list or on the PDF caption, stores
    // nothing and changes no selection.
    if (!chosen || chosen->name.isEmpty())
        return;
    const int index = mPrinters->findText(chosen->name);
    if (index < 0 || mPrinters->itemData(index, PdfRole).toBool())
        return;
    setSettingsOf(chosen->name, chosen->settings);
    // The setup dialog may have switched printers; either way the status may have changed.
    mPrinters->setCurrentIndex(index);
    printerChanged(index);
}

void PrinterGroup::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    // Only an empty list (no printers and no PDF entry) brings the notice, and mToldNoPrinter
    // keeps it to once per group even when shown again.
    if (mToldNoPrinter || mPrinters->count() > 0)
        return;
    mToldNoPrinter = true;
    // Told once the dialog is on screen, not from inside its show event.
    QTimer::singleShot(0, this, [this] {
        if (mServices.showMessage)
            mServices.showMessage(window(), noPrinterMessage());
    });
}

} // namespace quill
