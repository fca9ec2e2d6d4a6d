/*
 * Keeps each print queue's offsets, driver options and feed direction in a QSettings group of its
 * own under PrintQueues. Each reader and writer opens that group with beginGroup and closes it
 * with endGroup, so it works relative to whatever group the caller's settings are in. Offsets go
 * through printOffsetText and printOffsetFromText. Options and feed are removed rather than stored
 * when they are empty or Auto, so a read of the absent key gives the same default back.
 */
#include "QueueSettings.h"

#include "PrintDialogSettings.h"

#include <QSettings>
#include <QUrl>

namespace quill {

namespace {

// Queue names may hold characters QSettings takes for separators ("/" of an instance).
QString groupOf(const QString &queue)
{
    // Percent-encoding turns "/" into "%2F", so a queue named "a/b" is one group
    // "PrintQueues/a%2Fb" and not two nested groups.
    return QStringLiteral("PrintQueues/") + QString::fromLatin1(QUrl::toPercentEncoding(queue));
}

} // namespace

QueueChoices readQueueChoices(QSettings &settings, const QString &queue)
{
    QueueChoices choices;
    settings.beginGroup(groupOf(queue));
    // Either key alone counts as stored offsets; the missing one then reads as empty text through
    // printOffsetFromText.
    if (settings.contains(QStringLiteral("LeftMargin")) || settings.contains(QStringLiteral("TopMargin"))) {
        choices.offsets = QPointF(
            printOffsetFromText(settings.value(QStringLiteral("LeftMargin")).toString()),
            printOffsetFromText(settings.value(QStringLiteral("TopMargin")).toString()));
    }
    // A missing key gives an empty list, which is what writeQueueOptions leaves behind for no
    // options.
    choices.options = settings.value(QStringLiteral("Options")).toStringList();
    // A value this version does not know (edited by hand) is the automatic choice.
    choices.feed = feedDirectionFromName(settings.value(QStringLiteral("Feed")).toString())
                       .value_or(FeedDirection::Auto);
    settings.endGroup();
    return choices;
}

void writeQueueOffsets(QSettings &settings, const QString &queue, QPointF offsets)
{
    settings.beginGroup(groupOf(queue));
    settings.setValue(QStringLiteral("LeftMargin"), printOffsetText(offsets.x()));
    settings.setValue(QStringLiteral("TopMargin"), printOffsetText(offsets.y()));
    settings.endGroup();
}

void writeQueueOptions(QSettings &settings, const QString &queue, const QStringList &options)
{
    settings.beginGroup(groupOf(queue));
    // An empty list drops the key instead of storing an empty value.
    if (options.isEmpty())
        settings.remove(QStringLiteral("Options"));
    else
        settings.setValue(QStringLiteral("Options"), options);
    settings.endGroup();
}

void writeQueueFeed(QSettings &settings, const QString &queue, FeedDirection feed)
{
    settings.beginGroup(groupOf(queue));
    // Auto is kept as no key at all, the value readQueueChoices falls back to.
    if (feed == FeedDirection::Auto)
        settings.remove(QStringLiteral("Feed"));
    else
        settings.setValue(QStringLiteral("Feed"), feedDirectionName(feed));
    settings.endGroup();
}

} // namespace quill
