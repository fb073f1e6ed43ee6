#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Follows the owner of the X11 compositing manager selection of the default screen and
// reports whether there is one. The X server tells of every new owner through XFixes;
// where that extension is missing the owner is asked for every two seconds.
class XCompositingX11 final : public QObject, public QAbstractNativeEventFilter
{
public:
    using Report = std::function<void(bool owned)>;

    // Null unless the application runs on X11.
    static std::unique_ptr<XCompositingX11> create(Report report);
    ~XCompositingX11() override;

    bool isOwned() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Connection;

    XCompositingX11(std::unique_ptr<Connection> connection, Report report);
    void pollOwner();

    std::unique_ptr<Connection> m_connection;
    Report m_report;
    QTimer m_poll;
    bool m_owned = false;
};
