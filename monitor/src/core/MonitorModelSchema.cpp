// The members of MonitorModel that read the schema files of its model.
#include "MonitorModel.h"

#include "VCPSchema.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamAttributes>

#include <optional>

namespace {

using namespace VCPSchema;

// The library's own node factory, for models given none.
VCPNode *_nodeCreator(QObject *parent, int code, int shCode, const QString &category, const QString &type,
                     const QString &displayName)
{
    return new VCPNode(parent, code, shCode, category, type, displayName);
}

// The whole file, or nothing when it is missing or cannot be opened.
std::optional<QByteArray> readResource(const QString &path)
{
    // An existing empty file yields an empty array, not nullopt, so readSchema still counts its
    // model as supported.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

// Whether the main file can be opened decides if the model is supported. When it cannot, the
// colour mode list keeps its previous content.
void MonitorModel::readSchema()
{
    const std::optional<QByteArray> document = readResource(VCPSchema::mainFilePath(m_modelName));
    if (!document) {
        qWarning().noquote() << QString(QStringLiteral("[Fail] model not supported, model: ") + m_modelName);
        setModelSupported(false);
        return;
    }
    // Signalled before the list is replaced, so a slot directly connected to
    // isModelSupportedChanged still sees the old colour modes.
    setModelSupported(true);
    setColorModeList(loadVCPValues(*document));
}

// Makes one node per row, in the order the rows are visited. It does not consult
// attributeConditionCheck, so an override of that check cannot hide a colour mode.
QList<VCPNode *> MonitorModel::loadVCPValues(const QByteArray &document)
{
    const VCPNodeFactory factory = m_factory ? m_factory : _nodeCreator;
    QList<VCPNode *> nodes;
    VCPSchema::forEachRow(document, [&](const QXmlStreamAttributes &row) {
        // This model is passed as the parent, which is how a QObject node gets deleted along with
        // it. The returned list holds plain pointers that must not be used after the model is
        // gone.
        VCPNode *node = factory(this, VCPSchema::toInteger(row.value(CodeAttribute)),
                                VCPSchema::toInteger(row.value(SubCodeAttribute)),
                                row.value(CategoryAttribute).toString(), row.value(TypeAttribute).toString(),
                                row.value(NameAttribute).toString());
        // Runs before the node joins the list, so callers receive nodes that have already seen the
        // remaining attributes of their row.
        node->loadExtraValues(row);
        nodes.append(node);
        return true;
    });
    return nodes;
}

void MonitorModel::readSchemaExt(const std::function<void(const QByteArray &document)> &consume) const
{
    if (!consume)
        return;
    // A missing file and an empty one look the same to the callback: both arrive as an empty
    // array.
    consume(readResource(VCPSchema::extensionFilePath(m_modelName)).value_or(QByteArray()));
}

std::optional<QString> MonitorModel::firstValueByCategory(const QByteArray &document, const QString &category) const
{
    // The check is called through this, so a subclass override decides which row counts as the
    // first.
    return VCPSchema::firstValue(document, category,
                                 [this](const QXmlStreamAttributes &row) { return attributeConditionCheck(row); });
}

// Defined in this source file because both of its uses, for QHash and QMap, are here; a use from
// another source file would need the definition in the header.
template<typename Map>
void MonitorModel::collectOnOffByCategory(const QByteArray &document, const QString &category, Map &result) const
{
    VCPSchema::forEachRow(document, [&](const QXmlStreamAttributes &row) {
        if (row.value(CategoryAttribute) == category && attributeConditionCheck(row))
            result.insert(row.value(TypeAttribute).toString(), VCPSchema::isOn(row.value(ValueAttribute)));
        return true;
    });
}

bool MonitorModel::loadVCPFunctionOnOffByCategory(const QByteArray &document, const QString &category) const
{
    const std::optional<QString> value = firstValueByCategory(document, category);
    // No matching row and a row that is switched off both give false. Callers who must tell them
    // apart can use the value or string lookup, whose return value reports whether a row was
    // found.
    return value && VCPSchema::isOn(*value);
}

void MonitorModel::loadVCPFunctionsOnOffByCategory(const QByteArray &document, const QString &category,
                                                   QHash<QString, bool> &result) const
{
    collectOnOffByCategory(document, category, result);
}

void MonitorModel::loadVCPFunctionsOnOffByCategory(const QByteArray &document, const QString &category,
                                                   QMap<QString, bool> &result) const
{
    collectOnOffByCategory(document, category, result);
}

bool MonitorModel::loadVCPFunctionValueByCategory(const QByteArray &document, const QString &category,
                                                  int &value) const
{
    const std::optional<QString> text = firstValueByCategory(document, category);
    // Without an accepted row, value is left untouched, so a caller can preset its default.
    if (!text)
        return false;
    value = VCPSchema::toDecimal(*text);
    return true;
}

bool MonitorModel::loadVCPFunctionStringByCategory(const QByteArray &document, const QString &category,
                                                   QString &value) const
{
    const std::optional<QString> text = firstValueByCategory(document, category);
    if (!text)
        return false;
    value = *text;
    return true;
}

// Accepts every row by default. An override narrows the category lookups, both the first-value
// ones and those that fill a map.
bool MonitorModel::attributeConditionCheck(const QXmlStreamAttributes &) const
{
    return true;
}
