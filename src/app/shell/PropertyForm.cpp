// The settings dialog's controls; checking and writing is SettingsForm's.
#include "PropertyForm.h"

#include "session/SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quill {

namespace {

QCheckBox *checkBox(const QString &text, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A folder's box is made wide enough for its whole path (up to a limit a screen can take) and
// its tool tip holds the path, so a long path is not shown cut at the box's edge.
void showWholePath(QLineEdit *box)
{
    // On each change the tool tip holds the whole path, and the width is the text's advance plus
    // 24, clamped to 200..640: a 150 px path gives 200, and a 900 px path gives 640.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &path) {
        box->setToolTip(path);
        const int wanted = box->fontMetrics().horizontalAdvance(path) + 24;
        box->setMinimumWidth(std::clamp(wanted, 200, 640));
        // Scrolls back to the start, so the beginning of a long path stays visible.
        box->setCursorPosition(0);
    });
}

// The default chooser; setFolderChooser replaces it.
QString systemFolderChooser(QWidget *parent, const QString &title, const QString &current)
{
    return QFileDialog::getExistingDirectory(parent, title, current);
}

} // namespace

// Controls are built in the create*Page calls; load() runs only after all of them exist.
TPropertyForm::TPropertyForm(QSettings &settings, const SettingsDefaults &defaults, QWidget *parent)
    : QDialog(parent), mSettings(settings), mDefaults(defaults), mChooser(systemFolderChooser)
{
    setObjectName(QStringLiteral("PropertyForm"));
    setWindowTitle(tr("환경설정"));
    mTabs = new QTabWidget(this);
    mTabs->addTab(createBasicPage(), tr("기본"));
    mTabs->addTab(createUndoPage(), tr("실행 취소"));
    mTabs->addTab(createPicturePage(), tr("그림"));

    auto *buttons = new QDialogButtonBox(this);
    // Only ApplyBtnClick closes with accept; the button box's own accepted signal is not
    // connected.
    QPushButton *apply = buttons->addButton(tr("설정(&A)"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("ApplyBtn"));
    apply->setDefault(true);
    QPushButton *close = buttons->addButton(tr("닫기(&C)"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseBtn"));
    connect(apply, &QPushButton::clicked, this, &TPropertyForm::ApplyBtnClick);
    connect(close, &QPushButton::clicked, this, &TPropertyForm::CloseBtnClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addWidget(buttons);
    load();
}

QWidget *TPropertyForm::createBasicPage()
{
    auto *page = new QWidget(this);
    mAutoSaveCheck = checkBox(tr("작업중인 내용을 자동으로 저장"), "AutoSaveCheck", page);
    mAutoSaveFolder = new QLineEdit(page);
    mAutoSaveFolder->setObjectName(QStringLiteral("AutoSaveFolderEdit"));
    mAutoSaveFolder->setAccessibleName(tr("자동 저장 폴더"));
    showWholePath(mAutoSaveFolder);
    mAutoSaveFolderBtn = new QPushButton(tr("바꾸기(&N)..."), page);
    mAutoSaveFolderBtn->setObjectName(QStringLiteral("AutoSaveFolderBtn"));
    mOpenFileNum = new QSpinBox(page);
    mOpenFileNum->setObjectName(QStringLiteral("OpenFileNumSpin"));
    // The spin box holds the recent-files count within the QuillSettings bounds and clamps
    // anything outside them.
    mOpenFileNum->setRange(QuillSettings::MinRecentFiles, QuillSettings::MaxRecentFiles);
    auto *countLabel = new QLabel(tr("최근 파일 목록 개수"), page);
    countLabel->setBuddy(mOpenFileNum);
    // Each language is named in its own words, whatever the language of the run.
    mLanguage = new QComboBox(page);
    mLanguage->setObjectName(QStringLiteral("LanguageCombo"));
    // Empty data means "follow the system", which chosenLanguage() turns into nullopt.
    mLanguage->addItem(tr("시스템 언어 따르기"), QString());
    mLanguage->addItem(
        QStringLiteral("한국어"), languageCode(UiLanguage::Korean)); // not translated: its own name
    mLanguage->addItem(QStringLiteral("English"), languageCode(UiLanguage::English));
    auto *languageLabel = new QLabel(tr("언어"), page);
    languageLabel->setBuddy(mLanguage);

    auto *grid = new QGridLayout(page);
    grid->addWidget(mAutoSaveCheck, 0, 0, 1, 2, Qt::AlignLeft); // only as wide as its text
    grid->addWidget(mAutoSaveFolder, 1, 0);
    grid->addWidget(mAutoSaveFolderBtn, 1, 1);
    grid->addWidget(countLabel, 2, 0);
    grid->addWidget(mOpenFileNum, 2, 1);
    grid->addWidget(languageLabel, 3, 0);
    grid->addWidget(mLanguage, 3, 1);
    grid->setRowStretch(4, 1);
    // Unchecking auto-save disables its folder box and button; the picture folder works the same
    // way below.
    connect(mAutoSaveCheck, &QCheckBox::toggled, this, &TPropertyForm::updateEnabled);
    connect(
        mAutoSaveFolderBtn, &QPushButton::clicked, this, [this] { chooseFolder(mAutoSaveFolder); });
    return page;
}

QWidget *TPropertyForm::createUndoPage()
{
    auto *page = new QWidget(this);
    mUndoMove = checkBox(tr("개체를 이동할 때"), "UndoMoveCheck", page);
    mUndoCreate = checkBox(tr("개체를 생성할 때"), "UndoCreateCheck", page);
    mUndoModify = checkBox(tr("개체의 속성을 변경할 때"), "UndoModifyCheck", page);
    auto *layout = new QVBoxLayout(page);
    for (QCheckBox *box : {mUndoMove, mUndoCreate, mUndoModify})
        layout->addWidget(box);
    layout->addStretch(1);
    return page;
}

QWidget *TPropertyForm::createPicturePage()
{
    auto *page = new QWidget(this);
    mImgFolderCheck = checkBox(tr("그림 기본 폴더 설정  "), "ImgFolderCheck", page);
    mImgFolder = new QLineEdit(page);
    mImgFolder->setObjectName(QStringLiteral("ImgFolderEdit"));
    mImgFolder->setAccessibleName(tr("그림 기본 폴더"));
    showWholePath(mImgFolder);
    mImgFolderBtn = new QPushButton(tr("바꾸기(&N)..."), page);
    mImgFolderBtn->setObjectName(QStringLiteral("ImgFolderBtn"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(mImgFolderCheck, 0, 0, 1, 2);
    grid->addWidget(mImgFolder, 1, 0);
    grid->addWidget(mImgFolderBtn, 1, 1);
    grid->setRowStretch(2, 1);
    connect(mImgFolderCheck, &QCheckBox::toggled, this, &TPropertyForm::updateEnabled);
    connect(mImgFolderBtn, &QPushButton::clicked, this, [this] { chooseFolder(mImgFolder); });
    return page;
}

void TPropertyForm::load()
{
    // mValues keeps every loaded value, including those this dialog does not show, for
    // fromControls() to start from.
    mValues = SettingsForm::load(mSettings, mDefaults);
    mAutoSaveCheck->setChecked(mValues.autoSave);
    mAutoSaveFolder->setText(mValues.autoSaveFolder);
    mOpenFileNum->setValue(mValues.recentFileCount);
    mStoredLanguage = settingLanguage(mSettings);
    // A stored language selects its own row; no stored language selects row 0, "follow the
    // system".
    mLanguage->setCurrentIndex(
        mStoredLanguage ? mLanguage->findData(languageCode(*mStoredLanguage)) : 0);
    mUndoMove->setChecked(mValues.undoMove);
    mUndoCreate->setChecked(mValues.undoCreate);
    mUndoModify->setChecked(mValues.undoModify);
    mImgFolderCheck->setChecked(mValues.pictureFolderOn);
    mImgFolder->setText(mValues.pictureFolder);
    // Each time it reopens, the dialog starts on the first tab.
    mTabs->setCurrentIndex(0);
    updateEnabled();
}

void TPropertyForm::updateEnabled()
{
    const bool autoSave = mAutoSaveCheck->isChecked();
    mAutoSaveFolder->setEnabled(autoSave);
    mAutoSaveFolderBtn->setEnabled(autoSave);
    const bool picture = mImgFolderCheck->isChecked();
    mImgFolder->setEnabled(picture);
    mImgFolderBtn->setEnabled(picture);
}

void TPropertyForm::chooseFolder(QLineEdit *edit)
{
    // An empty result means the chooser was cancelled, and the old text is kept.
    const QString chosen = mChooser(this, tr("폴더지정"), edit->text());
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

std::optional<UiLanguage> TPropertyForm::chosenLanguage() const
{
    const QString code = mLanguage->currentData().toString();
    if (code.isEmpty())
        return std::nullopt;
    // Any non-empty code other than Korean's is taken as English.
    return code == languageCode(UiLanguage::Korean) ? UiLanguage::Korean : UiLanguage::English;
}

QuillSettings TPropertyForm::fromControls() const
{
    QuillSettings values = mValues; // keeps the values the dialog does not show (print offsets)
    values.autoSave = mAutoSaveCheck->isChecked();
    // Trimmed, so a path typed with leading or trailing spaces is stored without them.
    values.autoSaveFolder = mAutoSaveFolder->text().trimmed();
    values.recentFileCount = mOpenFileNum->value();
    values.undoMove = mUndoMove->isChecked();
    values.undoCreate = mUndoCreate->isChecked();
    values.undoModify = mUndoModify->isChecked();
    values.pictureFolderOn = mImgFolderCheck->isChecked();
    values.pictureFolder = mImgFolder->text().trimmed();
    return values;
}

void TPropertyForm::ApplyBtnClick()
{
    const QuillSettings values = fromControls();
    // If SettingsForm refuses a value, a warning names it, and the dialog stays open with mValues
    // and the language unchanged.
    if (const Status applied = SettingsForm::apply(mSettings, values); !applied) {
        QMessageBox::warning(this, windowTitle(), applied.error().message);
        return;
    }
    // Updated only after a successful write, so values() always matches what was stored.
    mValues = values;
    // The translations are installed once at the start: a new language waits for the next.
    if (const std::optional<UiLanguage> language = chosenLanguage(); language != mStoredLanguage) {
        writeSettingLanguage(mSettings, language);
        mStoredLanguage = language;
        QMessageBox::information(
            this, windowTitle(), tr("언어는 프로그램을 다시 시작하면 바뀝니다."));
    }
    // Closes first and then emits applied with the written values, which values() also returns
    // from here on.
    accept();
    Q_EMIT applied(mValues);
}

void TPropertyForm::CloseBtnClick()
{
    reject();
}

} // namespace quill
