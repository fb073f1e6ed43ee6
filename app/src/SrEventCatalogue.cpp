/*
 * Turns event numbers and the callers' raw arguments into the texts and property maps of a usage
 * event. The category and action texts are table lookups by number; the settings numbers go
 * through small key-to-text tables. The property builders start from an empty map, add what the
 * given action calls for and, where the event needs them, the monitor's identity and colour mode
 * through two shared helpers. Those helpers also absorb a null monitor, so the builders can pass
 * it on unchecked. Nothing is kept between calls.
 */
#include "SrEventCatalogue.h"

#include "SereloDataCollection.h"
#include "SrMonitorModel.h"
#include "SrVCPNode.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace SrEventCatalogue {

namespace {

using Dc = SereloDataCollection;

// The enumerator's value is the index, so the texts must stand in the order of the enumeration.
// The length follows the last enumerator: a surplus text fails to compile, but two swapped texts
// compile and file events under the wrong name. The same holds for ActionTexts.
constexpr std::array<const char *, Dc::A_SERELO_REPORT + 1> CategoryTexts{
    "app_launch",   "connection",        "minimize", "general_setting", "timer",
    "notification", "more_info_setting", "update",   "serelo_report",
};

// The analytics server files an event under its action text, so every action has one.
constexpr std::array<const char *, Dc::DISTANCE_REMINDER_TRYNOW + 1> ActionTexts{
    "app_launch_start",
    "app_launch_end",
    "detected_device",
    "device_not_found",
    "connection_refresh",
    "doesnotsupport_hdmi_noti",
    "doesnotsupport_multiplescreens_noti",
    "connection_start",
    "select_device_button",
    "minimize",
    "checkout_serelosolutions",
    "color_mode",
    "low_blue_light",
    "ld",
    "light_reminder",
    "distance_reminder",
    "brightness",
    "volume",
    "timer_start",
    "timer_pause",
    "timer_resume",
    "timer_stop",
    "forcebreak_time_setting",
    "timer_stop_submit_answer",
    "break",
    "forcebreak_unblock",
    "noti_light_reminder",
    "noti_distance_reminder",
    "general_soundnoti",
    "general_theme",
    "general_language",
    "serelo_report",
    "advance_autostart",
    "advance_keeprunningafterclose",
    "advance_minimizewhentimerison",
    "enable_floatingtimer",
    "help_support",
    "help_consent",
    "help_autoupdate",
    "checkforupdates",
    "download",
    "install_now",
    "stop_download",
    "stop_download_confirm",
    "download_fail",
    "insufficient_disk_space",
    "screentime_click",
    "bluelightprotection_click",
    "achievementrateofbreaks_click",
    "stabilityofambientlight_click",
    "stabilityofscreendistance_click",
    "screentime_report",
    "bluelightprotection_report",
    "achievementrateofbreaks_report",
    "stabilityofambientlight_report",
    "stabilityofscreendistance_report",
    "goal_setting",
    "ld_trynow",
    "light_reminder_trynow",
    "distance_reminder_trynow",
};

// A table one entry short would leave its last value without a text.
static_assert(CategoryTexts.back() != nullptr && ActionTexts.back() != nullptr);

template<std::size_t N>
QString textAt(const std::array<const char *, N> &texts, int index)
{
    // CategoryTexts holds nine texts: index 8 gives "serelo_report", while 9 and -1 give a null
    // string.
    if (index < 0 || std::size_t(index) >= N)
        return {};
    return QString::fromLatin1(texts[std::size_t(index)]);
}

using Conversion = std::initializer_list<std::pair<int, const char *>>;

// The table's backing array lives just until the calling expression ends, so it may be read here
// but not stored.
QString convert(const QString &number, Conversion table)
{
    bool isNumber = false;
    const int value = number.toInt(&isNumber, 10);
    // A failed toInt() returns 0, which is a valid key in the mode table. Without this test "abc"
    // would come out of getSereloMode() as "breakreminder" instead of unchanged.
    if (isNumber) {
        for (const auto &[key, text] : table) {
            if (key == value)
                return QString::fromLatin1(text);
        }
    }
    return number;
}

const QString Unknown = QStringLiteral("Unknown");

// Displays of other makers are named "Device <n>" by the monitor library.
bool isKnownModelName(const QString &name)
{
    // The match is case-sensitive and may sit anywhere in the name: "Device 2" counts as unknown,
    // "device 2" does not.
    return !name.isEmpty() && !name.contains(QLatin1String("Device"));
}

// The event's name and a zero value, the pair most actions report.
void nameEvent(QVariantMap &props, const QString &name)
{
    props.insert(QStringLiteral("e_n"), name);
    // insert() replaces an existing entry, so a builder that reports a real value must set "e_v"
    // after this call or leave this helper out.
    props.insert(QStringLiteral("e_v"), 0);
}

void addColorMode(QVariantMap &props, const SrMonitorModel *current)
{
    props.insert(QStringLiteral("dimension8"), getCurrentColorMode(current));
}

// Enum is deduced from the braced list, so the listed actions must belong to one enumeration.
template<typename Enum>
bool isOneOf(int action, std::initializer_list<Enum> actions)
{
    for (const Enum candidate : actions) {
        if (action == candidate)
            return true;
    }
    return false;
}

} // namespace

QString getEventCategory(int category)
{
    return textAt(CategoryTexts, category);
}

QString getEventAction(int action)
{
    return textAt(ActionTexts, action);
}

QString getLoopMode(const QString &loopMode)
{
    return convert(loopMode, {{Dc::LoopModeOff, "repeat, off"},
                              {Dc::LoopMode1, "repeat, 1"},
                              {Dc::LoopMode2, "repeat, 2"},
                              {Dc::LoopModeContinuously, "repeat, continuously"}});
}

// The numbers are those of SystemContext::SereloMode.
QString getSereloMode(const QString &sereloMode)
{
    // "1" becomes "forcebreak"; "7" has no entry and stays "7".
    return convert(sereloMode, {{0, "breakreminder"}, {1, "forcebreak"}, {2, "lockscreen"}});
}

QString getSoundNoti(const QString &sound)
{
    return convert(sound, {{Dc::SoundRemind, "remind"}, {Dc::SoundCoutDown, "countdown"}});
}

QString getTheme(const QString &theme)
{
    return convert(theme, {{Dc::ThemeTobble, "tobble"}, {Dc::ThemeDark, "dark"}});
}

void getMonitorInformation(QVariantMap &props, const SrMonitorModel *current)
{
    const QString serial = current ? current->serialNumber() : QString();
    const QString model = current ? current->modelName() : QString();
    // Serial number and model are judged separately: a display named "Device 2" still reports its
    // serial number next to an unknown model.
    props.insert(QStringLiteral("dimension5"), serial.isEmpty() ? Unknown : serial);
    props.insert(QStringLiteral("dimension6"), isKnownModelName(model) ? model : Unknown);
}

QString getCurrentColorMode(const SrMonitorModel *current)
{
    // The tests run left to right and guard the calls after them: the monitor before its members,
    // the mode before its name. The fallback is the four-letter text, not a null string, so the
    // property still carries a value.
    if (current && current->isModelSupported() && current->colorMode())
        return current->colorMode()->displayName();
    return QStringLiteral("null");
}

QVariantMap connectionProperties(int action, const QString &name, const SrMonitorModel *current,
                                 const QList<SrMonitorModel *> &detected)
{
    QVariantMap props;
    switch (action) {
    case Dc::CONNECTION_START:
    case Dc::SELECT_DEVICE_BUTTON:
        getMonitorInformation(props, current);
        break;
    case Dc::DETECTED_DEVICE: {
        QString names;
        // Each entry is dereferenced, so the list must hold no null pointers. The separator
        // follows the last name too: "X1" and "Device 2" give "X1, Unknown, " with a count of 2,
        // and an empty list gives an empty text with 0.
        for (const SrMonitorModel *model : detected)
            names += (isKnownModelName(model->modelName()) ? model->modelName() : Unknown) + QStringLiteral(", ");
        props.insert(QStringLiteral("dimension7"), names);
        props.insert(QStringLiteral("dimension11"), int(detected.size()));
        break;
    }
    case Dc::DEVICE_NOT_FOUND:
        nameEvent(props, name);
        break;
    default:
        break;
    }
    return props;
}

QVariantMap windowProperties(const SrMonitorModel *current)
{
    QVariantMap props;
    getMonitorInformation(props, current);
    return props;
}

QVariantMap monitorProperties(int action, const QString &name, int value, const SrMonitorModel *current)
{
    QVariantMap props;
    switch (action) {
    case Dc::COLOR_MODE:
        addColorMode(props, current);
        break;
    case Dc::LOW_BLUE_LIGHT:
        addColorMode(props, current);
        props.insert(QStringLiteral("e_v"), value);
        break;
    case Dc::LD:
    case Dc::LIGHT_REMINDER:
    case Dc::DISTANCE_REMINDER:
        addColorMode(props, current);
        // These actions carry their state in the name; the value argument is ignored and "e_v" is
        // 0.
        nameEvent(props, name);
        break;
    case Dc::BRIGHTNESS:
        addColorMode(props, current);
        props.insert(QStringLiteral("e_v"), value);
        // && binds tighter than ?:, so a null monitor reports "off".
        props.insert(QStringLiteral("dimension11"),
                     current && current->displayLDOn() ? QStringLiteral("on") : QStringLiteral("off"));
        break;
    case Dc::VOLUME:
        props.insert(QStringLiteral("e_v"), value);
        break;
    default:
        break;
    }
    // Placed after the switch, so an action without a case of its own still identifies the
    // monitor.
    getMonitorInformation(props, current);
    return props;
}

QVariantMap timerProperties(int action, const QString &name, const QString &path, const QString &breakmode,
                            const QString &parameter, const SrMonitorModel *current)
{
    QVariantMap props;
    // The three helpers write into props by reference, so each case below just names the
    // properties its action has. A resume, for one, leaves out the parameter.
    const auto addPath = [&] { props.insert(QStringLiteral("dimension9"), path); };
    const auto addBreakMode = [&] { props.insert(QStringLiteral("dimension10"), getSereloMode(breakmode)); };
    const auto addParameter = [&] { props.insert(QStringLiteral("dimension11"), parameter); };
    switch (action) {
    case Dc::TIMER_START:
        // For a start the name argument holds the loop mode's number and is translated; the stop
        // actions pass their name through as it is.
        nameEvent(props, getLoopMode(name));
        addPath();
        addBreakMode();
        addParameter();
        break;
    case Dc::TIMER_PAUSE:
        addPath();
        addBreakMode();
        addParameter();
        break;
    case Dc::TIMER_RESUME:
        addPath();
        addBreakMode();
        break;
    case Dc::TIMER_STOP:
        nameEvent(props, name);
        addPath();
        addBreakMode();
        addParameter();
        break;
    case Dc::TIMER_STOP_SUBMIT_ANSWER:
        nameEvent(props, name);
        addPath();
        addBreakMode();
        break;
    case Dc::BREAK:
        addBreakMode();
        break;
    case Dc::FORCEBREAK_TIME_SETTING:
    case Dc::FORCEBREAK_UNBLOCK:
        addParameter();
        break;
    default:
        break;
    }
    getMonitorInformation(props, current);
    // Setting the break time is the one timer action reported without a colour mode. A "break"
    // with breakmode "1", by contrast, yields "dimension10" as "forcebreak" plus dimensions 5, 6
    // and 8.
    if (action != Dc::FORCEBREAK_TIME_SETTING)
        addColorMode(props, current);
    return props;
}

QVariantMap reminderProperties(const SrMonitorModel *current)
{
    QVariantMap props = windowProperties(current);
    addColorMode(props, current);
    return props;
}

QVariantMap settingProperties(int action, const QString &name, const QString &parameter,
                              const SrMonitorModel *current)
{
    QVariantMap props;
    switch (action) {
    case Dc::GENERAL_SOUNDNOTI:
        props.insert(QStringLiteral("dimension11"), getSoundNoti(parameter));
        nameEvent(props, name);
        break;
    case Dc::GENERAL_THEME:
        nameEvent(props, getTheme(name));
        break;
    case Dc::SERELO_REPORT:
        // The empty name keeps "e_n" present in the map. Among the settings, this action alone
        // also identifies the monitor.
        nameEvent(props, QString());
        getMonitorInformation(props, current);
        break;
    case Dc::GENERAL_LANGUAGE:
    case Dc::ADVANCE_AUTOSTART:
    case Dc::ADVANCE_KEEPRUNNINGAFTERCLOSE:
    case Dc::ADVANCE_MINIMIZEWHENTIMERISON:
    case Dc::ENABLE_FLOATINGTIMER:
        nameEvent(props, name);
        break;
    default:
        break;
    }
    return props;
}

QVariantMap updateProperties(int action, const QString &name)
{
    QVariantMap props;
    // Other update actions, such as starting a download, return an empty map.
    if (isOneOf(action, {Dc::HELP_AUTOUPDATE, Dc::CHECKFORUPDATES, Dc::STOP_DOWNLOAD_CONFIRM, Dc::DOWNLOAD_FAIL}))
        nameEvent(props, name);
    return props;
}

QVariantMap reportProperties(int action, const QString &name, const QString &parameter,
                             const SrMonitorModel *current)
{
    QVariantMap props;
    // The range tests rely on the click actions being contiguous in the enumeration, and likewise
    // the report actions; their texts sit at 46 to 50 and 51 to 55 of ActionTexts. An action
    // inserted inside either run would be reported as one of its kind.
    if (action >= Dc::SCREENTIME_CLICK && action <= Dc::STABILITYOFSCREENDISTANCE_CLICK) {
        nameEvent(props, QString());
    } else if (action >= Dc::SCREENTIME_REPORT && action <= Dc::STABILITYOFSCREENDISTANCE_REPORT) {
        nameEvent(props, name);
        props.insert(QStringLiteral("dimension11"), parameter);
    } else if (action == Dc::GOAL_SETTING) {
        nameEvent(props, QString());
        // The goal arrives in the name argument but is reported as the parameter, with "e_n" left
        // empty.
        props.insert(QStringLiteral("dimension11"), name);
    } else if (isOneOf(action, {Dc::LD_TRYNOW, Dc::LIGHT_REMINDER_TRYNOW, Dc::DISTANCE_REMINDER_TRYNOW})) {
        // The try-now actions report a fixed "on"; the caller's name is not used.
        nameEvent(props, QStringLiteral("on"));
        addColorMode(props, current);
    }
    getMonitorInformation(props, current);
    return props;
}

} // namespace SrEventCatalogue
