/*
 * Turns a barcode error code into the user's message, translated under the "BarcodeErrors"
 * context, and can append the encoder's own detail.
 */
#include "BarcodeErrors.h"

#include <QCoreApplication>

namespace quill {

QString barcodeErrorMessage(int code)
{
    switch (code) {
    case BarcodeError::None:
        return QCoreApplication::translate("BarcodeErrors", "정상");
    case BarcodeError::TooLong:
        return QCoreApplication::translate("BarcodeErrors", "바코드 값의 길이가 맞지 않습니다.");
    case BarcodeError::InvalidData:
        return QCoreApplication::translate("BarcodeErrors", "바코드로 만들 수 없는 값입니다.");
    case BarcodeError::InvalidCheck:
        return QCoreApplication::translate("BarcodeErrors", "검사 숫자가 맞지 않습니다.");
    case BarcodeError::InvalidOption:
        return QCoreApplication::translate(
            "BarcodeErrors", "바코드 종류나 모드가 올바르지 않습니다.");
    case BarcodeError::Memory:
        return QCoreApplication::translate("BarcodeErrors", "메모리가 부족합니다.");
    // Any code not named above, including unknown values, gets the same general failure message.
    default:
        return QCoreApplication::translate("BarcodeErrors", "바코드를 만들 수 없습니다.");
    }
}

QString barcodeErrorText(int code, const QString &detail)
{
    const QString message = barcodeErrorMessage(code);
    // A success code never shows the detail, so a non-empty detail there is dropped.
    if (code == BarcodeError::None || detail.isEmpty())
        return message;
    // For example, InvalidCheck with detail "digit 13" gives the check-digit message followed by "
    // (digit 13)".
    return message + QStringLiteral(" (") + detail + QLatin1Char(')');
}

} // namespace quill
