#pragma once
// Runs a step while a modal form is open (the step closes it).
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace dialogs::testing {

inline int ExecWith(QDialog& form, std::function<void()> step)
{
    QTimer::singleShot(0, &form, [&form, step] {
        form.activateWindow();
        QApplication::processEvents();
        step();
        if (form.isVisible()) { // the step should have closed it
            ADD_FAILURE() << "the form stayed open";
            QTimer::singleShot(0, &form, [&form] { form.reject(); });
        }
    });
    return form.exec();
}

} // namespace dialogs::testing
