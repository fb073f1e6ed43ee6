#pragma once

#include <QString>

namespace SereluxTest {

// An ext4 file system in an image file, mounted through a loop device, whose power a
// test can cut: the file system stops at once and keeps only what had reached the
// image, as a machine that loses power keeps only what had reached its disk. Mounted
// again, the journal is replayed as at the next boot.
//
// It mounts in a mount namespace of the test process's own, so that nothing of it
// outlives the process, whatever ends it; the loop device goes with its last mount.
class PowerCutDisk
{
public:
    // The image and the mount point are made in folder.
    explicit PowerCutDisk(const QString &folder);
    ~PowerCutDisk();

    PowerCutDisk(const PowerCutDisk &) = delete;
    PowerCutDisk &operator=(const PowerCutDisk &) = delete;

    // Makes the file system and mounts it. Empty when mounted, else why this machine
    // cannot (not root, no loop devices, no mounts inside this container).
    QString mount();
    QString mountPoint() const { return m_mountPoint; }
    // Everything written so far reaches the image.
    bool flush();
    // The power goes a few seconds after the last write: the journal has committed what
    // was written (it commits every few seconds on its own), file data still waiting in
    // memory (for up to half a minute) is lost. Then the file system is unmounted.
    bool cutPower();
    // Mounts the image again. Empty when mounted, else why not.
    QString remount();

private:
    QString mountImage();
    void unmount();

    QString m_image;
    QString m_mountPoint;
    bool m_mounted = false;
};

} // namespace SereluxTest
