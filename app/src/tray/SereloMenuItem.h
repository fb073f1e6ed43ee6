#pragma once

#include <QObject>
#include <QString>

// One entry of the status-bar menu, as QML describes it.
class SereloMenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(SereloMenuItemType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int signalIndex READ signalIndex WRITE setSignalIndex NOTIFY signalIndexChanged)

public:
    // There are no submenus: a SubMenu entry is shown as a plain entry.
    enum SereloMenuItemType { Button = 0, Separator = 1, SubMenu = 2 };
    Q_ENUM(SereloMenuItemType)

    explicit SereloMenuItem(QObject *parent = nullptr);
    // A copy of the source's text, visibility, type and signal index.
    SereloMenuItem(const SereloMenuItem *source, QObject *parent);

    QString text() const { return m_text; }
    bool visible() const { return m_visible; }
    SereloMenuItemType type() const { return m_type; }
    // What the tray reports when the entry is chosen.
    int signalIndex() const { return m_signalIndex; }

    void setText(const QString &text);
    void setVisible(bool visible);
    void setType(SereloMenuItemType type);
    void setSignalIndex(int index);

Q_SIGNALS:
    void textChanged();
    void visibleChanged();
    void typeChanged();
    void signalIndexChanged();

private:
    QString m_text;
    bool m_visible = true;
    SereloMenuItemType m_type = Button;
    int m_signalIndex = -1;
};
