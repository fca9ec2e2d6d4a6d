// The open dialog of the data list manager and its table chooser.
#include "OpenTableDialog.h"

#include "datalists/DataListFile.h"
#include "datalists/TextDialect.h"
#include "common/DialogSize.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

// Lists the given table names and starts with the first one current. Opening, by button or by
// double click, accepts only when an entry is selected.
TZR_OpenTableNameFrm::TZR_OpenTableNameFrm(const QStringList &tables, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZR_OpenTableNameFrm"));
    setWindowTitle(tr("테이블 목록 "));
    auto *group = new QGroupBox(tr("테이블 목록"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    mList = new QListWidget(group);
    mList->setObjectName(QStringLiteral("Lsb_TableList"));
    mList->addItems(tables);
    if (mList->count() > 0)
        mList->setCurrentRow(0);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(mList);

    mOpen = new QPushButton(tr("열기"), this);
    mOpen->setObjectName(QStringLiteral("Btn_Open"));
    mOpen->setDefault(true);
    connect(mOpen, &QPushButton::clicked, this, &TZR_OpenTableNameFrm::openSelected);
    connect(mList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // Makes the clicked entry current before openSelected() reads it.
        mList->setCurrentItem(item);
        openSelected();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOpen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(300, 320);
}

QString TZR_OpenTableNameFrm::tableName() const
{
    const QListWidgetItem *item = mList->currentItem();
    // A current item that was deselected counts as no choice.
    return item && item->isSelected() ? item->text() : QString();
}

void TZR_OpenTableNameFrm::openSelected()
{
    // An empty list or no selection rejects, so exec() returns the same as Cancel.
    if (mList->count() > 0 && !tableName().isEmpty())
        accept();
    else
        reject();
}

namespace {

QString delimiterName(char delimiter)
{
    switch (delimiter) {
    case ',': return QCoreApplication::translate("quill::TZR_TextListOptionsFrm", "쉼표");
    case ';': return QCoreApplication::translate("quill::TZR_TextListOptionsFrm", "세미콜론");
    case '\t': return QCoreApplication::translate("quill::TZR_TextListOptionsFrm", "탭");
    case '|': return QCoreApplication::translate("quill::TZR_TextListOptionsFrm", "세로 막대");
    // Any other separator is shown as the character itself.
    default: return QString(QLatin1Char(delimiter));
    }
}

} // namespace

TZR_TextListOptionsFrm::TZR_TextListOptionsFrm(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZR_TextListOptionsFrm"));
    setWindowTitle(tr("텍스트 목록 읽기"));
    // The combos start at the options already kept for this path. If none matches, the first item
    // added (자동) stays current, as QComboBox makes its first item current.
    const TextReadOptions current = textListOptions(path);
    mEncoding = new QComboBox(this);
    mEncoding->setObjectName(QStringLiteral("Cmb_Encoding"));
    const QList<QPair<QString, TextEncodingChoice>> encodings{
        {tr("자동"), TextEncodingChoice::Auto},
        {QStringLiteral("UTF-8"), TextEncodingChoice::Utf8},
        {QStringLiteral("CP949(EUC-KR)"), TextEncodingChoice::Cp949},
        {QStringLiteral("UTF-16"), TextEncodingChoice::Utf16},
        {tr("Windows-1252(서유럽)"), TextEncodingChoice::Windows1252},
        {tr("조합형(Johab)"), TextEncodingChoice::Johab},
    };
    for (const auto &e : encodings) {
        mEncoding->addItem(e.first, int(e.second));
        if (e.second == current.encoding)
            mEncoding->setCurrentIndex(mEncoding->count() - 1);
    }
    // The separator the file's first lines show, so that 자동 says what it will be.
    QFile file(path);
    // Only the first 64 KiB are sniffed. If the file cannot be opened, the 자동 label shows a comma.
    const char sniffed = file.open(QIODevice::ReadOnly) ? sniffDelimiter(file.read(64 * 1024)) : ',';
    mDelimiter = new QComboBox(this);
    mDelimiter->setObjectName(QStringLiteral("Cmb_Delimiter"));
    // The 자동 entry carries 0 in place of a separator character; options() passes that 0 on as the
    // delimiter.
    mDelimiter->addItem(tr("자동 (%1)").arg(delimiterName(sniffed)), 0);
    for (const char d : {',', ';', '\t', '|'}) {
        mDelimiter->addItem(delimiterName(d), int(d));
        if (d == current.delimiter)
            mDelimiter->setCurrentIndex(mDelimiter->count() - 1);
    }
    auto *form = new QFormLayout;
    form->addRow(tr("인코딩"), mEncoding);
    form->addRow(tr("구분 문자"), mDelimiter);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("열기"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    fixDialogSize(this); // the whole title, not "텍스트 목록 ···"
}

TextReadOptions TZR_TextListOptionsFrm::options() const
{
    TextReadOptions options;
    options.encoding = TextEncodingChoice(mEncoding->currentData().toInt());
    // The item data is the character code, so a comma entry yields ','.
    options.delimiter = char(mDelimiter->currentData().toInt());
    return options;
}

bool TZR_OpenTableDialog::chooseTextOptions(QWidget *parent, const QString &path)
{
    // Files that are not text lists need no options, and the open goes on.
    if (dataListFormat(path) != DataListFormat::Text)
        return true;
    TZR_TextListOptionsFrm dialog(path, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Options are stored only on OK; cancelling leaves any earlier choice for the path in place.
    setTextListOptions(path, dialog.options());
    return true;
}

std::optional<QString> TZR_OpenTableDialog::chooseTable(QWidget *parent, const QString &path)
{
    // Formats without named tables get an empty name, not nullopt, so the open continues.
    if (!hasNamedTables(dataListFormat(path)))
        return QString();
    const Result<QStringList> tables = dataListTables(path);
    // A file that cannot be listed is opened as it is; opening it says what is wrong.
    if (!tables || tables.value().size() <= 1)
        return tables && !tables.value().isEmpty() ? tables.value().first() : QString();
    TZR_OpenTableNameFrm chooser(tables.value(), parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.tableName();
}

TSendDBName TZR_OpenTableDialog::getList(
    QWidget *parent, const QString &filter, const QString &directory)
{
    const QString title = QCoreApplication::translate("quill::TZR_OpenTableDialog", "목록 열기");
    const QString path = QFileDialog::getOpenFileName(parent, title, directory, filter);
    // An empty path means the file dialog was cancelled; either cancel gives an empty result.
    if (path.isEmpty() || !chooseTextOptions(parent, path))
        return {};
    const std::optional<QString> table = chooseTable(parent, path);
    if (!table)
        return {};
    return {path, *table};
}

} // namespace quill
