// The dock that holds the cell overview in the main window: docked at the side or floating,
// never a window of its own above the program's dialogs.
#pragma once

#include <QDockWidget>

namespace quill {

class TprvLabelWorkForm;

// Takes the overview's window title as its own. closed() tells that the user closed it (the
// View menu's item loses its check).
class OverviewDock : public QDockWidget {
    Q_OBJECT
public:
    OverviewDock(TprvLabelWorkForm *overview, QWidget *parent = nullptr);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace quill
