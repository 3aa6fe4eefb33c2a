#pragma once
// Answers a modal window from inside its own event loop: `step` runs on the
// first visible top-level window of class W once it is shown (looked for
// every 10 ms).
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace maptest {

template <class W>
void WhenShown(std::function<void(W&)> step)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<W*>(w); window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(*window);
                return;
            }
    });
    timer->start(10);
}

} // namespace maptest
