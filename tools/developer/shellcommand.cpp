/*
 * Starts the shell with its output tied to a pipe, drains the pipe until end of file, and only
 * then waits for the child. Waiting first could hang, since a command that fills the pipe blocks
 * until someone reads.
 */
#include "tools/developer/shellcommand.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace developer {

namespace {

// Closes a descriptor once, at the end of the scope.
struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    // The -1 makes a second call harmless: after an early reset the destructor must not close a
    // number that may since belong to another file.
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

} // namespace

QString runShellLine(const QString& line)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {};
    Fd readEnd{ends[0]};
    Fd writeEnd{ends[1]};

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return {};
    // dup2 clears close-on-exec on the copies, so only the command's
    // standard descriptors reach it; both pipe ends close at exec.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, 1);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, 2);

    const QByteArray command = line.toUtf8();
    char shell[] = "/bin/sh";
    char name[] = "sh";
    char dashC[] = "-c";
    char* argv[] = {name, dashC, const_cast<char*>(command.constData()), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to be closed before reading; while it is open, read() never
    // reports end of file.
    writeEnd.reset();
    if (spawned != 0)
        return {};

    QByteArray printed;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(readEnd.fd, chunk, sizeof chunk);
        if (got > 0)
            printed.append(chunk, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    int status = 0;
    // Collects the ended child so that it does not stay a zombie; a signal only restarts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return QString::fromUtf8(printed);
}

} // namespace developer
