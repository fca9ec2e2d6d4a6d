// The placeholders a print run fills: what it cannot fill is found before the run starts.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace quill {

class LabelCell;
class LabelDocument;
class LabelObject;
class PrintDataList;

// One text of an object with placeholders on that cannot be printed as it stands.
struct PlaceholderProblem {
    int page = 0;        // 0: the current cell (replicated design)
    int cell = 0;        // cell of the page (per-cell design)
    int object = 0;      // position of the object in its cell, from 1
    bool barcode = false; // the text is a barcode's, filled from the barcode data list
    // A field label's number format that does not parse (syntaxError says why): its values
    // would print unformatted.
    bool fieldLabel = false;
    QString field;       // the field no list has; empty for a syntax error
    QString syntaxError;      // Korean, from parsePlaceholders
    QString plainSyntaxError; // the same in plain English
    // A text that fills longer than MaxFilledLength: its length and the record (from 1; 0
    // without a list) it fills so long with.
    qsizetype filledLength = 0;
    int record = 0;

    // "글상자 2: 필드 {전화}가 라벨 데이터목록에 없습니다." and the like, for the editor.
    QString koreanMessage() const;
    // The same in plain English, for the command line.
    QString plainMessage() const;
};

// The fields of the list (empty when the list is null or inactive).
QStringList listFieldNames(const PrintDataList *list);

// The texts with placeholders of the objects of cell whose fields are not among labelFields
// (text boxes) or barcodeFields (barcodes), and those that do not parse; and the field labels
// whose number format does not parse.
QList<PlaceholderProblem> cellPlaceholderProblems(const LabelCell &cell,
                                                  const QStringList &labelFields,
                                                  const QStringList &barcodeFields);

// The texts of cell whose filled length exceeds MaxFilledLength with some record of their list
// (text boxes: labelData, barcodes: barcodeData; without an active list, fields fill empty),
// {date} filled with date (invalid: today). Each object is told once, with the first record.
QList<PlaceholderProblem> cellFilledLengthProblems(const LabelCell &cell,
                                                   const PrintDataList *labelData,
                                                   const PrintDataList *barcodeData,
                                                   const QDate &date);

// True when the object has placeholders on and its text holds one (or a malformed one): the
// text changes from label to label, so the design is printed replicated.
bool usesPlaceholders(const LabelObject &object);

} // namespace quill
