// The print offset group of both print dialogs: left and top offsets in millimetres, kept in
// the settings between uses.
#pragma once

#include <QGroupBox>

class QDoubleSpinBox;
class QSettings;

namespace quill {

// Hidden at first; "여백수정" shows and hides it.
class OffsetGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr double Limit = 3000.0; // mm either way
    static constexpr int MaxTextLength = 4;

    OffsetGroup(const QString &title, const QString &leftCaption, const QString &topCaption,
        QWidget *parent = nullptr);

    // Reads "LeftMargin" and "TopMargin" of the settings group "QuillLabel"; an absent, empty
    // or unreadable text shows as 0.
    void load(QSettings &settings);
    // Writes both offsets as decimal texts.
    void save(QSettings &settings) const;
    // The offsets of one queue: the ones saved for it, else its default (none for a label
    // printer, a sheet printer's usual shift), shown so the user sees what is added. An empty
    // queue (the PDF file) takes the dialogs' saved offsets.
    void loadFor(QSettings &settings, const QString &queue, bool labelPrinter);
    void saveFor(QSettings &settings, const QString &queue) const;

    double leftMargin() const; // mm
    double topMargin() const; // mm

    void toggle();

private:
    QDoubleSpinBox *mLeft = nullptr;
    QDoubleSpinBox *mTop = nullptr;
};

} // namespace quill
