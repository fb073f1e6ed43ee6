#pragma once

#include <QTemporaryDir>

namespace SereluxTest {

// Points HOME and the XDG folders at a fresh temporary folder and turns on Qt's
// test mode for standard paths, so that no test reads or writes the real user's files.
// Create one before the application object, e.g. as a static in the test's main.
class IsolatedHome
{
public:
    IsolatedHome();
    ~IsolatedHome();

    IsolatedHome(const IsolatedHome &) = delete;
    IsolatedHome &operator=(const IsolatedHome &) = delete;

    QString path() const;
    QString filePath(const QString &relative) const;

private:
    QTemporaryDir m_root;
};

} // namespace SereluxTest
