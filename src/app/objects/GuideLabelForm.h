// The field label's property dialog: the bound field, the honorific, the font, the alignment and
// the frame of a field label made by a data list send.
#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QSpinBox;

namespace quill {

class CaptionFile;
class LabelObject;
class TZR_GuideLabel;

// What the dialog knows of the document's label data list.
struct GuideLabelFormContext {
    // The list's field names; empty when the document has no readable label data list (the
    // field is then typed as free text).
    QStringList fields;
    // The record the work area shows and the caption file's empty-field text: the label's
    // caption is made from them when its field or honorific changes.
    QHash<QString, QString> record;
    QString emptyFieldText;
};

// "필드라벨 속성". Edits a copy of the label; the original is never touched. The field is a
// drop-down list of the list's fields (Cbo_Field; a field the list no longer has stays offered
// as it is), or a text box (Edt_Field) without a list. The honorific box (Cbo_ADDHono) offers
// the honorific dialog's ready choices and keeps whatever is typed; empty: no honorific.
// OK refuses an empty field with a message and stays open. Captions from the caption file's
// [GuideLabelForm] when present.
class TGuideLabelForm : public QDialog {
    Q_OBJECT
public:
    TGuideLabelForm(const CaptionFile &captions, const TZR_GuideLabel &original,
                    const GuideLabelFormContext &context, QWidget *parent = nullptr);
    ~TGuideLabelForm() override;

    // After exec() == Accepted: the edited copy. Null before, or when taken.
    std::unique_ptr<TZR_GuideLabel> takeResult();

    void accept() override;

private:
    QString text(const char *key, const QString &fallback) const;
    void build(const TZR_GuideLabel &original);
    QString chosenField() const;

    const CaptionFile &mCaptions;
    GuideLabelFormContext mContext;
    std::unique_ptr<LabelObject> mCopy;
    QComboBox *mFieldList = nullptr;
    QLineEdit *mFieldText = nullptr;
    QComboBox *mHonorific = nullptr;
    QFontComboBox *mFont = nullptr;
    QSpinBox *mSize = nullptr;
    QCheckBox *mBold = nullptr;
    QCheckBox *mItalic = nullptr;
    QCheckBox *mUnderline = nullptr;
    QComboBox *mAlign = nullptr;
    QCheckBox *mFrame = nullptr;
};

} // namespace quill
