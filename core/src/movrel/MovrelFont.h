#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QUrl>

// A font family in use by QML or native code. Loading asks the process-wide font pool
// for the family (by name, or from a font file's URL) and holds one reference there
// until the next load or the element's destruction; a family that is not known yet is
// served by the "sans-serif" substitutes when fallback is asked for.
class MOVREL_EXPORT MovrelFont : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged)

public:
    explicit MovrelFont(QObject *parent = nullptr);
    ~MovrelFont() override;

    QString name() const;
    void setName(const QString &name);
    QUrl url() const;
    void setUrl(const QUrl &url);
    QString style() const;
    void setStyle(const QString &style);

    // True when real fonts (not a substitution) were acquired.
    Q_INVOKABLE bool load(bool fallback = true);
    Q_INVOKABLE bool load(const QString &name, const QUrl &url = QUrl(), bool fallback = true);

    Q_INVOKABLE bool hasStyle(const QString &style) const;
    Q_INVOKABLE QList<QUrl> familyUrls() const;
    Q_INVOKABLE QUrl styleUrl(const QString &style) const;

    Q_INVOKABLE static QStringList systemFamilies();
    Q_INVOKABLE static QStringList styles(const QString &family);
    // Registers the scanned files of the family (of one style, or of every style when the
    // style is empty) with Qt's font database, for painting that bypasses font matching.
    Q_INVOKABLE static void addApplicationFont(const QString &family, const QString &style);

    // Scans the system's font folders, once per process.
    static void initialize();
    static bool isSupported();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void nameChanged();
    void urlChanged();
    void styleChanged();

private:
    void releaseHeld();

    QString m_name;
    QUrl m_url;
    QString m_style;
    bool m_acquired = false;
    bool m_substituted = false;
    QString m_heldName;
};
