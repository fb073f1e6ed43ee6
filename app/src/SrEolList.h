#pragma once

#include <QByteArray>
#include <QStringList>

// The monitor models that no longer receive updates, as the program ships them
// in ":/EolList.xml": a root element "EolList" holding one empty element
// "Monitor" per model, whose attribute "name" is the model name exactly as
// libMonitor names the display.
class SrEolList
{
public:
    static constexpr char ResourcePath[] = ":/EolList.xml";

    // Reads the list; false (and an empty list) when the file is missing or empty.
    bool load(const QString &path = QString::fromLatin1(ResourcePath));

    // Exact, case-sensitive comparison: libMonitor's names are taken as they are.
    bool contains(const QString &modelName) const { return m_names.contains(modelName); }
    QStringList names() const { return m_names; }

    // The non-empty "name" of every element "Monitor", in document order.
    // Elements of other names are ignored; a malformed document yields the
    // names read before the fault.
    static QStringList parse(const QByteArray &document);

private:
    QStringList m_names;
};
