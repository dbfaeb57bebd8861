#pragma once

// A folder on a small file system that fills up, for root as for anyone: a tmpfs mounted over a
// folder in a mount namespace of this process's own where the process may mount, else the
// process's file-size limit with SIGXFSZ ignored (a write past it fails as on a full disk
// instead of ending the process). Header-only; Linux.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtDebug>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace plunio::test {

class FullDisk
{
public:
    // The file system holds `size` bytes (tmpfs) or no file bigger than what fill() leaves.
    explicit FullDisk(qint64 size = 64 * 1024)
    {
        m_mounted = privateMounts() && ::mount("tmpfs", qPrintable(m_dir.path()), "tmpfs", MS_NOSUID | MS_NODEV,
                                               qPrintable(QStringLiteral("size=%1").arg(size))) == 0;
        qInfo().noquote() << "full disk:" << how();
    }
    ~FullDisk()
    {
        free();
        for (const QString &target : m_binds)
            ::umount2(qPrintable(target), MNT_DETACH);
        if (m_mounted)
            ::umount2(qPrintable(m_dir.path()), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString folder() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    bool mounted() const { return m_mounted; }
    QString how() const
    {
        return m_mounted ? QStringLiteral("a tmpfs of this test's own") : QStringLiteral("the file-size limit");
    }

    // From now on no file grows by more than `room` bytes past what the disk holds: the tmpfs is
    // filled up to that room, or no file may be longer than `room` bytes.
    bool fill(qint64 room)
    {
        if (m_mounted) {
            QFile filler(m_dir.filePath(QStringLiteral(".filler")));
            if (!filler.open(QIODevice::WriteOnly))
                return false;
            // Page by page, so the last page that fits is taken too.
            const QByteArray page(4096, 'x');
            while (filler.write(page) == page.size() && filler.flush()) {
            }
            filler.close();
            // Back down to the room asked for, in whole pages.
            return filler.resize(qMax<qint64>(0, filler.size() - room));
        }
        struct rlimit limit;
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
        m_limit = limit;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = rlim_t(room);
        m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return m_limited;
    }
    // The disk takes files again.
    void free()
    {
        if (m_mounted)
            QFile::remove(m_dir.filePath(QStringLiteral(".filler")));
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_limit);
            std::signal(SIGXFSZ, m_handler);
            m_limited = false;
        }
    }
    // Mounts `source` over `target` (both files): a mount point cannot be renamed or replaced,
    // not even by root. False where this process may not mount.
    bool pin(const QString &source, const QString &target)
    {
        if (!m_mounted || ::mount(qPrintable(source), qPrintable(target), nullptr, MS_BIND, nullptr) != 0)
            return false;
        m_binds << target;
        return true;
    }

private:
    // Mounts made from now on are this process's alone, and vanish with it.
    static bool privateMounts()
    {
        static const bool done = ::unshare(CLONE_NEWNS) == 0
                                 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return done;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    struct rlimit m_limit {};
    void (*m_handler)(int) = SIG_DFL;
    QStringList m_binds;
};

} // namespace plunio::test
