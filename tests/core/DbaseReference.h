// What an independent reader (dbfread, python3-dbf) makes of a dBase table, as JSON, and our
// values put in the same terms, for the dBase reader tests.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QVariant>

#include <cmath>

namespace dbaseref {

// Runs Debian's python with script and arguments; the standard output, or empty with *error.
inline QByteArray runPython(const char *script, const QStringList &args, QString *error)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// Values in JSON the way the Python side writes them: dates "yyyy-MM-dd", date-times
// "yyyy-MM-ddTHH:mm:ss.zzz", bytes "hex:...", Decimal as a number.
inline const char *kJsonValue = R"(
import datetime, decimal, json
def plain(v):
    if isinstance(v, bool) or v is None or isinstance(v, (int, float, str)):
        return v
    if isinstance(v, decimal.Decimal):
        return float(v)
    if isinstance(v, datetime.datetime):
        return v.strftime('%Y-%m-%dT%H:%M:%S.') + '%03d' % (v.microsecond // 1000)
    if isinstance(v, datetime.date):
        return v.isoformat()
    if isinstance(v, (bytes, bytearray)):
        return 'hex:' + bytes(v).hex()
    return str(v)
)";

inline QJsonValue ourValue(const QVariant &v)
{
    if (v.isNull())
        return QJsonValue::Null;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::LongLong: case QMetaType::Int: return double(v.toLongLong());
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case QMetaType::QByteArray: return QStringLiteral("hex:") + QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

// Equal up to harmless spelling: 3 and 3.0, doubles printed to 15 digits, a number of more
// digits than a double keeps given as its exact digits.
inline bool sameValue(QJsonValue ours, const QJsonValue &theirs)
{
    if (ours.isString() && theirs.isDouble()) {
        bool ok = false;
        const double exact = ours.toString().toDouble(&ok);
        if (ok)
            ours = exact;
    }
    if (ours.isDouble() && theirs.isDouble()) {
        const double a = ours.toDouble(), b = theirs.toDouble();
        return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
    }
    return ours == theirs;
}

} // namespace dbaseref
