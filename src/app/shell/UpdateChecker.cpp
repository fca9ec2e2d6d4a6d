// Sending the version request, reading the answer and telling the user.
#include "UpdateChecker.h"

#include "CaptionFile.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWidget>

namespace quill {

namespace {

QUrl downloadPageOf(const CaptionFile &captions)
{
    // QuillLabel_URL is tried before URL. A value is taken only if it is not "0", parses in strict
    // mode and has a scheme: "example.org" has none and is skipped, so both failing gives an empty
    // URL.
    for (const char *key : {"QuillLabel_URL", "URL"}) {
        const QString text
            = captions.read(QStringLiteral("About"), QString::fromLatin1(key)).trimmed();
        const QUrl url(text, QUrl::StrictMode);
        if (text != u'0' && url.isValid() && !url.scheme().isEmpty())
            return url;
    }
    return {};
}

// Errors below 100 are those of the connection itself: no network, no server, time-out.
bool isConnectionError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && int(error) < 100;
}

} // namespace

UpdateChecker::UpdateChecker(
    const CaptionFile &captions, const QString &installedVersion, QWidget *window, QObject *parent)
    : QObject(parent), mNetwork(new QNetworkAccessManager(this)), mWindow(window),
      mVersionUrl(UpdateSource::fromCaptions(captions).versionUrl()),
      mDownloadPage(downloadPageOf(captions)), mInstalled(installedVersion),
      mOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // Registered so UpdateResult can travel in the finished signal over queued connections.
    qRegisterMetaType<quill::UpdateResult>();
}

void UpdateChecker::check(bool manual)
{
    // A second call while a reply is pending returns silently; the pending check's tell() and
    // finished signal report the result.
    if (mReply)
        return; // one check at a time; the running one will answer
    if (!mVersionUrl.isValid()) {
        // Without an address, the check ends through tell() with a default result and no request
        // is sent.
        tell({}, tr("업데이트 서버의 주소가 설정되어 있지 않습니다."), manual);
        return;
    }
    QNetworkRequest request(mVersionUrl);
    request.setTransferTimeout(mTimeoutMs);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(
        QNetworkRequest::UserAgentHeader, QStringLiteral("QuillLabel/" QUILL_VERSION));
    QNetworkReply *reply = mNetwork->get(request);
    mReply = reply;
    // A version file is a few lines: anything much longer is not one.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting ends the reply with an error, and replyFinished then runs through the finished
        // connection.
        if (received > UpdateCheck::MaxBodySize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, manual] { replyFinished(reply, manual); });
}

void UpdateChecker::replyFinished(QNetworkReply *reply, bool manual)
{
    // deleteLater, because this runs inside the reply's own finished signal. Clearing mReply lets
    // the next check start.
    reply->deleteLater();
    mReply.clear();
    UpdateAnswer answer;
    answer.received = reply->error() == QNetworkReply::NoError;
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // One byte past the limit is read, so a body over MaxBodySize reaches evaluate longer than
    // allowed rather than cut to fit.
    answer.body = reply->read(UpdateCheck::MaxBodySize + 1);
    const UpdateResult result = UpdateCheck::evaluate(answer, mInstalled);
    QString problem;
    // Only an unusable answer gets a problem text, chosen by whether the error was one of the
    // connection itself.
    if (result.verdict == UpdateVerdict::NoAnswer) {
        problem = isConnectionError(reply->error()) ? tr("인터넷에 연결 되어 있지 않습니다.")
                                                    : tr("업데이트 정보를 받을 수 없습니다.");
    }
    tell(result, problem, manual);
}

void UpdateChecker::tell(const UpdateResult &result, const QString &problem, bool manual)
{
    const QString caption = tr("프로그램 업데이트");
    switch (result.verdict) {
    case UpdateVerdict::Newer: {
        const QString text = tr("프로그램이 업데이트 되었습니다. (새 버전 %1, 현재 버전 %2)\n"
                                "내려받기 페이지를 여시겠습니까?")
                                 .arg(result.publishedVersion, mInstalled);
        // A newer version is announced even at start-up. The page opens only after Ok, and only
        // with a valid page and an opener set.
        if (QMessageBox::question(mWindow, caption, text, QMessageBox::Ok | QMessageBox::Cancel)
                == QMessageBox::Ok
            && mDownloadPage.isValid() && mOpener)
            mOpener(mDownloadPage);
        break;
    }
    case UpdateVerdict::Latest:
        // Latest and NoAnswer are shown only for the manual check; the start-up check stays quiet.
        if (manual)
            QMessageBox::information(mWindow, caption, tr("현재 프로그램은 최신 버전입니다."));
        break;
    case UpdateVerdict::NoAnswer:
        if (manual)
            QMessageBox::information(mWindow, caption, problem);
        break;
    }
    // Reached on every path through tell(), including the missing address, so listeners always
    // learn how a check ended.
    Q_EMIT finished(result, problem);
}

} // namespace quill
