// Layout of the product information and contact windows.
#include "AboutForm.h"

#include "common/HelpLinks.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

// Reads a key from the "About" section; a caption that is exactly "0" counts as empty, so callers
// skip or replace it.
QString aboutText(const CaptionFile &captions, const char *key)
{
    const QString text = captions.read(QStringLiteral("About"), QString::fromLatin1(key));
    return text == u'0' ? QString() : text;
}

// Adds one mouse-selectable label for each key with a non-empty caption, in the order of keys. It
// returns the labels it made, so a caller can tell whether any were added.
QList<QLabel *> addAboutLabels(const CaptionFile &captions, QVBoxLayout *layout,
    std::initializer_list<const char *> keys, bool wrap)
{
    QList<QLabel *> labels;
    for (const char *key : keys) {
        const QString text = aboutText(captions, key);
        if (text.isEmpty())
            continue;
        // Made without a parent; the layout's addWidget below hands it to the layout's widget.
        auto *label = new QLabel(text);
        label->setObjectName(QString::fromLatin1(key));
        label->setWordWrap(wrap);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        labels << label;
    }
    return labels;
}

namespace {

// A close button with the reject role; it falls back to the built-in text when the "Closebtn"
// caption is empty or "0".
QPushButton *closeButton(const CaptionFile &captions, QDialog *dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(dialog);
    QString caption = aboutText(captions, "Closebtn");
    QPushButton *close = buttons->addButton(
        caption.isEmpty() ? TAboutForm::tr("닫기") : caption, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Closebtn"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return close;
}

// A link the user can follow with the mouse or the keyboard.
QLabel *linkLabel(const QString &prefix, const QUrl &url, HelpLinks &links, QWidget *parent)
{
    // The shown text is HTML-escaped, while the href carries the fully encoded URL, so special
    // characters in either one cannot break the markup.
    const QString shown = url.toDisplayString().toHtmlEscaped();
    auto *label = new QLabel(prefix.toHtmlEscaped()
            + QStringLiteral(" <a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded), shown),
        parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Whatever href is activated, the click is passed to HomepageBtnClick rather than opened from
    // the string.
    QObject::connect(label, &QLabel::linkActivated, &links,
        [&links](const QString &) { links.HomepageBtnClick(); });
    return label;
}

} // namespace

TAboutForm::TAboutForm(
    const CaptionFile &captions, const AppFolders &folders, HelpLinks &links, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    const QString caption = aboutText(captions, "Caption");
    setWindowTitle(caption.isEmpty() ? tr("프로그램 정보") : caption);
    auto *layout = new QVBoxLayout(this);
    // If the splash file is missing or unreadable, the pixmap is null and the dialog shows no
    // picture.
    const QPixmap picture(folders.splashPath());
    if (!picture.isNull()) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("IntroImage"));
        // Fits the picture inside 400×240 while keeping its aspect ratio; a 800×400 image becomes
        // 400×200.
        image->setPixmap(picture.scaled(400, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        image->setAccessibleName(QStringLiteral("QuillLabel"));
        layout->addWidget(image);
    }
    addAboutLabels(captions, layout, {"Version", "Update", "CopyRight"}, true);
    // The homepage line appears only when the "URL" link is valid; its prefix caption may be
    // empty.
    const QUrl home = links.link(QStringLiteral("URL"));
    if (home.isValid()) {
        QLabel *link = linkLabel(aboutText(captions, "HomePage"), home, links, this);
        link->setObjectName(QStringLiteral("HomePage"));
        layout->addWidget(link);
    }
    closeButton(captions, this, layout);
}

TContactForm::TContactForm(const CaptionFile &captions, HelpLinks &links, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ContactForm"));
    setWindowTitle(tr("문의처"));
    auto *layout = new QVBoxLayout(this);
    addAboutLabels(captions, layout, {"CollectCall"});
    // Each entry is a group title key followed by the keys of the labels inside that group.
    const struct {
        const char *title;
        std::initializer_list<const char *> keys;
    } groups[] = {{"A_CALL", {"A_ADDR", "A_TEL", "A_FAX", "A_EMAIL", "A_URL1", "A_URL2"}},
        {"B_CALL", {"B_ADDR", "B_TEL", "B_FAX"}}};
    for (const auto &group : groups) {
        auto *box = new QGroupBox(aboutText(captions, group.title), this);
        box->setObjectName(QString::fromLatin1(group.title));
        auto *inner = new QVBoxLayout(box);
        // A group with neither labels nor a title is deleted together with its inner layout, so it
        // leaves no empty frame.
        if (addAboutLabels(captions, inner, group.keys).isEmpty() && box->title().isEmpty()) {
            delete box;
            continue;
        }
        layout->addWidget(box);
    }
    // The purchase button appears only when "C_CALL" has a caption, and it opens the "C_URL" link.
    const QString purchase = aboutText(captions, "C_CALL");
    if (!purchase.isEmpty()) {
        auto *button = new QPushButton(purchase, this);
        button->setObjectName(QStringLiteral("C_CALL"));
        connect(button, &QPushButton::clicked, &links,
            [&links] { links.openLink(QStringLiteral("C_URL")); });
        layout->addWidget(button);
    }
    closeButton(captions, this, layout);
}

} // namespace quill
