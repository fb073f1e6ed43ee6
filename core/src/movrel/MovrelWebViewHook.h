#pragma once

#include "MovrelGlobal.h"

#include <QObject>

// Where web-view content learns whether it may take input. This system has no web view;
// the hook holds the flag and the signal for one that is added.
class MOVREL_EXPORT MovrelWebViewHook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool interactive READ isInteractive WRITE setInteractive NOTIFY isInteractiveChanged)

public:
    // The process's hook, made on first use and gone at exit.
    static MovrelWebViewHook *instance();

    explicit MovrelWebViewHook(QObject *parent = nullptr);

    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);

Q_SIGNALS:
    void isInteractiveChanged();
    // Input meant for web content was kept from it.
    void inputBlocked();

private:
    bool m_interactive = true;
};
