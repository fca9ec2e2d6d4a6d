/*
 * A small modal dialog that asks for one line width, with captions taken from the caption file's
 * LineSetForm section and built-in fallbacks; the caller seeds it with setLineWidth and reads
 * lineWidth once it is accepted.
 */
#include "LineSetForm.h"
#include "common/DialogSize.h"

#include "common/ActionCaptions.h"
#include "CaptionFile.h"
#include "editing/ObjectProperties.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace quill {

TLineSetForm::TLineSetForm(const CaptionFile &captions, QWidget *parent) : QDialog(parent)
{
    const QString section = QStringLiteral("LineSetForm");
    // Looks a key up in the caption file's section and falls back to the built-in text when the
    // file has none.
    const auto text = [&](const char *key, const QString &fallback) {
        return captionOrDefault(captions, section, QString::fromLatin1(key), fallback);
    };
    setObjectName(QStringLiteral("LineSetForm"));
    setWindowTitle(text("FormCaption", tr("선 굵기 바꾸기")));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    mSpin = new QSpinBox(this);
    mSpin->setObjectName(QStringLiteral("SpinEdit1"));
    // A custom width draws a line: the width 0 is the menu's "no line", not a width to type.
    mSpin->setRange(1, int(ObjectProperties::rangeOf(PanelField::LineWidth).hi));
    // The width shown when the caller sets none.
    mSpin->setValue(5);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(text("OkBtn", tr("확인")));
    buttons->button(QDialogButtonBox::Cancel)->setText(text("CancelBtn", tr("취소")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(text("LineWidth", tr("선 굵기")), mSpin);
    form->addRow(buttons);
    fixDialogSize(this);
}

int TLineSetForm::lineWidth() const
{
    return mSpin->value();
}

void TLineSetForm::setLineWidth(int width)
{
    // QSpinBox clamps to the range set above, so a width of 0 reads back as 1, and one above the
    // panel's maximum reads back as that maximum.
    mSpin->setValue(width);
}

} // namespace quill
