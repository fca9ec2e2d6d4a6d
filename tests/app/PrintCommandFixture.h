// The main window's print and preview commands over a document on the sample sheet, with every
// service the command uses answered by the test: two printers (Office, Laser) whose runs are
// counted, the print dialog answered by a hook, messages and questions collected.
#pragma once

#include "MainWindowFixture.h"
#include "TestPaths.h"
#include "BuildPaths.h"

#include "print/PrintCommand.h"
#include "print/PrintFrm.h"
#include "print/PrinterGroup.h"

#include "datalists/DataListFile.h"
#include "document/LabelDocument.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_TextEdit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace quilltest::printcommand {

// What one print run sent to the device.
struct SinkRecord {
    // The printer name and settings makeSink was given; job is filled by the sink's beginJob and
    // sheets counted by its beginSheet.
    QString printer;
    std::optional<quill::PrinterSettings> settings;
    quill::SheetJob job;
    int sheets = 0;
};

// One line of text at (10, 10), 150 by 24, in a fixed font so runs do not depend on the system's
// default font.
inline std::unique_ptr<quill::TZR_TextEdit> textBox(const QString &text)
{
    auto box = std::make_unique<quill::TZR_TextEdit>();
    box->setFontName(QStringLiteral("DejaVu Sans"));
    box->setWwfMemo({text});
    box->setBounds(QRect(10, 10, 150, 24));
    return box;
}

// Placed at y 40, below the text box's 10 to 34, so both fit in a cell without overlapping.
inline std::unique_ptr<quill::TZR_GuideLabel> fieldLabel(const QString &field)
{
    auto label = std::make_unique<quill::TZR_GuideLabel>();
    label->setFontName(QStringLiteral("DejaVu Sans"));
    label->setFieldName(field);
    label->setBounds(QRect(10, 40, 150, 20));
    return label;
}

inline std::unique_ptr<quill::TZR_SerialNumber> serialNumber(int start, int end, int step)
{
    auto serial = std::make_unique<quill::TZR_SerialNumber>();
    serial->setFontName(QStringLiteral("DejaVu Sans"));
    serial->setStartNum(start);
    serial->setImsiSerialNum(start);
    serial->setEndNum(end);
    serial->setIncNum(step);
    serial->setBounds(QRect(10, 10, 120, 20));
    return serial;
}

// The same look-up as quilltest::child, for dialogs: a missing control is warned by name and
// returns null.
template<typename T> T *child(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// The state each test starts from (reset() in the test's init()).
struct PrintCommandFixture {
    // A new command on each call; reset() must run first, since mSettings is dereferenced and
    // stays null until then.
    quill::PrintCommand command()
    {
        return quill::PrintCommand(mDocument, mCaptions, *mSettings, mServices, nullptr);
    }

    // A new document on the sample sheet whose cell holds a text box HELLO; both printers
    // without settings of their own; nothing printed, asked or told yet, and the print dialog
    // cancelled unless a test answers it.
    void reset()
    {
        using namespace quill;
        // The old file is removed before QSettings opens it, so no value written by an earlier
        // test is read back.
        const QString ini = mDir.filePath(QStringLiteral("settings.ini"));
        QFile::remove(ini);
        mSettings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
        // QVERIFY returns from reset() on failure, leaving the rest of the state as the previous
        // test left it; the failure is reported in init().
        QVERIFY(mDocument.newDocument(sampleSheet()));
        mDocument.currentCellPanel()->addObject(textBox(QStringLiteral("HELLO")));
        // The printer group's state is set through the class itself, so it outlives each test and
        // is cleared here.
        PrinterGroup::setCurrentPrinterName(QString());
        for (const QString &name : {QStringLiteral("Office"), QStringLiteral("Laser")})
            PrinterGroup::setSettingsOf(name, std::nullopt);
        mPrinters = QStringList {QStringLiteral("Office"), QStringLiteral("Laser")};
        mMessages.clear();
        mQuestions.clear();
        mOpened.clear();
        mConfirm = false;
        mViewerInstalled = true;
        mRuns.clear();
        mDialogs = 0;
        mSetupChoice.reset();
        // Rejecting is the default answer, so execDialog returns false and nothing prints until
        // answerPrint or answerPdf replaces it.
        mAnswer = [](QDialog &dialog) { dialog.reject(); };

        // Rebuilt from defaults so no hook set by an earlier test is left over.
        mServices = PrintServices();
        mServices.printerNames = [this] { return mPrinters; };
        // QList::value gives an empty name when mPrinters has been emptied, instead of failing.
        mServices.defaultPrinter = [this] { return mPrinters.value(0); };
        mServices.queryStatus = [](const QString &name) -> Result<PrinterStatusRecord> {
            return PrinterStatusRecord {
                name, QStringLiteral("driver"), QStringLiteral("ipp://x"), printerStatusText(0)};
        };
        mServices.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
        mServices.confirm = [this](QWidget *, const QString &text) {
            mQuestions << text;
            return mConfirm;
        };
        mServices.openFile = [this](const QString &path) {
            mOpened << path;
            return mViewerInstalled;
        };
        // The count lets a test check whether the dialog was shown; the dialog's result after the
        // answer decides what is returned.
        mServices.execDialog = [this](QDialog &dialog) {
            ++mDialogs;
            mAnswer(dialog);
            return dialog.result() == QDialog::Accepted;
        };
        mServices.printerSetup = [this](QWidget *, const QString &,
                                        const std::optional<PrinterSettings> &) {
            return mSetupChoice;
        };
        mServices.makeSink
            = [this](const QString &printer,
                     const std::optional<PrinterSettings> &settings) -> std::unique_ptr<SheetSink> {
            // The record is appended first and the sink counts into that last record's sheets and
            // job, one record per run.
            mRuns.append(SinkRecord {printer, settings, {}, 0});
            return std::make_unique<quilltest::CountingSink>(mRuns.last().sheets,
                                                             &mRuns.last().job);
        };
    }

    // Answers the print dialog: offsets, copies, then "인쇄".
    void answerPrint(double left, double top, int copies = 1)
    {
        // Captured by value, so the numbers survive until the command opens the dialog; a failed
        // QVERIFY there returns from this answer only.
        mAnswer = [=](QDialog &dialog) {
            QVERIFY(qobject_cast<quill::TPrintFrm *>(&dialog));
            child<QDoubleSpinBox>(dialog, "LeftMargin")->setValue(left);
            child<QDoubleSpinBox>(dialog, "TopMargin")->setValue(top);
            child<QSpinBox>(dialog, "Spe_PaperSheet")->setValue(copies);
            child<QPushButton>(dialog, "Button1")->click();
        };
    }

    // Answers the print dialog on the PDF file: 30 labels from cell 5, copies, cut lines.
    void answerPdf(const QString &path, int copies, bool cutLines)
    {
        // Rdo_Part is clicked before the range is set, so the from and count boxes apply to the
        // run.
        mAnswer = [=](QDialog &dialog) {
            auto *frm = qobject_cast<quill::TPrintFrm *>(&dialog);
            QVERIFY(frm);
            QVERIFY(frm->printsToPdf());
            child<QRadioButton>(dialog, "Rdo_Part")->click();
            child<QSpinBox>(dialog, "Spe_From")->setValue(5);
            child<QSpinBox>(dialog, "Spe_Sheet")->setValue(30);
            child<QSpinBox>(dialog, "Spe_PaperSheet")->setValue(copies);
            child<QCheckBox>(dialog, "Chk_Cutline")->setChecked(cutLines);
            child<QLineEdit>(dialog, "PdfFileEdit")->setText(path);
            child<QPushButton>(dialog, "Button1")->click();
        };
    }

    // A text list of `records` records REC001, REC002, ... in one field NAME.
    QString csvList(int records)
    {
        using namespace quill;
        // One text field NAME of size 20.
        DataTable table;
        table.fields << DataField {QStringLiteral("NAME"), FieldType::Text, 20};
        for (int i = 1; i <= records; ++i)
            table.rows << QVariantList {QStringLiteral("REC%1").arg(i, 3, 10, QLatin1Char('0'))};
        // The count is in the file name, so lists of different sizes in one test do not overwrite
        // each other.
        const QString path = mDir.filePath(QStringLiteral("names%1.csv").arg(records));
        const Status written = writeDataList(path, table);
        // A failed write is only warned; the path is still returned and the test fails later when
        // the list is read.
        if (!written)
            qWarning("%s", qPrintable(written.error().message));
        return path;
    }

    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
    quill::CaptionFile mCaptions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    quill::LabelDocument mDocument;
    quill::PrintServices mServices;
    QStringList mPrinters;
    QStringList mMessages;
    QStringList mQuestions;
    QStringList mOpened;
    // mConfirm is the answer to every confirm question; mViewerInstalled is what openFile reports.
    bool mConfirm = false;
    bool mViewerInstalled = true;
    QList<SinkRecord> mRuns;
    int mDialogs = 0;
    std::function<void(QDialog &)> mAnswer;
    // What printerSetup returns; empty after reset().
    std::optional<quill::PrinterChoice> mSetupChoice;
};

} // namespace quilltest::printcommand
