#pragma once

#include <QObject>
#include <QString>

// Where QML tests write their screenshots, the singleton "Screenshots" of the module
// "SereluxTest" 1.0:
//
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

private:
    QString m_folder;
};
