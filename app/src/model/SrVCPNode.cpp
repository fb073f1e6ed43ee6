/*
 * Builds colour-mode nodes behind the VCPNode interface and fills their extra values from the XML
 * attributes of one element.
 */
#include "SrVCPNode.h"

#include "VCPSchema.h"

#include <QXmlStreamAttributes>

VCPNode *SrVCPNode::create(QObject *parent, int code, int shCode, const QString &category, const QString &type,
                           const QString &displayName)
{
    return new SrVCPNode(parent, code, shCode, category, type, displayName);
}

void SrVCPNode::loadExtraValues(const QXmlStreamAttributes &attributes)
{
    // All four values are stored before the first signal, so a slot reacting to one of them reads
    // the new state of the others too.
    m_ldEnable = strToFunctionEnable(attributes.value(QLatin1String("LDEnable")));
    m_ldOnBrightnessEnable = strToFunctionEnable(attributes.value(QLatin1String("LDOnBrightnessEnable")));
    m_brightnessEnable = strToFunctionEnable(attributes.value(QLatin1String("BrightnessEnable")));
    m_blueLightDesc = VCPSchema::toDecimal(attributes.value(QLatin1String("BlueLightDesc")));
    Q_EMIT ldEnableChanged();
    Q_EMIT ldOnBrightnessEnableChanged();
    Q_EMIT brightnessEnableChanged();
    Q_EMIT blueLightDescChanged();
}
