// The "라벨 방향" group of the print dialog: how a label printer's labels lie on the roll,
// kept per queue, with a small picture of the label on the roll that way.
#pragma once

#include "printing/QueueMedia.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QSettings;

namespace quill {

// Shown for label printers only: other queues take their paper as designed.
class FeedGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit FeedGroup(QWidget *parent = nullptr);

    // The direction saved for the queue; hidden (and automatic) unless it is a label printer.
    void loadFor(QSettings &settings, const QString &queue, bool labelPrinter);
    // Saves the shown direction for the queue; nothing for a queue it is hidden for.
    void saveFor(QSettings &settings, const QString &queue) const;

    FeedDirection direction() const;

private:
    void showPicture();

    QComboBox *mCombo = nullptr;
    QLabel *mPicture = nullptr;
    bool mLabelPrinter = false;
};

} // namespace quill
