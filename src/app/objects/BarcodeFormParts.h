// Pieces the three barcode dialogs share: the preview box, the size and orientation boxes,
// the status line with its thin-bar warning, and the button row.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quill {

class CaptionFile;
class LabelObject;
struct BarcodeDataSample;
struct BarcodeFormStatus;

// Draws an object with its own painting, scaled to fit and centred on white: what the label
// prints. It never owns the object.
class ObjectPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit ObjectPreviewBox(const LabelObject *object, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {260, 130}; }
    // The barcode record placeholders are filled from (the record the work area shows);
    // null: fields show marked as unknown. The record must outlive the box.
    void setBarcodeRecord(const QHash<QString, QString> *record, const QString &emptyFieldText);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const LabelObject *mObject;
    const QHash<QString, QString> *mRecord = nullptr;
    QString mEmptyFieldText;
};

// Captions of one dialog: [section] key of the caption file, else the built-in text.
class FormCaptions {
public:
    FormCaptions(const CaptionFile &captions, QString section);
    QString operator()(const char *key, const QString &fallback) const;

private:
    const CaptionFile &mCaptions;
    QString mSection;
};

// Width and height of an object in millimetres (spe_Width, spe_Height) and its orientation
// (Cbo_Orientation: 0, 90, 180, 270 degrees as Orientation 0..3), in a group "크기와 방향"
// ("크기" without the orientation).
struct SizeBoxes {
    QGroupBox *group = nullptr;
    QDoubleSpinBox *width = nullptr;
    QDoubleSpinBox *height = nullptr;
    QComboBox *orientation = nullptr; // nullptr when the object has no orientation
};
SizeBoxes makeSizeBoxes(
    const FormCaptions &text, const LabelObject &object, bool withOrientation, QWidget *parent);
// Writes the boxes' width and height into the object's bounds (whole pixels, top-left kept).
void applySizeBoxes(const SizeBoxes &boxes, LabelObject &object);

// The read-only status box Edt_Error after "상태 : " and the warning label Lbl_ThinBars,
// visible only while the bars are too thin to print.
struct StatusLine {
    QWidget *row = nullptr;
    QLineEdit *status = nullptr;
    QLabel *thinBars = nullptr;
};
StatusLine makeStatusLine(const FormCaptions &text, QWidget *parent);
void showStatus(const StatusLine &line, const BarcodeFormStatus &status);

// 확인, 취소 and, when wanted, 도움말 (Btn_Ok, Btn_Cancel, Btn_Help). None is a default button,
// so Enter in a text box never closes the dialog.
struct ButtonRow {
    QWidget *row = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};
ButtonRow makeButtonRow(const FormCaptions &text, QDialog *dialog, bool withHelp);

// The data box's placeholder aids: "필드 넣기" (Btn_InsertField), a menu of the barcode data
// list's fields and {serial}, {serial:6}, {date}, and the note under the box (Lbl_DataNote)
// saying how data with placeholders were checked.
struct DataPlaceholders {
    QPushButton *button = nullptr;
    QLabel *note = nullptr;
    QLabel *listNote = nullptr; // Lbl_BarcodeListNote: the barcodes read another list
    QStringList fields; // the barcode data list's fields; empty: no list bound
    QHash<QString, QString> record; // the record the work area shows
    QString emptyFieldText;
};
// insert is called with the chosen placeholder text.
void makeDataPlaceholders(DataPlaceholders &parts, QWidget *parent,
                          const std::function<void(const QString &)> &insert);
// The group "바코드 값" (Grp_BarcodeValue): the data box Edt_BarcodeValue, put into value, with
// the placeholder aids made by makeDataPlaceholders beside and under it.
QGroupBox *makeDataGroup(const FormCaptions &text, DataPlaceholders &parts, QLineEdit *&value,
                         QWidget *parent, const std::function<void(const QString &)> &insert);
// Inserts placeholder at value's caret, in place of its selection. wasOn false: the braces
// already in the box are doubled first, so that they stay literal once placeholders are on.
void insertIntoValue(QLineEdit *value, const QString &placeholder, bool wasOn);
void showNote(const DataPlaceholders &parts, const QString &note);

// Keeps the barcode data list (its fields, empty when none is bound, the record the work
// area shows and the empty-field text) and has the preview fill placeholders from that record.
// listNote, when not empty, is shown under the data box: the barcodes read another list than
// the labels.
void takeDataList(DataPlaceholders &parts, ObjectPreviewBox &preview, const QStringList &fields,
                  const QHash<QString, QString> &record, const QString &emptyFieldText,
                  const QString &listNote = {});
// What the status check fills placeholders from: the kept record, none while no list is bound.
BarcodeDataSample dataSample(const DataPlaceholders &parts);
// Shows a check of the data: the note under the data box, the status line and OK enabled
// only while the data can be taken. Returns whether they can.
bool showDataStatus(const BarcodeFormStatus &status, const DataPlaceholders &parts,
                    const StatusLine &line, const ButtonRow &buttons);
// A placeholder from "필드 넣기" turns the copy's placeholders on, as the menu says it does,
// and goes into the data box (Barcode: a 1D or 2D barcode).
template <class Barcode>
void insertBarcodePlaceholder(Barcode &copy, QLineEdit *value, const QString &placeholder)
{
    const bool wasOn = copy.placeholders();
    copy.setPlaceholders(true);
    insertIntoValue(value, placeholder, wasOn);
}

} // namespace quill
