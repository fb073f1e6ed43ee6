#pragma once

// Layout shared by XSealWriter and XSealReader (not exported): version, key-block
// length, key block, check block, payload. Numbers are big-endian.

#include <QByteArray>
#include <QRandomGenerator64>

#include <array>

namespace XSealFormat {

constexpr quint16 Version = 1;
constexpr int HeaderSize = 4;
// One AES block less its least padding: the check text encrypts to exactly one block.
constexpr int CheckTextSize = 15;
constexpr int CheckBlockSize = 16;
// Payload bytes are encrypted and decrypted in pieces of whole AES blocks: large
// enough to keep the cipher's per-call cost small, small enough to bound memory.
constexpr int PieceSize = 4096;

struct Marker
{
    int offset;
    char letter;
};
// Fixed letters at fixed places: a wrong key decrypts the check block to anything else.
constexpr std::array<Marker, 5> Markers{{{1, 'M'}, {3, 'o'}, {5, 'v'}, {7, 'r'}, {11, 'l'}}};

inline QByteArray makeCheckText()
{
    QByteArray text(CheckTextSize, Qt::Uninitialized);
    for (char &byte : text)
        byte = char(QRandomGenerator64::global()->QRandomGenerator::generate() >> 24);
    for (const Marker &marker : Markers)
        text[marker.offset] = marker.letter;
    return text;
}

inline bool isCheckText(const QByteArray &text)
{
    if (text.size() != CheckTextSize)
        return false;
    for (const Marker &marker : Markers) {
        if (text.at(marker.offset) != marker.letter)
            return false;
    }
    return true;
}

} // namespace XSealFormat
