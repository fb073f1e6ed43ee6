#pragma once

// What the Lottie element's tests share: the fixture file, the element's enumerations
// as numbers, and a window showing one element.

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// A 40 x 20 canvas playing one second at 30 frames a second: red for the first half,
// blue for the second, always with a green 10 x 10 square in the top-left corner; the
// marker "half" starts at 0.5 s.
const QUrl Halves(QStringLiteral("qrc:/lottie/halves.json"));

enum Status { Null = 0, Ready = 2, Error = 3 };
enum PlaybackState { StoppedState = 0, PlayingState = 1, PausedState = 2 };

// A window with one 80 x 80 animation in its top-left corner over white.
class Scene
{
public:
    Scene()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n"
                          "import PellixLottie 2.0\n"
                          "Window {\n"
                          "    width: 120; height: 120; visible: true; color: 'white'\n"
                          "    property alias animation: lottie\n"
                          "    LottieAnimation { id: lottie; width: 80; height: 80 }\n"
                          "}\n",
                          QUrl());
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window)
            qWarning() << component.errorString();
    }

    QObject *animation() const { return m_window ? m_window->property("animation").value<QObject *>() : nullptr; }
    QQuickWindow *window() const { return m_window.get(); }

    QColor pixel(const QPoint &point) const { return m_window->grabWindow().pixelColor(point); }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

bool isNear(const QColor &actual, const QColor &expected)
{
    constexpr int Tolerance = 12;
    return qAbs(actual.red() - expected.red()) <= Tolerance && qAbs(actual.green() - expected.green()) <= Tolerance
        && qAbs(actual.blue() - expected.blue()) <= Tolerance;
}

void invoke(QObject *object, const char *method)
{
    QVERIFY(QMetaObject::invokeMethod(object, method));
}

} // namespace
