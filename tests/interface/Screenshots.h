#pragma once

#include <QObject>
#include <QString>

class QQuickItem;

// Where QML tests write their screenshots, the singleton "Screenshots" of the module
// "SereluxTest" 1.0:
//
//     Screenshots.requestFrame(button)
//     waitForRendering(button)
//     grabImage(button).save(Screenshots.path("GeneralButton-hovered"))
//
// The files are for people to look at; tests compare sampled pixels, never whole images.
class Screenshots : public QObject
{
    Q_OBJECT

public:
    explicit Screenshots(QString folder, QObject *parent = nullptr);

    // The PNG file of the name in the screenshot folder; the folders on its way are made.
    Q_INVOKABLE QString path(const QString &name) const;

    // Asks the item's window for a frame. A window with nothing new to draw renders
    // none, and a test's wait for its next frame would then last the whole timeout.
    Q_INVOKABLE void requestFrame(QQuickItem *item) const;

private:
    QString m_folder;
};
