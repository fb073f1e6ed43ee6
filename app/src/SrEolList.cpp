/*
 * Fills a list of model names from an XML document. A load replaces the earlier names whole, and
 * one that yields no bytes empties them.
 */
#include "SrEolList.h"

#include "PX.h"

#include <QDebug>
#include <QXmlStreamReader>

bool SrEolList::load(const QString &path)
{
    qDebug() << "[SystemContext] loadEolList";
    const QByteArray document = PX::loadData(path);
    if (document.isEmpty()) {
        qWarning() << "[SystemContext] loadEolList error!";
        m_names.clear();
        return false;
    }
    m_names = parse(document);
    return true;
}

QStringList SrEolList::parse(const QByteArray &document)
{
    QStringList names;
    QXmlStreamReader reader(document);
    // A parse error also makes atEnd() true, so a broken document ends the loop.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Monitor"))
            continue;
        const QString name = reader.attributes().value(QLatin1String("name")).toString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}
