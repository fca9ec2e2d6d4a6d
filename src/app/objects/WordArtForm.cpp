/*
 * A dialog that edits a word art object's text and its gradient colour and style settings on a
 * clone, which the preview box draws directly. GradientGroups fills its controls from the clone,
 * and on every change applyGroups writes them back. Text edits go straight into the clone's
 * caption, so the clone already holds every edit when OK is pressed. accept() refuses only an
 * empty text, and takeResult detaches the preview before handing the clone over.
 */
#include "WordArtForm.h"
#include "common/DialogSize.h"

#include "GradientGroups.h"
#include "document/ObjectLimits.h"
#include "objects/ZR_WordArt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

TWordArtForm::TWordArtForm(const CaptionFile &captions, const TZR_WordArt &original,
                           QWidget *parent)
    : QDialog(parent),
      mCopy(static_cast<TZR_WordArt *>(original.clone().release()))
{
    const QString section = QStringLiteral("WordArtForm");
    const GradientGroups::Texts text = GradientGroups::texts(captions, section);
    setObjectName(QStringLiteral("WordArtForm"));
    setWindowTitle(text("FormCaption", tr("워드 아트")));
    mEmptyMessage = text("EmptyText", tr(" 내용을 입력하십시오."));

    mGroups = new GradientGroups(captions, section, this);
    // The controls are filled before changed is connected below, so loading writes nothing back to
    // the clone.
    mGroups->load(*mCopy);

    auto *textGroup = new QGroupBox(text("GroupText", tr("문자")), this);
    mText = new QLineEdit(mCopy->caption(), textGroup);
    mText->setObjectName(QStringLiteral("Edt_WordArt"));
    // As long as a document may hold: one line of letters stretched over the box.
    mText->setMaxLength(objectlimits::MaxWordArtCaption);
    (new QVBoxLayout(textGroup))->addWidget(mText);

    auto *applied = new QGroupBox(text("GroupApply", tr("적용")), this);
    mPreview = new GradientPreviewBox(applied);
    mPreview->setObjectName(QStringLiteral("prvWordArt"));
    // The preview draws mCopy itself, so every change to the clone shows on the next repaint.
    mPreview->setObject(mCopy.get());
    (new QVBoxLayout(applied))->addWidget(mPreview);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setText(text("OKBtn", tr("확인")));
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setText(text("CancelBtn", tr("취소")));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TWordArtForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mGroups, &GradientGroups::changed, this, &TWordArtForm::applyGroups);
    connect(mText, &QLineEdit::textChanged, this, &TWordArtForm::textEdited);

    auto *grid = new QGridLayout(this);
    grid->addWidget(mGroups->colourGroup(), 0, 0);
    grid->addWidget(mGroups->styleGroup(), 0, 1);
    grid->addWidget(textGroup, 1, 0, 1, 2);
    grid->addWidget(applied, 2, 0, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 2);
    fixDialogSize(this);
}

TWordArtForm::~TWordArtForm() = default;

// The preview gets null before ownership moves, so it never draws an object the form no longer
// owns; afterwards mCopy is empty and both edit slots return early. It does not check result(),
// and runObjectDialog calls it only after acceptance.
std::unique_ptr<TZR_WordArt> TWordArtForm::takeResult()
{
    mPreview->setObject(nullptr);
    return std::move(mCopy);
}

void TWordArtForm::accept()
{
    // Only a wholly empty text is refused; spaces alone pass.
    if (mText->text().isEmpty()) {
        QMessageBox::information(this, windowTitle(), mEmptyMessage);
        mText->setFocus();
        return;
    }
    QDialog::accept();
}

void TWordArtForm::applyGroups()
{
    if (!mCopy)
        return;
    // Writes every group's current setting into the clone, not only the one that changed.
    mGroups->apply(*mCopy);
    mPreview->update();
}

void TWordArtForm::textEdited(const QString &text)
{
    if (!mCopy)
        return;
    mCopy->setCaption(text);
    mPreview->update();
}

} // namespace quill
