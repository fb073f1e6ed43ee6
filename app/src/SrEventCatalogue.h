#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class SrMonitorModel;

// What each usage event says: the category and action texts of
// SereloDataCollection's enumerations, and the properties that describe the
// monitor and the action for each of the interface's calls. Pure functions of
// their arguments, so the whole catalogue can be checked without sending anything.
//
// A null monitor stands for "no monitor selected".
namespace SrEventCatalogue {

// Empty for values outside the tables.
QString getEventCategory(int category);
QString getEventAction(int action);

// The texts of the callers' number arguments; a text that is no decimal
// integer, or a number without a text, comes back unchanged.
QString getLoopMode(const QString &loopMode);
QString getSereloMode(const QString &sereloMode);
QString getSoundNoti(const QString &sound);
QString getTheme(const QString &theme);

// "dimension5" (serial number) and "dimension6" (model name), "Unknown" where the
// monitor cannot tell; displays of other makers count as unknown models.
void getMonitorInformation(QVariantMap &props, const SrMonitorModel *current);
// The current colour mode's display name, "null" without a supported monitor or mode.
QString getCurrentColorMode(const SrMonitorModel *current);

// The properties of each call of the interface, before the common ones.
QVariantMap connectionProperties(int action, const QString &name, const SrMonitorModel *current,
                                 const QList<SrMonitorModel *> &detected);
QVariantMap windowProperties(const SrMonitorModel *current);
QVariantMap monitorProperties(int action, const QString &name, int value, const SrMonitorModel *current);
QVariantMap timerProperties(int action, const QString &name, const QString &path, const QString &breakmode,
                            const QString &parameter, const SrMonitorModel *current);
QVariantMap reminderProperties(const SrMonitorModel *current);
QVariantMap settingProperties(int action, const QString &name, const QString &parameter,
                              const SrMonitorModel *current);
QVariantMap updateProperties(int action, const QString &name);
QVariantMap reportProperties(int action, const QString &name, const QString &parameter,
                             const SrMonitorModel *current);

} // namespace SrEventCatalogue
