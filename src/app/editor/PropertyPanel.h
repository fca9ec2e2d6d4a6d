// The property panel: a dock beside the work area with the exact position and size of the
// selection in the ruler's unit and its other properties by kind. What it shows and how a
// value reaches the objects is PropertyPanelModel's; this only holds the boxes.
#pragma once

#include "editing/PanelFields.h"
#include "editing/RulerScale.h"

#include <QDockWidget>

#include <QVariant>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QCheckBox;
class QFormLayout;
class QLabel;
class QPushButton;

namespace quill {

class CellEditor;
class LabelObject;

class PropertyPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit PropertyPanel(CellEditor &editor, QWidget *parent = nullptr);

    // The View menu's item shows and hides the dock and loses its check when the dock is
    // closed; Escape in a box gives the focus to workArea.
    void bind(QAction *toggle, QWidget *workArea);
    // The fields the field label row offers (the document's data list).
    void setFieldNames(std::function<QStringList()> fieldNames) { mFieldNames = std::move(fieldNames); }
    void setMeasureUnit(RulerScale::TMeasureUnit unit);

    // The box of a row (tests drive these), and the last refusal shown.
    QWidget *box(PanelField field) const;
    QString errorText() const;
    QString noticeText() const;

    // Shows the selection's values again (after any change of the model or the selection).
    void refresh();

signals:
    void closed();
    // "자세히…": the first selected object's full dialog.
    void detailsRequested(LabelObject *object);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRows();
    QWidget *makeBox(const PanelFieldInfo &info);
    void showValue(PanelField field, const std::optional<QVariant> &value);
    void commit(PanelField field, const QVariant &input, quint64 runKey = 0);

    CellEditor &mEditor;
    RulerScale::TMeasureUnit mUnit = RulerScale::Millimetres;
    std::function<QStringList()> mFieldNames;
    QWidget *mWorkArea = nullptr;
    QFormLayout *mForm = nullptr;
    QLabel *mTitle = nullptr;
    QCheckBox *mKeepProportions = nullptr;
    QPushButton *mDetails = nullptr;
    QLabel *mNotice = nullptr; // a barcode's data status and thin-bar warning
    QLabel *mError = nullptr;
    std::map<PanelField, QWidget *> mBoxes;
    bool mRefreshing = false;
    bool mEditorGone = false;
};

} // namespace quill
