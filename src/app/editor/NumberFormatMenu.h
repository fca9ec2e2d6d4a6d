// The "숫자 형식" submenu of the field label's pop-up menu: the formats the property panel
// offers, the selected labels' own one checked; choosing one is the panel's change (one undo
// step).
#pragma once

#include <QObject>

class QActionGroup;
class QMenu;

namespace quill {

class CellEditor;

class NumberFormatMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to popup, above its last entry (the properties).
    NumberFormatMenu(CellEditor &editor, QMenu *popup, QObject *parent = nullptr);

private:
    void reflectSelection();

    CellEditor &mEditor;
    QMenu *mMenu = nullptr;
    QActionGroup *mGroup = nullptr;
};

} // namespace quill
