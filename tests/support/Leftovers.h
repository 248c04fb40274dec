#pragma once
// What the store and packaging tests share to look at what a program leaves behind: the paths
// below a folder, and the id of a process that has ended (to name a killed write's leftovers).

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

namespace leftovers {

// The paths below `root`, relative to it, of the kinds `filter` names (files, folders or both).
inline QSet<QString> pathsBelow(const QString &root, QDir::Filters filter)
{
    QSet<QString> found;
    QDirIterator it(root, filter | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(QDir(root).relativeFilePath(it.next()));
    return found;
}

// A process id that runs no more.
inline pid_t deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace leftovers
