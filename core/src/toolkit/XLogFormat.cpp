/*
 * Turns one log message into one line of text in separate steps that keep no state besides the
 * compiled patterns. decorate() works the result of location() into the message, and line() then
 * applies Qt's current message pattern. Neither masks anything: redact() is a step of its own that
 * the caller has to run, and isUrgent() and isFatal() merely look at how the text begins.
 */
#include "XLogFormat.h"

#include <QRegularExpression>

namespace {

const QLatin1String UrgentTag("[URGENT]");
const QLatin1String FatalTag("[FATAL]");
const QLatin1String Placeholder("{*}");

// The names whose values are secrets, as query items, JSON members and headers.
const QString SecretNames = QStringLiteral("(?:key|token|token_auth|signature)");

const QRegularExpression &queryValues()
{
    // Group 1 is what stands before the name, so "monkey=1" stays as it is while "a=1&key=abc"
    // becomes "a=1&key=***".
    static const QRegularExpression pattern(QStringLiteral("(^|[?&;\\s\"'])(%1=)[^&;\\s\"'#]*").arg(SecretNames),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A member of a JSON text, also as the debug stream quotes it (\"token\":\"...\").
const QRegularExpression &jsonValues()
{
    static const QRegularExpression pattern(
        QStringLiteral("(\\\\?\"%1\\\\?\"\\s*:\\s*\\\\?\")[^\"\\\\]*").arg(SecretNames),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &headerValues()
{
    // Names ending in "-key" count beside the fixed ones: "X-Api-Key: abc" becomes "X-Api-Key:
    // ***".
    static const QRegularExpression pattern(
        QStringLiteral("(^|[\\s\"'])((?:[\\w-]+-key|%1)\\s*:\\s*)[^\\s\"',]+").arg(SecretNames),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return pattern;
}

bool mayHoldSecret(const QString &message)
{
    // Each name the patterns accept contains one of these words. A name added to SecretNames
    // without any of them needs an entry here too, or redact() returns early and its value stays
    // readable.
    for (const QLatin1String word : {QLatin1String("key"), QLatin1String("token"), QLatin1String("signature")}) {
        if (message.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The file name without its folders; a name whose only separator leads it stays whole.
QString baseName(const QString &file)
{
    qsizetype separator = file.lastIndexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = file.lastIndexOf(QLatin1Char('\\'));
    return separator > 0 ? file.mid(separator + 1) : file;
}

// "Class::function" out of a full signature such as "static bool Class::function(int)".
QString functionName(const QString &signature)
{
    qsizetype end = signature.indexOf(QLatin1Char('('));
    if (end < 0)
        end = signature.size();
    // Searching back from the parenthesis ignores blanks among the arguments: in "static bool
    // A::f(int, char)" end is 16, blank is 11 and the result is "A::f".
    const qsizetype blank = signature.lastIndexOf(QLatin1Char(' '), end - 1);
    // When end is 0 the search began at -1, which Qt takes for the last character, so its result
    // is not used.
    const qsizetype start = end > 0 && blank >= 0 ? blank + 1 : 0;
    return signature.mid(start, end - start);
}

} // namespace

const char *XLogFormat::messagePattern()
{
    return "%{if-debug}D %{endif}%{if-info}I %{endif}%{if-warning}W %{endif}%{if-critical}E %{endif}"
           "%{if-fatal}F %{endif}%{time hh:mm:ss.zzz}%{if-category} %{category}:%{endif} %{message}";
}

bool XLogFormat::isUrgent(const QString &message)
{
    // Test the text before decorate(), which may put the location in front and so move the tag
    // away from the start.
    return message.startsWith(UrgentTag);
}

bool XLogFormat::isFatal(const QString &message)
{
    return message.startsWith(FatalTag);
}

QString XLogFormat::redact(const QString &message)
{
    if (!mayHoldSecret(message))
        return message;
    QString masked = message;
    masked.replace(queryValues(), QStringLiteral("\\1\\2***"));
    masked.replace(jsonValues(), QStringLiteral("\\1***"));
    masked.replace(headerValues(), QStringLiteral("\\1\\2***"));
    return masked;
}

QString XLogFormat::location(const QMessageLogContext &context)
{
    const QString file = QString::fromUtf8(context.file);
    if (file.isEmpty())
        return {};
    QString text = baseName(file);
    if (context.line > 0)
        text += QLatin1Char(':') + QString::number(context.line);
    const QString function = functionName(QString::fromUtf8(context.function));
    if (!function.isEmpty())
        text += QLatin1Char(' ') + function;
    return text;
}

QString XLogFormat::decorate(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool placeholder = message.contains(Placeholder);
    QString where;
    if (type != QtInfoMsg || placeholder)
        where = location(context);

    QString decorated = message;
    if (!where.isEmpty()) {
        where = QLatin1Char('(') + where + QLatin1Char(')');
        if (placeholder)
            decorated.replace(Placeholder, where);
        else
            decorated.prepend(where + QLatin1Char(' '));
    } else if (placeholder) {
        decorated.remove(Placeholder);
    }
    return decorated;
}

QByteArray XLogFormat::line(QtMsgType type, const QMessageLogContext &context, const QString &decorated)
{
    // qFormatLogMessage() adds no line feed; XLogWriter::append() supplies a missing one.
    return qFormatLogMessage(type, context, decorated).toUtf8();
}
