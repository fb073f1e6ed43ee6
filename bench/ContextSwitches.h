#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The context switches of every thread of a process so far ("self" or a process id), from
// /proc: the voluntary ones are the times its threads went to sleep and woke again; with
// `preemptionsToo` the switches forced on running threads count as well.
inline long long contextSwitches(const QString &process, bool preemptionsToo)
{
    long long switches = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const bool counted = line.startsWith("voluntary_ctxt_switches:")
                || (preemptionsToo && line.startsWith("nonvoluntary_ctxt_switches:"));
            if (counted)
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return switches;
}
