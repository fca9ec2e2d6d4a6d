// What the new job and user-defined paper dialogs ask of the system.
#include "NewJobServices.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

namespace quill {

// Builds the live services. Each member wraps exactly one Qt call, and any of them can be swapped
// for a stub on a copy.
NewJobServices NewJobServices::system()
{
    NewJobServices services;
    services.showMessage = [](QWidget *parent, const QString &text) {
        QMessageBox::warning(parent, QStringLiteral("QuillLabel"), text);
    };
    // Only QDialog::Accepted gives true; a rejected or closed dialog gives false.
    services.execDialog = [](QDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    services.openDocument = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    services.chooseColour = [](QWidget *parent, const QColor &initial) -> std::optional<QColor> {
        const QColor colour = QColorDialog::getColor(initial, parent);
        // QColorDialog::getColor gives an invalid colour when cancelled; that becomes nullopt, so
        // callers need no validity check.
        return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    };
    return services;
}

} // namespace quill
