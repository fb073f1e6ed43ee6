#pragma once

#include <QSystemTrayIcon>
#include <QUrl>

#include <memory>

class QMenu;
class SereloMenuItem;
class SereloMenuItemList;

// The program's status-bar icon. A left click brings the main window back; a
// right click asks QML to refresh the menu (updateMenuReqest) and then shows
// the menu built from the refreshed items; a chosen entry reports its
// signalIndex through execute().
class SereloMacSystemTray : public QSystemTrayIcon
{
    Q_OBJECT
    Q_MOC_INCLUDE("SereloMenuItemList.h")
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip NOTIFY toolTipChanged)
    Q_PROPERTY(SereloMenuItemList *menu READ menu NOTIFY menuChanged)

public:
    explicit SereloMacSystemTray(QSystemTrayIcon *parent = nullptr);
    ~SereloMacSystemTray() override;

    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip);
    SereloMenuItemList *menu() const { return m_items; }

    // Replaces the icon with the image of a local file or a resource.
    Q_INVOKABLE void setIcon(const QUrl &inImage);
    Q_INVOKABLE void resetMenu();
    // Appends a copy: later changes of the caller's item do not reach the menu.
    Q_INVOKABLE void appendMenuItem(SereloMenuItem *inItem);

Q_SIGNALS:
    void toolTipChanged();
    void menuChanged();
    void execute(int index);
    void updateMenuReqest();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void rebuildMenu();

    QString m_toolTip;
    SereloMenuItemList *const m_items;
    std::unique_ptr<QMenu> m_menu;
};
