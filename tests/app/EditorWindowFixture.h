// A main window over the sample sheet for GUI tests, with every dialog and question answered
// by the test: messages collected, yes/no from a flag, object dialogs through a hook.
#pragma once

#include "MainWindowFixture.h"
#include "MouseEvents.h"

#include "editor/MainWindow.h"

#include "editor/ZR_WorkSpace.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

#include <functional>
#include <optional>
#include <memory>

namespace quilltest {

struct EditorWindowFixture : MainWindowFixture {
    QStringList questions;
    bool answerYes = false;
    int dialogs = 0;
    std::function<bool(QDialog &)> dialogAnswer;
    std::optional<int> lineWidthAnswer; // the custom line width dialog; empty: cancelled
    int lineWidthDialogs = 0;
    QString pictureAnswer; // the picture file chooser's answer; empty: cancelled

    void reset()
    {
        MainWindowFixture::reset();
        questions.clear();
        answerYes = false;
        dialogs = 0;
        dialogAnswer = nullptr;
        lineWidthAnswer.reset();
        lineWidthDialogs = 0;
        pictureAnswer.clear();
    }

    // A shown window with a new document on the sample sheet; null when that failed.
    std::unique_ptr<quill::MainWindow> window(const QSize &size = QSize(1000, 800))
    {
        std::optional<quill::EditorEnvironment> env = environment();
        if (!env)
            return nullptr;
        env->prompts.askYesNo = [this](QWidget *, const QString &, const QString &text) {
            questions << text;
            return answerYes;
        };
        env->execObjectDialog = [this](QDialog &dialog) {
            ++dialogs;
            return dialogAnswer ? dialogAnswer(dialog) : true;
        };
        env->choosePicture = [this](QWidget *, const QString &) { return pictureAnswer; };
        env->format.chooseLineWidth = [this] {
            ++lineWidthDialogs;
            return lineWidthAnswer;
        };
        auto w = show(*env, size);
        // A new document starts at the zoom that fits the window; these tests work in pixels
        // at actual size.
        if (!w || !w->workSpace()->setZoom(100))
            return nullptr;
        return w;
    }

    static QPoint at(quill::MainWindow &w, QPointF cell)
    {
        return w.workSpace()->mapFromCell(cell).toPoint();
    }

    static void doubleClick(quill::MainWindow &w, QPointF cell)
    {
        QWidget *v = w.workSpace()->viewport();
        const QPoint p = at(w, cell);
        sendMouse(v, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(v, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        sendMouse(v, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(v, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
};

} // namespace quilltest
