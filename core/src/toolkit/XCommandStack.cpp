#include "XCommandStack.h"

#include "XCommand.h"

#include <QJSEngine>

#include <algorithm>

namespace {

// Pushed commands belong to the stack, never to the JavaScript garbage collector.
void adopt(XCommand *cmd, QObject *owner)
{
    QJSEngine::setObjectOwnership(cmd, QJSEngine::CppOwnership);
    cmd->setParent(owner);
}

} // namespace

XCommandStack::XCommandStack(QObject *parent)
    : QObject(parent)
{
}

XCommandStack::~XCommandStack()
{
    clear();
}

QString XCommandStack::title(int index) const
{
    const XCommand *cmd = command(index);
    return cmd ? cmd->title() : QString();
}

XCommand *XCommandStack::command(int index) const
{
    return index >= 0 && index < depth() ? m_commands.at(index) : nullptr;
}

void XCommandStack::dropCommand(XCommand *cmd)
{
    // Later, because the command may be the one whose redo or undo is running now.
    cmd->deleteLater();
}

void XCommandStack::clear()
{
    if (m_commands.isEmpty())
        return;
    const bool wasClean = cleanState();
    const QList<XCommand *> former = std::exchange(m_commands, {});
    for (XCommand *cmd : former)
        dropCommand(cmd);
    m_index = -1;
    m_cleanIndex = -1;
    Q_EMIT depthChanged();
    Q_EMIT indexChanged();
    Q_EMIT cleanIndexChanged();
    Q_EMIT canUndoChanged();
    Q_EMIT canRedoChanged();
    setUndoTitle(QString());
    setRedoTitle(QString());
    if (!wasClean)
        Q_EMIT cleanStateChanged();
}

void XCommandStack::push(XCommand *cmd, bool runRedo)
{
    const bool wasClean = cleanState();
    const int oldCleanIndex = m_cleanIndex;
    const int oldDepth = depth();

    if (runRedo) {
        setRedoing(true);
        cmd->runRedo();
        setRedoing(false);
    }
    if (isSuspended()) {
        QJSEngine::setObjectOwnership(cmd, QJSEngine::CppOwnership);
        dropCommand(cmd);
        return;
    }

    while (depth() > m_index + 1)
        dropCommand(m_commands.takeLast());
    if (m_index < m_cleanIndex)
        m_cleanIndex = -1;

    adopt(cmd, this);
    m_commands.append(cmd);
    checkUndoLimit();

    const bool cleanBeforeMark = cleanState();
    markIndex(m_index + 1, false);

    if (depth() != oldDepth)
        Q_EMIT depthChanged();
    // markIndex has already told about a change it made itself.
    if (cleanState() != wasClean && cleanState() == cleanBeforeMark)
        Q_EMIT cleanStateChanged();
    if (m_cleanIndex != oldCleanIndex)
        Q_EMIT cleanIndexChanged();
}

void XCommandStack::undo()
{
    if (m_index < 0)
        return;
    const int target = m_index - 1;
    runUndoSteps(m_index, m_index);
    markIndex(target, false);
}

void XCommandStack::redo()
{
    if (m_index + 1 >= depth())
        return;
    const int target = m_index + 1;
    runRedoSteps(target, target);
    markIndex(target, false);
}

void XCommandStack::runUndoSteps(int from, int downTo)
{
    setUndoing(true);
    for (int i = from; i >= downTo; --i)
        m_commands.at(i)->runUndo();
    setUndoing(false);
}

void XCommandStack::runRedoSteps(int from, int upTo)
{
    setRedoing(true);
    for (int i = from; i <= upTo; ++i)
        m_commands.at(i)->runRedo();
    setRedoing(false);
}

void XCommandStack::setIndex(int target)
{
    target = std::clamp(target, -1, depth() - 1);
    if (target == m_index)
        return;
    if (target < m_index)
        runUndoSteps(m_index, target + 1);
    else
        runRedoSteps(m_index + 1, target);
    markIndex(target, false);
}

bool XCommandStack::discard(XCommand *cmd, bool runUndo)
{
    const int position = int(m_commands.indexOf(cmd));
    if (position < 0)
        return false;
    m_commands.removeAt(position);
    if (runUndo) {
        setUndoing(true);
        cmd->runUndo();
        setUndoing(false);
    }
    dropCommand(cmd);
    Q_EMIT depthChanged();
    if (m_index >= position)
        markIndex(m_index - 1, false);
    return true;
}

void XCommandStack::setUndoLimit(int limit)
{
    if (limit == m_undoLimit)
        return;
    const int oldIndex = m_index;
    const bool wasClean = cleanState();
    const int oldCleanIndex = m_cleanIndex;
    const int oldDepth = depth();

    m_undoLimit = limit;
    checkUndoLimit();

    Q_EMIT undoLimitChanged();
    if (depth() != oldDepth)
        Q_EMIT depthChanged();
    if (m_index != oldIndex)
        Q_EMIT indexChanged();
    if (cleanState() != wasClean)
        Q_EMIT cleanStateChanged();
    if (m_cleanIndex != oldCleanIndex)
        Q_EMIT cleanIndexChanged();
}

void XCommandStack::checkUndoLimit()
{
    if (m_undoLimit <= 0 || depth() <= m_undoLimit)
        return;
    // The oldest end gives up done commands only: dropping an undone one there would
    // leave redo steps that no longer follow from the state they were made in. What
    // is still too much goes from the newest undone end instead.
    const int excess = depth() - m_undoLimit;
    const int oldest = std::min(excess, m_index + 1);
    for (int i = 0; i < oldest; ++i)
        dropCommand(m_commands.takeFirst());
    m_index -= oldest;
    if (m_cleanIndex >= 0)
        m_cleanIndex = m_cleanIndex < oldest ? -1 : m_cleanIndex - oldest;

    while (depth() > m_undoLimit)
        dropCommand(m_commands.takeLast());
    if (m_cleanIndex >= depth())
        m_cleanIndex = -1;
}

void XCommandStack::markIndex(int position, bool clean)
{
    // A command may change the history from inside its own redo or undo (clear it,
    // discard itself); the position it was heading for must still lie within it.
    position = std::clamp(position, -1, depth() - 1);
    const int oldIndex = m_index;
    const bool wasClean = cleanState();

    if (position != m_index) {
        m_index = position;
        setUndoTitle(title(position));
        setRedoTitle(title(position + 1));
        if ((oldIndex < 0) != (position < 0))
            Q_EMIT canUndoChanged();
        if ((oldIndex + 1 < depth()) != (position + 1 < depth()))
            Q_EMIT canRedoChanged();
        Q_EMIT indexChanged();
    }
    if (clean && position != m_cleanIndex) {
        m_cleanIndex = position;
        Q_EMIT cleanIndexChanged();
    }
    if (cleanState() != wasClean)
        Q_EMIT cleanStateChanged();
}

void XCommandStack::setUndoTitle(const QString &commandTitle)
{
    const QString text = m_index >= 0
        ? menuEntry(commandTitle,
                    //: Edit menu entry: take back the last change (a verb, capitalised like the other entries)
                    QT_TR_NOOP("Undo"),
                    //: Edit menu entry with the change's name: take back the last change
                    QT_TR_NOOP("Undo %1"))
        //: Edit menu entry, disabled: nothing to undo
        : tr("Can't Undo");
    if (text == m_undoTitle)
        return;
    m_undoTitle = text;
    Q_EMIT undoTitleChanged();
}

void XCommandStack::setRedoTitle(const QString &commandTitle)
{
    const QString text = m_index + 1 < depth()
        ? menuEntry(commandTitle,
                    //: Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)
                    QT_TR_NOOP("Redo"),
                    //: Edit menu entry with the change's name: make the change taken back again
                    QT_TR_NOOP("Redo %1"))
        //: Edit menu entry, disabled: nothing to redo
        : tr("Can't Redo");
    if (text == m_redoTitle)
        return;
    m_redoTitle = text;
    Q_EMIT redoTitleChanged();
}

// The text is translated before the title goes in, so a title is never looked up.
QString XCommandStack::menuEntry(const QString &commandTitle, const char *plain, const char *titled)
{
    return commandTitle.isEmpty() ? tr(plain) : tr(titled).arg(commandTitle);
}

void XCommandStack::setUndoing(bool undoing)
{
    if (undoing == m_undoing)
        return;
    m_undoing = undoing;
    Q_EMIT isUndoingChanged();
}

void XCommandStack::setRedoing(bool redoing)
{
    if (redoing == m_redoing)
        return;
    m_redoing = redoing;
    Q_EMIT isRedoingChanged();
}
