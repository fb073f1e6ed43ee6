/*
 * Runs a tray icon whose context menu is built anew from a list of items each time it is about to
 * open. QML fills that list with resetMenu() and appendMenuItem(), and the QMenu's own actions
 * live only until the next rebuild. An entry's signal index travels in its action's data and
 * leaves through execute() when the entry is chosen.
 */
#include "SereloMacSystemTray.h"

#include "MovrelContext.h"
#include "SereloMenuItemList.h"
#include "SrWindowPlacement.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QQuickWindow>

namespace {

const QString StatusImage = QStringLiteral(":/image/png/serelux_nor.png");

} // namespace

SereloMacSystemTray::SereloMacSystemTray(QSystemTrayIcon *parent)
    : QSystemTrayIcon(parent)
    , m_toolTip(QStringLiteral("Serelux"))
    , m_items(new SereloMenuItemList(this))
    , m_menu(std::make_unique<QMenu>())
{
    QSystemTrayIcon::setIcon(QIcon(StatusImage));
    QSystemTrayIcon::setToolTip(m_toolTip);
    // The icon does not take ownership of the menu, so m_menu keeps it alive.
    setContextMenu(m_menu.get());
    // QML refreshes its items first, so the menu shows what is true when it opens.
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        // Directly connected handlers finish before the emit returns, so the rebuild reads the
        // items they have just set.
        Q_EMIT updateMenuReqest();
        rebuildMenu();
    });
    connect(m_menu.get(), &QMenu::triggered, this,
            [this](QAction *action) { Q_EMIT execute(action->data().toInt()); });
    connect(this, &QSystemTrayIcon::activated, this, &SereloMacSystemTray::onActivated);
    // Shown where a tray host exists; elsewhere the item stays hidden and the program works on.
    show();
}

// Defined here because unique_ptr needs the complete QMenu type to delete it.
SereloMacSystemTray::~SereloMacSystemTray() = default;

void SereloMacSystemTray::setToolTip(const QString &toolTip)
{
    if (toolTip == m_toolTip)
        return;
    QSystemTrayIcon::setToolTip(toolTip);
    m_toolTip = toolTip;
    Q_EMIT toolTipChanged();
}

void SereloMacSystemTray::setIcon(const QUrl &inImage)
{
    const QString path = inImage.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + inImage.path()
                                                                 : inImage.path(QUrl::FullyDecoded);
    const QImage image(path);
    // An image that cannot be read leaves the present icon in place.
    if (!image.isNull())
        QSystemTrayIcon::setIcon(QIcon(QPixmap::fromImage(image)));
}

void SereloMacSystemTray::resetMenu()
{
    m_items->clear();
    // The list pointer stays the same; the signal makes bindings on the menu property evaluate
    // again.
    Q_EMIT menuChanged();
}

void SereloMacSystemTray::appendMenuItem(SereloMenuItem *inItem)
{
    m_items->append(new SereloMenuItem(inItem, nullptr));
    Q_EMIT menuChanged();
}

void SereloMacSystemTray::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Only a plain click passes; double clicks, middle clicks and context-menu requests end here.
    if (reason != QSystemTrayIcon::Trigger)
        return;
    if (QQuickWindow *window = MovrelContext::instance()->window())
        SrWindowPlacement::bringBack(window, &QWindow::showNormal);
}

void SereloMacSystemTray::rebuildMenu()
{
    // Also deletes the actions of the previous build, which the menu owns.
    m_menu->clear();
    for (const SereloMenuItem *item : m_items->items()) {
        if (!item->visible())
            continue;
        if (item->type() == SereloMenuItem::Separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(item->text());
        // The triggered handler reads this back; an entry that never set an index reports -1.
        action->setData(item->signalIndex());
    }
}
