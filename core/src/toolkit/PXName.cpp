#include "PX.h"

#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

constexpr QLatin1String FirstAlphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr QLatin1String NextAlphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr double BitsPerFirstCharacter = 5.700439718141093; // log2(52)
constexpr double BitsPerNextCharacter = 5.954196310386876;  // log2(62)

// Mixed into the counter so that short names differ between runs of the program.
quint32 processSeed()
{
    static const quint32 seed = QRandomGenerator::global()->generate();
    return seed;
}

std::atomic<quint32> nameCounter{1};

uchar byteOf(quint32 value, int shift)
{
    return uchar(value >> shift);
}

} // namespace

QString PX::makeUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString PX::makeUniqueName(bool universal)
{
    if (universal)
        return makeName(QUuid::createUuid().toRfc4122());

    const quint32 sequence = nameCounter.fetch_add(1) ^ processSeed();
    const quint32 random = QRandomGenerator::global()->generate();
    const char bytes[] = {char(byteOf(random, 0)),     char(byteOf(sequence, 16)), char(byteOf(sequence, 0)),
                          char(byteOf(random, 16)),    char(byteOf(sequence, 24)), char(byteOf(sequence, 8)),
                          char(byteOf(random, 8))};
    return makeName(QByteArray(bytes, sizeof bytes));
}

QString PX::makeName(const QByteArray &bytes)
{
    // Not an exact change of base: each pass folds the next byte's remainder into
    // the current one. Stored names depend on it, so it stays as it is.
    const qsizetype n = bytes.size();
    std::vector<quint32> v(size_t(n), 0);
    std::transform(bytes.cbegin(), bytes.cend(), v.begin(), [](char b) { return quint32(uchar(b)); });

    QString name;
    QLatin1String alphabet = FirstAlphabet;
    for (double budget = 8.0 * double(n) - BitsPerFirstCharacter; budget > 0; budget -= BitsPerNextCharacter) {
        const quint32 base = quint32(alphabet.size());
        name += alphabet.at(v[0] % base);
        for (qsizetype i = 0; i + 1 < n; ++i)
            v[i] = (v[i] + (v[i + 1] % base) * 256) / base;
        v[n - 1] /= base;
        alphabet = NextAlphabet;
    }
    return name;
}
