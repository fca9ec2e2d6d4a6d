// The barcode kind box of the barcode dialogs: the kinds under group headings, the common ones
// first, and a kind found by typing part of its name.
#pragma once

#include "barcode/BarcodeKindList.h"

#include <QComboBox>

namespace quill {

// Each kind row carries its stored kind number as item data; headings cannot be chosen. The
// box is editable only for searching: typing shows the kinds whose name holds the text, and
// Enter (or leaving the box) takes the first of them; a text that finds nothing puts the
// chosen kind back. currentIndexChanged reports every change of kind.
class BarcodeKindBox : public QComboBox {
    Q_OBJECT
public:
    BarcodeKindBox(BarcodeKindListKind list, QWidget *parent = nullptr);

    // The stored kind number of the row shown; -1 when none is.
    int kind() const;
    // Shows kind; a number the list does not have shows no row.
    void setKind(int kind);

signals:
    // Enter was pressed in the box: the typed text has chosen its kind. The dialog moves on to
    // its next box; Enter here never presses the dialog's OK.
    void kindEntered();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void takeTypedText();

    BarcodeKindListKind mList;
};

} // namespace quill
