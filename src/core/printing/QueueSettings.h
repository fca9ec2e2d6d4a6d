// What the user chose for one print queue, kept in the user's settings: its print offsets and
// its driver options and the way its labels lie on the roll.
#pragma once

#include "QueueMedia.h"

#include <QPointF>
#include <QStringList>

#include <optional>

class QSettings;

namespace quill {

struct QueueChoices {
    std::optional<QPointF> offsets; // mm; unset: the queue's default offsets
    QStringList options;            // NAME=VALUE, as passed to the queue
    FeedDirection feed = FeedDirection::Auto; // how a label printer's labels lie on the roll
};

QueueChoices readQueueChoices(QSettings &settings, const QString &queue);
void writeQueueOffsets(QSettings &settings, const QString &queue, QPointF offsets);
void writeQueueOptions(QSettings &settings, const QString &queue, const QStringList &options);
void writeQueueFeed(QSettings &settings, const QString &queue, FeedDirection feed);

} // namespace quill
