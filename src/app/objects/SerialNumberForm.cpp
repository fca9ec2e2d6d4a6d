/*
 * A dialog that edits a serial number object's prefix, postfix, start, end, step, alignment and
 * font on a clone, with a live preview. The form owns two objects: mCopy, the clone that becomes
 * the result, and mPreview, a separate serial number that SerialPreviewBox draws. connectPreview
 * pushes each box's change into mPreview and repaints. Only when OK is pressed does accept() run
 * refusal()'s checks for emptied boxes and an impossible range, then copy the boxes' settings into
 * both objects. takeResult then hands the clone over once.
 */
#include "SerialNumberForm.h"
#include "common/DialogSize.h"

#include "document/ColorNames.h"
#include "document/StandardProperties.h"
#include "editing/ObjectProperties.h"
#include "common/ActionCaptions.h"
#include "objects/FontSubstitution.h"
#include "objects/ZR_SerialNumber.h"
#include "CaptionFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace quill {

namespace {

// The caption file section that every text() lookup reads.
const QString kSection = QStringLiteral("SerialNumberForm");

// Draws the preview's serial number across the box, vertically centred, on white.
class SerialPreviewBox : public QWidget {
public:
    // Holds a reference, not a copy: the boxes change the form's mPreview, and this box only draws
    // it.
    SerialPreviewBox(TZR_SerialNumber &number, QWidget *parent) : QWidget(parent), mNumber(number)
    {
        setMinimumSize(280, 36);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The height comes from the object's own auto size, or 17 when it has none, and is at
        // least 17; the width leaves a 4-pixel margin on each side.
        const int height = mNumber.autoSizeExtent().value_or(QSize(0, 17)).height();
        mNumber.setBounds(QRect(0, 0, width() - 8, qMax(17, height)));
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Centres the number vertically: e.g. a 36-pixel box and a 17-pixel number give an offset
        // of (36-17)/2 = 9 under integer division.
        painter.translate(4, (this->height() - mNumber.bounds().height()) / 2);
        mNumber.paint(painter, PaintContext());
    }

private:
    TZR_SerialNumber &mNumber;
};

// setValue comes after setRange, so a stored value outside the panel's range is clamped into it
// rather than shown as is.
QSpinBox *numberBox(const QString &name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The alignment box's entries, in order, as TAlignment.
constexpr int kAlignments[] = {taLeftJustify, taCenter, taRightJustify};

} // namespace

TSerialNumberForm::TSerialNumberForm(
    const CaptionFile &captions, const TZR_SerialNumber &original, QWidget *parent)
    : QDialog(parent), mCaptions(captions), mCopy(original.clone()),
      mPreview(std::make_unique<TZR_SerialNumber>())
{
    setObjectName(QStringLiteral("SerialNumberForm"));
    setWindowTitle(text("FormCaption", tr("일련번호")));
    // The preview of the form: turned to 0, white and transparent, counting 1 to 1.
    mPreview->setEscapement(0);
    mPreview->setImsiFontSize(10);
    mPreview->setColor(clWhite);
    mPreview->setTransparent(true);
    // The preview starts with the original's font name as stored, while the font box below shows
    // the family resolvedFamily returns for it.
    mPreview->setFontName(original.fontName());

    // The groups are made before the buttons: the keyboard order follows the order of creation,
    // so the dialog opens with the prefix field focused and Tab runs down the form to 확인.
    QWidget *settings = buildSettingsGroup(original);
    QWidget *preview = buildPreviewGroup();
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok
        = buttons->addButton(text("OkBtn", tr("확인")), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkBtn"));
    // Enter in any field presses OK, which runs accept()'s checks.
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(
        text("CancelBtn", tr("취소")), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(preview);
    layout->addWidget(buttons);
    // Connected only after every box holds its starting value, so building the boxes sends nothing
    // to the preview; connectPreview copies those values across itself.
    connectPreview();
    fixDialogSize(this);
}

TSerialNumberForm::~TSerialNumberForm() = default;

QString TSerialNumberForm::text(const char *key, const QString &fallback) const
{
    return captionOrDefault(mCaptions, kSection, QString::fromLatin1(key), fallback);
}

QWidget *TSerialNumberForm::buildSettingsGroup(const TZR_SerialNumber &original)
{
    // Starts from the settings read from the original, and each number box takes the range the
    // object panel uses for the same field.
    auto *group = new QGroupBox(text("SettingsGroup", tr("일련번호 설정")), this);
    const SerialNumberSettings s = SerialNumberSettings::of(original);
    const PropertyRange start = ObjectProperties::rangeOf(PanelField::SerialStart);
    const PropertyRange end = ObjectProperties::rangeOf(PanelField::SerialEnd);
    const PropertyRange step = ObjectProperties::rangeOf(PanelField::SerialStep);
    mPrefix = new QLineEdit(s.prefix, group);
    mPrefix->setObjectName(QStringLiteral("prefix"));
    mStart = numberBox(QStringLiteral("StartNum"), int(start.lo), int(start.hi), s.start, group);
    mEnd = numberBox(QStringLiteral("EndNum"), int(end.lo), int(end.hi), s.end, group);
    mPostfix = new QLineEdit(s.postfix, group);
    mPostfix->setObjectName(QStringLiteral("postfix"));
    mStep = numberBox(QStringLiteral("Dx"), int(step.lo), int(step.hi), s.step, group);
    mAlign = new QComboBox(group);
    mAlign->setObjectName(QStringLiteral("AlignBtn"));
    mAlign->addItems({text("AlignLeft", tr("왼쪽 정렬")),
        text("AlignCenter", tr("가운데 정렬")),
        text("AlignRight", tr("오른쪽 정렬"))});
    mFont = new QFontComboBox(group);
    mFont->setObjectName(QStringLiteral("FontName"));
    mFont->setCurrentFont(QFont(resolvedFamily(original.fontName())));

    // Start and end share one row, split by a tilde, and each stretches equally.
    auto *range = new QHBoxLayout;
    range->addWidget(mStart, 1);
    range->addWidget(new QLabel(QStringLiteral("~"), group));
    range->addWidget(mEnd, 1);
    auto *grid = new QGridLayout(group);
    // Each row puts a caption-file label in column 0, and in column 1 either a widget or, for the
    // range row, a layout.
    const auto addRow = [&](int row, const char *key, const QString &label, QWidget *field,
                            QLayout *fields = nullptr) {
        grid->addWidget(new QLabel(text(key, label), group), row, 0);
        if (fields)
            grid->addLayout(fields, row, 1);
        else
            grid->addWidget(field, row, 1);
    };
    addRow(0, "Prefix", tr("머     리     말 :"), mPrefix);
    addRow(1, "StartNum", tr("시  작   번  호 :"), nullptr, range);
    addRow(2, "Postfix", tr("꼬     리     말 :"), mPostfix);
    addRow(3, "Dx", tr("증가값/감소값 :"), mStep);
    addRow(4, "Align", tr("정              렬 :"), mAlign);
    addRow(5, "Font", tr("글              꼴 :"), mFont);
    return group;
}

QWidget *TSerialNumberForm::buildPreviewGroup()
{
    auto *group = new QGroupBox(text("PreviewGroup", tr("미리보기")), this);
    mPreviewBox = new SerialPreviewBox(*mPreview, group);
    mPreviewBox->setObjectName(QStringLiteral("zrSerialNumber"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(mPreviewBox);
    return group;
}

// Every change of a box shows at once in the preview.
void TSerialNumberForm::connectPreview()
{
    // The lambdas hold p by reference; the form owns mPreview, so it lives as long as these
    // connections, whose context is the form.
    TZR_SerialNumber &p = *mPreview;
    const auto show = [this] { mPreviewBox->update(); };
    connect(mPrefix, &QLineEdit::textChanged, this, [&p, show](const QString &v) {
        p.setPrefix(v);
        show();
    });
    connect(mPostfix, &QLineEdit::textChanged, this, [&p, show](const QString &v) {
        p.setPostfix(v);
        show();
    });
    // A spin box reports only numbers it accepts, so an emptied box leaves the preview alone.
    connect(mStart, &QSpinBox::valueChanged, this, [&p, show](int v) {
        p.setStartNum(v);
        show();
    });
    connect(mEnd, &QSpinBox::valueChanged, this, [&p, show](int v) {
        p.setEndNum(v);
        show();
    });
    connect(mStep, &QSpinBox::valueChanged, this, [&p, show](int v) {
        p.setIncNum(v);
        show();
    });
    connect(mAlign, &QComboBox::currentIndexChanged, this, [&p, show](int i) {
        // currentIndexChanged sends -1 when the box is cleared; an index outside the table is not
        // looked up, but the preview still repaints.
        if (i >= 0 && i < int(std::size(kAlignments)))
            p.setAlignment(kAlignments[i]);
        show();
    });
    connect(mFont, &QComboBox::currentTextChanged, this, [&p, show](const QString &family) {
        // An empty family leaves the preview's font as it was.
        if (!family.isEmpty())
            p.setFontName(family);
        show();
    });
    // Signals fire only on changes, so the starting values are copied across by hand once.
    const SerialNumberSettings s = settings();
    p.setPrefix(s.prefix);
    p.setPostfix(s.postfix);
    p.setStartNum(s.start);
    p.setEndNum(s.end);
    p.setIncNum(s.step);
}

SerialNumberSettings TSerialNumberForm::settings() const
{
    SerialNumberSettings s;
    s.prefix = mPrefix->text();
    s.postfix = mPostfix->text();
    s.start = mStart->value();
    s.end = mEnd->value();
    s.step = mStep->value();
    return s;
}

QString TSerialNumberForm::refusal(QWidget **focus) const
{
    // A box the user emptied (or left at a lone sign) still reports its last number: refuse
    // rather than use a number the user no longer sees.
    for (QSpinBox *box : {mStart, mEnd, mStep}) {
        // Boxes are checked in the form's order, so the first bad one gets the focus.
        if (!box->hasAcceptableInput()) {
            *focus = box;
            return text(
                "EmptyNumber", tr("번호가 비어 있습니다. 먼저 번호를 입력 하십시오."));
        }
    }
    const SerialNumberSettings s = settings();
    *focus = mStep;
    switch (checkSerialRange(s.start, s.end, s.step)) {
    case SerialRangeProblem::ZeroStep:
        // A caption in the file overrides the message, and serialRangeMessage gives the text
        // otherwise.
        return text("ZeroStep", serialRangeMessage(SerialRangeProblem::ZeroStep));
    case SerialRangeProblem::StepAwayFromEnd:
        return text("StepDirection", serialRangeMessage(SerialRangeProblem::StepAwayFromEnd));
    case SerialRangeProblem::None:
        break;
    }
    *focus = nullptr;
    return QString();
}

void TSerialNumberForm::accept()
{
    QWidget *focus = nullptr;
    const QString problem = refusal(&focus);
    if (!problem.isEmpty()) {
        // On refusal the dialog stays open and result() is not set to Accepted.
        QMessageBox::warning(this, windowTitle(), problem);
        if (focus)
            focus->setFocus();
        return;
    }
    const SerialNumberSettings s = settings();
    // Both objects get the same settings, so the preview matches the copy that takeResult returns.
    applySerialSettings(*mPreview, s);
    // If the clone is not a serial number, the settings reach only the preview, and takeResult
    // later gives nothing.
    if (auto *number = dynamic_cast<TZR_SerialNumber *>(mCopy.get()))
        applySerialSettings(*number, s);
    QDialog::accept();
}

std::unique_ptr<TZR_SerialNumber> TSerialNumberForm::takeResult()
{
    // Ownership leaves the form: a second call finds mCopy empty, the dynamic_cast of null fails,
    // and nothing is returned.
    if (result() != Accepted || !dynamic_cast<TZR_SerialNumber *>(mCopy.get()))
        return nullptr;
    return std::unique_ptr<TZR_SerialNumber>(static_cast<TZR_SerialNumber *>(mCopy.release()));
}

const TZR_SerialNumber &TSerialNumberForm::preview() const
{
    // Gives the preview object for reading; it changes with every box edit.
    return *mPreview;
}

// The dialog opens in the middle of the desktop, not over its parent.
void TSerialNumberForm::showEvent(QShowEvent *event)
{
    // mCentred limits the move to the first show, so a dialog shown again stays where the user
    // left it.
    if (!mCentred) {
        mCentred = true;
        if (QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

} // namespace quill
