/*
 * Holds the properties of one menu entry and announces a change only when a value really differs.
 */
#include "SereloMenuItem.h"

namespace {

// Stores the value before emitting, so a handler that reads the property sees the new one. An
// equal value emits nothing, which ends update loops between bound properties.
template<typename T>
void assign(SereloMenuItem *item, T &member, const T &value, void (SereloMenuItem::*changed)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(item->*changed)();
}

} // namespace

SereloMenuItem::SereloMenuItem(QObject *parent)
    : QObject(parent)
{
}

SereloMenuItem::SereloMenuItem(const SereloMenuItem *source, QObject *parent)
    : QObject(parent)
{
    // Without a source the defaults stay: empty text, visible, Button, index -1.
    if (!source)
        return;
    setText(source->text());
    setVisible(source->visible());
    setType(source->type());
    setSignalIndex(source->signalIndex());
}

void SereloMenuItem::setText(const QString &text)
{
    assign(this, m_text, text, &SereloMenuItem::textChanged);
}

void SereloMenuItem::setVisible(bool visible)
{
    assign(this, m_visible, visible, &SereloMenuItem::visibleChanged);
}

void SereloMenuItem::setType(SereloMenuItemType type)
{
    assign(this, m_type, type, &SereloMenuItem::typeChanged);
}

void SereloMenuItem::setSignalIndex(int index)
{
    assign(this, m_signalIndex, index, &SereloMenuItem::signalIndexChanged);
}
