#pragma once

#include <QByteArray>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace SereluxTest {

class PrivateBus;

// A tray item as the desktop's tray host sees it over D-Bus: its properties and its
// menu, read and worked through the menu interface.
class TrayItem
{
public:
    struct MenuEntry
    {
        int id = 0;
        QString label;
        bool separator = false;
    };

    // An image as the item publishes it: ARGB32, each pixel in network byte order.
    struct Image
    {
        int width = 0;
        int height = 0;
        QByteArray pixels;

        bool operator==(const Image &other) const = default;
    };

    // The item of the bus name that registered it with the host (TrayHost::lastItem).
    TrayItem(PrivateBus &bus, QString service);

    QVariant property(const QString &name);
    // The visible entries of the menu, top to bottom.
    QList<MenuEntry> menu();
    // The labels of the visible entries, "-" for a separator.
    QStringList shownLabels();
    // The icon's images, one per size.
    QList<Image> icon();
    // The title of the tool tip.
    QString toolTipTitle();
    // Connects one of the item's signals (such as "NewIcon") to the receiver's slot.
    bool connectSignal(const QString &name, QObject *receiver, const char *slot);
    // Chooses the visible entry with the label, as a click in the host's menu does;
    // false when there is none.
    bool choose(const QString &label);

private:
    // Asks from a connection of its own and keeps the event loop running while waiting,
    // so that an item of this process can answer.
    QDBusMessage ask(const QDBusMessage &call);
    QString menuPath();

    PrivateBus &m_bus;
    QString m_service;
};

} // namespace SereluxTest
