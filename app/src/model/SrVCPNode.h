#pragma once

#include "VCPNode.h"

// A colour mode as the program shows it: its blue-light protection level and
// whether Lumidapt and the brightness slider are available in it.
class SrVCPNode : public VCPNode
{
    Q_OBJECT
    Q_PROPERTY(int blueLightDesc READ blueLightDesc NOTIFY blueLightDescChanged)
    Q_PROPERTY(VCPNode::FunctionEnable ldEnable READ ldEnable NOTIFY ldEnableChanged)
    Q_PROPERTY(VCPNode::FunctionEnable ldOnBrightnessEnable READ ldOnBrightnessEnable NOTIFY
                   ldOnBrightnessEnableChanged)
    Q_PROPERTY(VCPNode::FunctionEnable brightnessEnable READ brightnessEnable NOTIFY brightnessEnableChanged)

public:
    using VCPNode::VCPNode;

    // The node factory handed to the monitor model.
    static VCPNode *create(QObject *parent, int code, int shCode, const QString &category, const QString &type,
                           const QString &displayName);

    int blueLightDesc() const { return m_blueLightDesc; }
    FunctionEnable ldEnable() const { return m_ldEnable; }
    FunctionEnable ldOnBrightnessEnable() const { return m_ldOnBrightnessEnable; }
    FunctionEnable brightnessEnable() const { return m_brightnessEnable; }

    void loadExtraValues(const QXmlStreamAttributes &attributes) override;

Q_SIGNALS:
    void blueLightDescChanged();
    void ldEnableChanged();
    void ldOnBrightnessEnableChanged();
    void brightnessEnableChanged();

private:
    int m_blueLightDesc = 0;
    FunctionEnable m_ldEnable = FunctionNone;
    FunctionEnable m_ldOnBrightnessEnable = FunctionNone;
    FunctionEnable m_brightnessEnable = FunctionNone;
};
