// "데이터베이스 서버": the data list manager's way to a list on a database server. The user
// gives the driver, server, port, database, user and password, then a table, a view or a query;
// the list is named by its URL (ServerListUrl.h), which documents store without the password.
// The password is kept in memory for the program's run, and in the desktop's keychain where
// there is one (ServerKeychain.h); otherwise it is asked again at the next start.
#pragma once

#include "datalists/DataListName.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace quill {

struct ServerListUrl;

class TZR_ServerListFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZR_ServerListFrm(QWidget *parent = nullptr);

    // Fills the fields from a URL (a list opened before); unknown parts stay as they are.
    void setUrl(const QString &url);
    // The URL of the fields as they are, or the reason it cannot be made, in Korean.
    QString url(QString *problem = nullptr) const;
    QString password() const;

    // Asks the server for its tables and views and offers them as names; false (with the
    // reason shown in the dialog) when the server cannot be reached.
    bool fetchTables();
    QString status() const;

    QComboBox *driverBox() const { return mDriver; }
    QLineEdit *hostEdit() const { return mHost; }
    QSpinBox *portBox() const { return mPort; }
    QLineEdit *databaseEdit() const { return mDatabase; }
    QLineEdit *userEdit() const { return mUser; }
    QLineEdit *passwordEdit() const { return mPassword; }
    QComboBox *kindBox() const { return mKind; }
    QComboBox *nameBox() const { return mName; }
    QPlainTextEdit *queryEdit() const { return mQuery; }
    QCheckBox *writeBox() const { return mWrite; }

private:
    void driverChanged();
    void kindChanged();
    void tryAccept();

    QComboBox *mDriver = nullptr;
    QLineEdit *mHost = nullptr;
    QSpinBox *mPort = nullptr;
    QLabel *mDatabaseLabel = nullptr;
    QLineEdit *mDatabase = nullptr;
    QLineEdit *mUser = nullptr;
    QLineEdit *mPassword = nullptr;
    QComboBox *mKind = nullptr;
    QComboBox *mName = nullptr;
    QPushButton *mFetch = nullptr;
    QPlainTextEdit *mQuery = nullptr;
    QCheckBox *mWrite = nullptr;
    QLabel *mStatus = nullptr;
};

// Runs the dialog (exec: how a modal window is run; tests run it their own way) and, when
// accepted, keeps its password for the list's server (rememberServerPassword) and names the
// list. Empty when cancelled.
TSendDBName chooseServerList(QWidget *parent, const std::function<bool(QDialog &)> &exec);

// Finds the password of url's server when the environment gives none and none was given in this
// run: from the keychain, else by asking (the answer then kept there too). Installed by the
// editor so that a document bound to a server list asks once; cancelling leaves it unknown (the
// open then fails with the server's refusal). A password the server refused is dropped from the
// keychain and asked for again.
void installServerPasswordPrompt(QWidget *parent);

} // namespace quill
