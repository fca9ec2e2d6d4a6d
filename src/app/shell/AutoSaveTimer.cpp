// Switching the auto-save timer on and off, and one tick.
#include "AutoSaveTimer.h"

#include <QEvent>
#include <QWidget>

namespace quill {

// Sets the interval once; start() in update() always restarts a full interval.
AutoSaveTimer::AutoSaveTimer(QObject *parent) : QObject(parent)
{
    mTimer.setInterval(IntervalMs);
    connect(&mTimer, &QTimer::timeout, this, &AutoSaveTimer::tick);
}

// Moves the filter from the old window to the new one. A null window stops the watching but keeps
// the last active state.
void AutoSaveTimer::watch(QWidget *window)
{
    if (mWindow)
        mWindow->removeEventFilter(this);
    mWindow = window;
    if (!window)
        return;
    window->installEventFilter(this);
    // Reads the window's current state, since no activation event comes for a window that is
    // already active.
    setWindowActive(window->isActiveWindow());
}

bool AutoSaveTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mWindow) {
        if (event->type() == QEvent::WindowActivate)
            setWindowActive(true);
        else if (event->type() == QEvent::WindowDeactivate)
            setWindowActive(false);
    }
    // Only observes the events; every event still reaches the window.
    return QObject::eventFilter(watched, event);
}

void AutoSaveTimer::setEnabled(bool enabled)
{
    mEnabled = enabled;
    update();
}

void AutoSaveTimer::setWindowActive(bool active)
{
    mActive = active;
    update();
}

void AutoSaveTimer::suspend()
{
    // Suspensions are counted, so nested suspend/resume pairs restart the timer only after the
    // last resume; extra resumes stop at zero.
    ++mSuspended;
    update();
}

void AutoSaveTimer::resume()
{
    if (mSuspended > 0)
        --mSuspended;
    update();
}

void AutoSaveTimer::update()
{
    // The timer runs only while auto-save is on, the window is active and nothing is suspended.
    const bool run = mEnabled && mActive && mSuspended == 0;
    if (run && !mTimer.isActive())
        mTimer.start(); // a full interval after each switch-on, not a tick at once
    else if (!run)
        mTimer.stop();
}

void AutoSaveTimer::tick()
{
    // Skips the tick while a write is already in progress (for example, when the writer re-enters
    // the event loop), when no writer is set, or when the timer is off or suspended.
    if (mWriting || !mWriter || !mEnabled || mSuspended > 0)
        return;
    mWriting = true;
    mTimer.stop(); // the interval counts from the end of this write
    const Result<bool> written = mWriter();
    mWriting = false;
    // Restarts the timer only if all the conditions still hold after the write.
    update();
    if (!written.ok()) {
        // Only the first failure in a row is reported; a later success clears mFailing, so the
        // next failure is reported again.
        if (!mFailing) {
            mFailing = true;
            QString message = tr("자동 저장하지 못했습니다: %1").arg(written.error().message);
            if (!written.error().where.isEmpty())
                message += QStringLiteral(" (") + written.error().where + u')';
            Q_EMIT failed(message);
        }
        return;
    }
    mFailing = false;
    // A false value means nothing was written, so saved is not emitted.
    if (written.value())
        Q_EMIT saved();
}

} // namespace quill
