/*
 * Keeps one schema row as values fixed at construction; the base loadExtraValues ignores the
 * attributes, so a node class that needs more of them must override it.
 */
#include "VCPNode.h"

VCPNode::VCPNode(QObject *parent, int code, int shCode, const QString &category, const QString &type,
                 const QString &displayName)
    : QObject(parent)
    , m_code(code)
    , m_shCode(shCode)
    , m_category(category)
    , m_type(type)
    , m_displayName(displayName)
{
}

VCPNode::FunctionEnable VCPNode::strToFunctionEnable(QStringView text)
{
    if (text == u"on")
        return FunctionOn;
    if (text == u"off")
        return FunctionOff;
    return FunctionNone;
}

void VCPNode::loadExtraValues(const QXmlStreamAttributes &)
{
}
