#include "PX.h"

#include "PXJson_p.h"
#include "XAesCipher.h"
#include "XRsaCipher.h"

#include <QSettings>

#include <optional>

namespace {

QByteArray passwordKey(const QString &password)
{
    return password.toUtf8();
}

bool isList(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList;
}

// The plain text of the older form: a PEM private key, opened with the password,
// and the JSON text encrypted with it; nothing when the value has another shape
// or the key cannot be read.
std::optional<QByteArray> openWithPrivateKey(const QVariantList &parts, const QString &password)
{
    if (parts.size() != 2)
        return std::nullopt;
    const QByteArray pem = parts.at(0).toByteArray();
    const QByteArray sealed = parts.at(1).toByteArray();
    if (pem.isEmpty() || sealed.isEmpty())
        return std::nullopt;
    const XRsaCipherPtr cipher = XRsaCipher::fromPEM(qUncompress(pem), password);
    if (!cipher)
        return std::nullopt;
    return cipher->decrypt(sealed);
}

} // namespace

void PX::saveSecret(const QString &key, const QString &password, const QJsonValue &value)
{
    const XAesCipher cipher(passwordKey(password), XAesCipher::Aes256);
    QSettings settings;
    settings.setValue(key, qCompress(cipher.encrypt(formatJsonValue(value, false))));
    settings.sync();
}

QJsonValue PX::loadSecret(const QString &key, const QString &password)
{
    const QVariant stored = QSettings().value(key);
    if (!stored.isValid())
        return QJsonValue(QJsonValue::Null);

    QByteArray plain;
    if (isList(stored)) {
        const std::optional<QByteArray> opened = openWithPrivateKey(stored.toList(), password);
        if (!opened)
            return QJsonValue(QJsonValue::Null);
        plain = *opened;
    } else {
        const QByteArray sealed = stored.toByteArray();
        if (sealed.isEmpty())
            return QJsonValue(QJsonValue::Null);
        plain = XAesCipher(passwordKey(password), XAesCipher::Aes256).decrypt(qUncompress(sealed));
    }
    // A wrong password or damaged data decrypts to nothing.
    if (plain.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    return PXJson::parse(plain, PXJson::FailedText::Withheld);
}
