/*
 * Runs the gradient property dialog on a clone of the given gradient, so the original is only read
 * to make that clone. The shared GradientGroups controls are loaded from the clone. Each change
 * they report is written back into the clone by applyGroups, and the preview box repaints it. The
 * clone belongs to the dialog until takeResult moves it out. takeResult first detaches the
 * preview, which otherwise keeps a plain pointer into the clone.
 */
#include "GradientFrm.h"
#include "common/DialogSize.h"

#include "GradientGroups.h"
#include "objects/ZR_Gradient.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

TZR_GradientFrm::TZR_GradientFrm(const CaptionFile &captions, const TZR_Gradient &original,
                                 QWidget *parent)
    : QDialog(parent),
      mCopy(static_cast<TZR_Gradient *>(original.clone().release()))
{
    const QString section = QStringLiteral("ZR_GradientFrm");
    const GradientGroups::Texts text = GradientGroups::texts(captions, section);
    setObjectName(QStringLiteral("ZR_GradientFrm"));
    setWindowTitle(text("FormCaption", tr("그라데이션")));

    mGroups = new GradientGroups(captions, section, this);
    // The controls start from the clone's values. The changed connection is made only further
    // down.
    mGroups->load(*mCopy);
    auto *applied = new QGroupBox(text("GroupApply", tr("적용")), this);
    mPreview = new GradientPreviewBox(applied);
    mPreview->setObjectName(QStringLiteral("prvGradient"));
    // The preview does not own the object. It only keeps this pointer for painting, so the pointer
    // must stay valid as long as the preview may paint.
    mPreview->setObject(mCopy.get());
    (new QVBoxLayout(applied))->addWidget(mPreview);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setText(text("OKBtn", tr("확인")));
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setText(text("CancelBtn", tr("취소")));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every user change in the groups reaches the clone and the preview through applyGroups.
    connect(mGroups, &GradientGroups::changed, this, &TZR_GradientFrm::applyGroups);

    auto *grid = new QGridLayout(this);
    grid->addWidget(mGroups->colourGroup(), 0, 0);
    grid->addWidget(mGroups->styleGroup(), 0, 1);
    grid->addWidget(applied, 1, 0, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 2);
    fixDialogSize(this);
}

TZR_GradientFrm::~TZR_GradientFrm() = default;

std::unique_ptr<TZR_Gradient> TZR_GradientFrm::takeResult()
{
    // After the move mCopy is empty, so the preview must stop pointing at the object first. A
    // second call returns an empty pointer.
    mPreview->setObject(nullptr);
    return std::move(mCopy);
}

void TZR_GradientFrm::applyGroups()
{
    // Once takeResult has run, mCopy is null, so a later changed signal is ignored instead of
    // being written into nothing.
    if (!mCopy)
        return;
    mGroups->apply(*mCopy);
    mPreview->update();
}

} // namespace quill
