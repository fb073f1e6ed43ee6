/*
 * Keeps the history of an undo/redo stack as one list of command pointers and an index that splits
 * it. Commands up to and including the index are done and can be undone; those after it can be
 * redone. The clean mark is a second index into the same list, and the document counts as clean
 * while the two are equal. The state is exposed as Qt properties, each with its own change signal,
 * so bound views can follow it.
 */
#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QObject>
#include <QString>

class XCommand;

// The undo/redo history of a document: the commands done and undone, the position of
// the last one done, the clean mark (where the document was last saved) and a size
// limit. The stack owns every command in its history and deletes the ones that leave
// it later, so a command may safely take itself out from inside its own redo or undo.
class MOVREL_EXPORT XCommandStack : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool isUndoing READ isUndoing NOTIFY isUndoingChanged)
    Q_PROPERTY(QString undoTitle READ undoTitle NOTIFY undoTitleChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(bool isRedoing READ isRedoing NOTIFY isRedoingChanged)
    Q_PROPERTY(QString redoTitle READ redoTitle NOTIFY redoTitleChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool cleanState READ cleanState NOTIFY cleanStateChanged)
    Q_PROPERTY(int cleanIndex READ cleanIndex NOTIFY cleanIndexChanged)
    Q_PROPERTY(int undoLimit READ undoLimit WRITE setUndoLimit NOTIFY undoLimitChanged)

public:
    explicit XCommandStack(QObject *parent = nullptr);
    ~XCommandStack() override;

    bool canUndo() const { return m_index >= 0; }
    // The next command to redo sits just past the index. With three commands and index 0, 1 < 3
    // allows a redo; at index 2, 3 < 3 does not.
    bool canRedo() const { return m_index + 1 < depth(); }
    bool isUndoing() const { return m_undoing; }
    bool isRedoing() const { return m_redoing; }
    QString undoTitle() const { return m_undoTitle; }
    QString redoTitle() const { return m_redoTitle; }
    int depth() const { return int(m_commands.size()); }
    int index() const { return m_index; }
    // A new stack is clean, as both indexes start at -1.
    bool cleanState() const { return m_cleanIndex == m_index; }
    int cleanIndex() const { return m_cleanIndex; }
    int undoLimit() const { return m_undoLimit; }

    Q_INVOKABLE void clear();
    Q_INVOKABLE void push(XCommand *cmd, bool runRedo = true);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE bool discard(XCommand *cmd, bool runUndo = true);
    Q_INVOKABLE bool isSuspended() const { return m_suspended > 0; }
    // Suspensions nest: after two calls, one resume() brings the count to 1 and the stack is still
    // suspended.
    Q_INVOKABLE void suspend() { ++m_suspended; }
    Q_INVOKABLE void resume() { --m_suspended; }
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE XCommand *command(int index) const;
    Q_INVOKABLE void markClean() { markIndex(m_index, true); }

    void setIndex(int target);
    void setUndoLimit(int limit);
    void markIndex(int position, bool clean);
    void setUndoTitle(const QString &commandTitle);
    void setRedoTitle(const QString &commandTitle);
    void setUndoing(bool undoing);
    void setRedoing(bool redoing);
    void checkUndoLimit();

Q_SIGNALS:
    void canUndoChanged();
    void isUndoingChanged();
    void undoTitleChanged();
    void canRedoChanged();
    void isRedoingChanged();
    void redoTitleChanged();
    void depthChanged();
    void indexChanged();
    void cleanStateChanged();
    void cleanIndexChanged();
    void undoLimitChanged();

private:
    void runUndoSteps(int from, int downTo);
    void runRedoSteps(int from, int upTo);
    void dropCommand(XCommand *cmd);
    static QString menuEntry(const QString &commandTitle, const char *plain, const char *titled);

    // Holds done and undone commands alike, so its size is the depth, not the number of steps that
    // can be undone.
    QList<XCommand *> m_commands;
    QString m_undoTitle;
    QString m_redoTitle;
    int m_undoLimit = 100;
    // -1 stands for no command done, which is why canUndo() tests for 0 or more.
    int m_index = -1;
    int m_cleanIndex = -1;
    int m_suspended = 0;
    bool m_undoing = false;
    bool m_redoing = false;
};
