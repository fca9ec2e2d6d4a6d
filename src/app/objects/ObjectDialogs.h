// The property dialog of any label object, run on a copy. Which kinds have one is said by
// ObjectKind::hasDialog (hasObjectDialog()); this is the one place that knows which dialog class
// each kind opens.
#pragma once

#include "document/ObjectKinds.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace quill {

class CaptionFile;
class LabelObject;

struct ObjectDialogServices {
    const CaptionFile *captions = nullptr;
    QWidget *parent = nullptr;
    // Runs a dialog in place of exec(); true presses OK (the dialog's accept() still checks
    // the values and may refuse), false cancels. Unset: QDialog::exec(). Tests answer here.
    std::function<bool(QDialog &dialog)> exec;
    // The picture file chooser of the picture dialog; unset: the dialog's own.
    std::function<QString()> choosePicture;
    // The guide at the barcode section (true: two-dimensional barcodes); unset: no help.
    std::function<void(bool twoDimensional)> openBarcodeHelp;
    // The postal code table file (zipcode.dbf) the postal code search reads, when first asked.
    QString postalCodeFile;
    // The field label dialog: the fields of the document's label data list (empty: the field is
    // typed), the record the work area shows and the empty-field text of the caption file.
    QStringList labelFields;
    QHash<QString, QString> labelRecord;
    QString emptyFieldText;
    // The barcode dialogs' "필드 넣기" and their check of data with placeholders: the fields of
    // the barcode data list (empty: none bound) and the record the work area shows.
    QStringList barcodeFields;
    QHash<QString, QString> barcodeRecord;
    // Said in the barcode dialogs when the barcodes read another list than the labels.
    QString barcodeListNote;
};

// Opens the object's dialog on a copy of it. The copy as confirmed comes back; nothing when the
// dialog was cancelled or the object has none. The object itself is never changed.
std::unique_ptr<LabelObject> runObjectDialog(const LabelObject &object,
                                             const ObjectDialogServices &services);

} // namespace quill
