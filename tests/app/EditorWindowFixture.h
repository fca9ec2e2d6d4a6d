// A main window over the sample sheet for GUI tests, with every dialog and question answered
// by the test: messages collected, yes/no from a flag, object dialogs through a hook.
#pragma once

#include "editor/MainWindow.h"

#include "document/SampleSheet.h"
#include "editor/ZR_WorkSpace.h"
#include "shell/AppFolders.h"
#include "shell/CaptionFile.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <memory>

namespace quilltest {

inline quill::TZR_LabelSize sampleSheet()
{
    quill::TZR_LabelSize sheet;
    sheet.fillFromCatalogueRecord(quill::sampleSheetRecord(), QString(), true);
    return sheet;
}

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

struct EditorWindowFixture {
    QTemporaryDir dir;
    quill::CaptionFile captions{QStringLiteral(QUILL_SOURCE_RESOURCE_DIR "/label.dat")};
    std::unique_ptr<QSettings> settings;
    QStringList messages;
    QStringList questions;
    bool answerYes = false;
    int dialogs = 0;
    std::function<bool(QDialog &)> dialogAnswer;
    std::optional<int> lineWidthAnswer; // the custom line width dialog; empty: cancelled
    int lineWidthDialogs = 0;
    QString pictureAnswer; // the picture file chooser's answer; empty: cancelled

    void reset()
    {
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        settings.reset();
        QFile::remove(ini);
        settings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
        messages.clear();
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
        using namespace quill;
        const AppFolders folders(QStringLiteral(QUILL_SOURCE_RESOURCE_DIR), dir.filePath(QStringLiteral("home")));
        if (!folders.seed())
            return nullptr;
        EditorEnvironment env = EditorEnvironment::system(captions, settings.get(), folders);
        env.tempFolder = dir.filePath(QStringLiteral("Temp"));
        env.print = PrintServices();
        env.print.printerNames = [] { return QStringList(); };
        env.print.showMessage = [this](QWidget *, const QString &text) { messages << text; };
        env.documents.tell = env.print.showMessage;
        env.documents.ask = [](QWidget *, const QString &, const QString &, bool) {
            return DocumentServices::Answer::No;
        };
        env.prompts.warn = [this](QWidget *, const QString &, const QString &text) { messages << text; };
        env.prompts.askYesNo = [this](QWidget *, const QString &, const QString &text) {
            questions << text;
            return answerYes;
        };
        env.execObjectDialog = [this](QDialog &dialog) {
            ++dialogs;
            return dialogAnswer ? dialogAnswer(dialog) : true;
        };
        env.choosePicture = [this](QWidget *, const QString &) { return pictureAnswer; };
        env.format.chooseLineWidth = [this] {
            ++lineWidthDialogs;
            return lineWidthAnswer;
        };
        auto w = std::make_unique<MainWindow>(env);
        w->resize(size);
        w->show();
        if (!w->newDocument(sampleSheet()))
            return nullptr;
        // A new document starts at the zoom that fits the window; these tests work in pixels
        // at actual size.
        if (!w->workSpace()->setZoom(100))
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
