/*
 * Builds the URL of a list on a database server from a dialog's fields and keeps the password that
 * goes with it. url() turns the fields into a ServerListUrl, writes it as text and parses that
 * text again, so the fields are checked the same way as a typed URL. fetchTables() borrows url()
 * to reach the server before any table is chosen. chooseServerList() runs the dialog, hands the
 * password to the in-memory store and the keychain, and remembers the URL for the next opening in
 * this run. installServerPasswordPrompt() installs the callback that later finds a password from
 * the keychain or by asking.
 */
#include "ServerListDialog.h"

#include "datalists/DataListFile.h"
#include "datalists/ServerKeychain.h"
#include "datalists/ServerListUrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quill {

namespace {

// These values follow the order of the items added to mKind in the constructor: table, view,
// query.
enum Kind { TableKind, ViewKind, QueryKind };

// Indexed by mDriver's item order: 0 PostgreSQL, 1 MariaDB / MySQL, 2 ODBC. setUrl() and url() map
// between index and scheme through this array, and driverChanged() takes index 2 to mean ODBC.
const char *const kSchemes[] = {"postgresql", "mysql", "odbc"};

// One password per user of a database on a server, whatever table of it a list reads.
QString keychainKey(const ServerListUrl &url)
{
    return url.scheme + QStringLiteral("://") + url.user + u'@' + url.serverText() + u'/' + url.database;
}

} // namespace

TZR_ServerListFrm::TZR_ServerListFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZR_ServerListFrm"));
    setWindowTitle(tr("데이터베이스 서버"));
    mDriver = new QComboBox(this);
    mDriver->setObjectName(QStringLiteral("Cmb_Driver"));
    mDriver->addItem(QStringLiteral("PostgreSQL"));
    mDriver->addItem(QStringLiteral("MariaDB / MySQL"));
    mDriver->addItem(QStringLiteral("ODBC"));
    mHost = new QLineEdit(QStringLiteral("localhost"), this);
    mHost->setObjectName(QStringLiteral("Edt_Host"));
    mPort = new QSpinBox(this);
    mPort->setObjectName(QStringLiteral("Spn_Port"));
    // The range starts at 0 so that 0 can show the special "default" text; url() turns 0 into -1,
    // meaning no port.
    mPort->setRange(0, 65535);
    mPort->setSpecialValueText(tr("기본"));
    mDatabaseLabel = new QLabel(tr("데이터베이스"), this);
    mDatabase = new QLineEdit(this);
    mDatabase->setObjectName(QStringLiteral("Edt_Database"));
    mUser = new QLineEdit(this);
    mUser->setObjectName(QStringLiteral("Edt_User"));
    mPassword = new QLineEdit(this);
    mPassword->setObjectName(QStringLiteral("Edt_Password"));
    mPassword->setEchoMode(QLineEdit::Password);
    mKind = new QComboBox(this);
    mKind->setObjectName(QStringLiteral("Cmb_Kind"));
    mKind->addItems({tr("테이블"), tr("뷰"), tr("질의")});
    mName = new QComboBox(this);
    mName->setObjectName(QStringLiteral("Cmb_Name"));
    // Editable, so a name can be typed without fetching the list first.
    mName->setEditable(true);
    mName->setMinimumContentsLength(24);
    mFetch = new QPushButton(tr("목록 가져오기"), this);
    mFetch->setObjectName(QStringLiteral("Btn_Fetch"));
    mQuery = new QPlainTextEdit(this);
    mQuery->setObjectName(QStringLiteral("Mem_Query"));
    mQuery->setPlaceholderText(QStringLiteral("SELECT … FROM … ORDER BY …"));
    mWrite = new QCheckBox(tr("바뀐 값을 서버 테이블에 저장 (기본 키가 있는 테이블)"), this);
    mWrite->setObjectName(QStringLiteral("Chk_Write"));
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("Lbl_Status"));
    mStatus->setWordWrap(true);
    // The note's wording depends on whether keychain support was built in.
    auto *note = new QLabel(keychain::builtIn()
                                ? tr("암호는 문서에 저장되지 않고 데스크톱 키링에 보관됩니다. "
                                     "키링이 없으면 프로그램을 시작할 때마다 처음 열 때 묻습니다.")
                                : tr("암호는 문서에 저장되지 않습니다. 프로그램을 시작할 때마다 "
                                     "처음 열 때 묻습니다."), this);
    note->setWordWrap(true);

    auto *names = new QHBoxLayout;
    names->addWidget(mName, 1);
    names->addWidget(mFetch);
    auto *form = new QFormLayout;
    form->addRow(tr("종류"), mDriver);
    form->addRow(tr("서버"), mHost);
    form->addRow(tr("포트"), mPort);
    form->addRow(mDatabaseLabel, mDatabase);
    form->addRow(tr("사용자"), mUser);
    form->addRow(tr("암호"), mPassword);
    form->addRow(tr("원본"), mKind);
    form->addRow(tr("이름"), names);
    form->addRow(tr("질의"), mQuery);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("열기"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Btn_Open"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mWrite);
    layout->addWidget(note);
    layout->addWidget(mStatus);
    layout->addWidget(buttons);

    connect(mDriver, &QComboBox::currentIndexChanged, this, &TZR_ServerListFrm::driverChanged);
    connect(mKind, &QComboBox::currentIndexChanged, this, &TZR_ServerListFrm::kindChanged);
    connect(mFetch, &QPushButton::clicked, this, &TZR_ServerListFrm::fetchTables);
    connect(buttons, &QDialogButtonBox::accepted, this, &TZR_ServerListFrm::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signals fire only on a change, so both handlers run once here to set the fields'
    // starting enabled states.
    driverChanged();
    kindChanged();
}

void TZR_ServerListFrm::driverChanged()
{
    // For ODBC, host and port are only disabled and the database field is relabelled as a DSN;
    // their values stay and url() still puts them into the URL.
    const bool odbc = mDriver->currentIndex() == 2;
    mHost->setEnabled(!odbc);
    mPort->setEnabled(!odbc);
    mDatabaseLabel->setText(odbc ? tr("데이터 원본(DSN)") : tr("데이터베이스"));
}

void TZR_ServerListFrm::kindChanged()
{
    const bool query = mKind->currentIndex() == QueryKind;
    mName->setEnabled(!query);
    mFetch->setEnabled(!query);
    mQuery->setEnabled(query);
    // Only a table can be written back. Unchecking the box whenever it is disabled keeps a stale
    // check from surviving a switch to a view or query.
    mWrite->setEnabled(mKind->currentIndex() == TableKind);
    if (!mWrite->isEnabled())
        mWrite->setChecked(false);
}

void TZR_ServerListFrm::setUrl(const QString &text)
{
    // A text that fails to parse leaves every field as it was.
    const Result<ServerListUrl> url = parseServerListUrl(text, false);
    if (!url)
        return;
    const ServerListUrl &u = url.value();
    // An unknown scheme leaves the driver unchanged.
    for (int i = 0; i < 3; ++i) {
        if (u.scheme == QLatin1String(kSchemes[i]))
            mDriver->setCurrentIndex(i);
    }
    mHost->setText(u.host);
    // A URL without a port carries a negative value; clamping it to 0 shows the "default" text.
    mPort->setValue(qMax(0, u.port));
    mDatabase->setText(u.database);
    mUser->setText(u.user);
    mKind->setCurrentIndex(u.kind == ServerSourceKind::Table ? TableKind
                           : u.kind == ServerSourceKind::View ? ViewKind
                                                              : QueryKind);
    // Only the field of the URL's kind is filled; the other one keeps whatever it held before.
    if (u.kind == ServerSourceKind::Query)
        mQuery->setPlainText(u.source);
    else
        mName->setEditText(u.source);
    mWrite->setChecked(u.writeRequested);
}

QString TZR_ServerListFrm::url(QString *problem) const
{
    ServerListUrl u;
    // qBound keeps an index of -1 (no current item) from reading outside kSchemes; it then falls
    // back to PostgreSQL.
    u.scheme = QString::fromLatin1(kSchemes[qBound(0, mDriver->currentIndex(), 2)]);
    u.host = mHost->text().trimmed();
    u.port = mPort->value() > 0 ? mPort->value() : -1;
    u.database = mDatabase->text().trimmed();
    u.user = mUser->text().trimmed();
    u.kind = mKind->currentIndex() == TableKind ? ServerSourceKind::Table
             : mKind->currentIndex() == ViewKind ? ServerSourceKind::View
                                                 : ServerSourceKind::Query;
    u.source = u.kind == ServerSourceKind::Query ? mQuery->toPlainText().trimmed() : mName->currentText().trimmed();
    // The write flag is honoured only for tables, whatever the checkbox says.
    u.writeRequested = mWrite->isChecked() && u.kind == ServerSourceKind::Table;
    const QString text = u.toString();
    // What the fields make is checked as any URL is: a missing part is named.
    if (const Result<ServerListUrl> parsed = parseServerListUrl(text); !parsed) {
        if (problem)
            *problem = parsed.error().shown();
        return {};
    }
    return text;
}

QString TZR_ServerListFrm::password() const
{
    return mPassword->text();
}

QString TZR_ServerListFrm::status() const
{
    return mStatus->text();
}

bool TZR_ServerListFrm::fetchTables()
{
    // The listing needs no table yet: any name stands in for it.
    const QString current = mName->currentText();
    if (current.trimmed().isEmpty())
        mName->setEditText(QStringLiteral("-"));
    const int kind = mKind->currentIndex();
    // A query has no name for url() to read, so the kind is switched to Table for the moment. The
    // kindChanged() calls this causes leave the write box as it was, because it is already
    // unchecked whenever the kind is a query.
    if (kind == QueryKind)
        mKind->setCurrentIndex(TableKind);
    QString problem;
    const QString text = url(&problem);
    // The fields are restored before the result is checked, so they show what the user typed
    // whether or not url() succeeded.
    mName->setEditText(current);
    mKind->setCurrentIndex(kind);
    if (text.isEmpty()) {
        mStatus->setText(problem);
        return false;
    }
    // The text has just parsed inside url(), so value() is present. The password is handed over
    // before the listing starts.
    rememberServerPassword(parseServerListUrl(text).value(), password());
    const Result<QStringList> tables = dataListTables(text);
    if (!tables) {
        mStatus->setText(tables.error().shown());
        return false;
    }
    // clear() also empties the edit text; it is then restored from current. If the field was empty
    // and the server returned, say, orders and items, the edit text becomes orders.
    mName->clear();
    mName->addItems(tables.value());
    mName->setEditText(current.isEmpty() && !tables.value().isEmpty() ? tables.value().first() : current);
    // %n picks the plural form for the count of names returned.
    mStatus->setText(tr("테이블과 뷰 %n개", nullptr, int(tables.value().size())));
    return true;
}

void TZR_ServerListFrm::tryAccept()
{
    QString problem;
    // Invalid fields keep the dialog open and show why, instead of accepting.
    if (url(&problem).isEmpty()) {
        mStatus->setText(problem);
        return;
    }
    accept();
}

TSendDBName chooseServerList(QWidget *parent, const std::function<bool(QDialog &)> &exec)
{
    // Function-local static: it lasts for the program's run and is shared by every call.
    static QString lastUrl; // the dialog opens with the server used last in this run
    TZR_ServerListFrm dialog(parent);
    if (!lastUrl.isEmpty())
        dialog.setUrl(lastUrl);
    if (!exec(dialog))
        return {};
    // exec may report acceptance without tryAccept() having run, so the URL is made and checked
    // again here.
    const QString url = dialog.url();
    if (url.isEmpty())
        return {};
    const ServerListUrl chosen = parseServerListUrl(url).value();
    rememberServerPassword(chosen, dialog.password());
    // The result is ignored. Without a keychain, the password lives only in the in-memory store
    // for this run.
    keychain::writePassword(keychainKey(chosen), dialog.password());
    lastUrl = url;
    return {url, {}};
}

void installServerPasswordPrompt(QWidget *parent)
{
    // QPointer becomes null if the parent widget is destroyed, so the later prompt then opens
    // without a parent instead of using a dangling one.
    QPointer<QWidget> owner(parent);
    setServerPasswordPrompt([owner](const ServerListUrl &url, bool refused) -> std::optional<QString> {
        const QString key = keychainKey(url);
        // A refused password is removed from the keychain and never read back, so the user is
        // asked again instead of retrying the same one.
        if (refused)
            keychain::deletePassword(key);
        else if (const std::optional<QString> kept = keychain::readPassword(key))
            return kept;
        bool ok = false;
        const QString title = QCoreApplication::translate("quill::TZR_ServerListFrm", "데이터베이스 암호");
        const QString prompt = QCoreApplication::translate(
            "quill::TZR_ServerListFrm", "%1 에 사용자 %2 (으)로 접속할 암호:").arg(url.serverText(), url.user);
        const QString answer = QInputDialog::getText(owner, title, prompt,
            QLineEdit::Password, QString(), &ok);
        // Cancelling returns no password. Nothing is written to the keychain in that case.
        if (!ok)
            return std::nullopt;
        // Whatever was accepted is stored, an empty answer included.
        keychain::writePassword(key, answer);
        return answer;
    });
}

} // namespace quill
