#pragma once

#include "MonitorGlobal.h"

#include <QObject>
#include <QString>
#include <QStringView>

class QXmlStreamAttributes;

// One row of a monitor's main schema file: a colour mode with the DDC/CI
// value that selects it. The program derives its own node class to read the
// attributes it gives meaning to (loadExtraValues).
class MONITOR_EXPORT VCPNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)

public:
    // The tri-state of a per-mode feature switch in a schema row.
    enum FunctionEnable { FunctionNone = -1, FunctionOff = 0, FunctionOn = 1 };
    Q_ENUM(FunctionEnable)

    VCPNode(QObject *parent, int code, int shCode, const QString &category, const QString &type,
            const QString &displayName);

    int code() const { return m_code; }
    int shCode() const { return m_shCode; }
    QString category() const { return m_category; }
    QString type() const { return m_type; }
    QString displayName() const { return m_displayName; }

    // Exactly "on" and "off" switch; any other text leaves the switch unset.
    static FunctionEnable strToFunctionEnable(QStringView text);

    // Called once, right after construction, with every attribute of the row.
    virtual void loadExtraValues(const QXmlStreamAttributes &attributes);

private:
    const int m_code;
    const int m_shCode;
    const QString m_category;
    const QString m_type;
    const QString m_displayName;
};

// Makes the node for one schema row, parented to `parent`.
using VCPNodeFactory = VCPNode *(*)(QObject *parent, int code, int shCode, const QString &category,
                                    const QString &type, const QString &displayName);
