#pragma once
// Scripted answers to a modal dialog in the tests.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Runs `step` on the modal dialog once it is shown; the step closes it.
inline void WhenShown(std::function<void(QDialog&)> step, int attempts = 200)
{
    QTimer::singleShot(5, [step, attempts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0)
                WhenShown(step, attempts - 1);
            else
                ADD_FAILURE() << "no dialog shown";
            return;
        }
        step(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(0);
        }
    });
}
