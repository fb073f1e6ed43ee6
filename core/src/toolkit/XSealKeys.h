#pragma once

#include "XRsaCipher.h"

// The process-wide RSA keys of sealed containers in RSA mode. The library ships no
// private key: a program that writes RSA-mode containers hands its key in here.
// The opening (public) key defaults to the resource ":/xsr" when the build
// provides one; setting a key replaces it.
class MOVREL_EXPORT XSealKeys
{
public:
    XSealKeys() = delete;

    // The private cipher that wraps the key block of new RSA-mode containers; null
    // when none was set. A public cipher is refused (it could not make a key block
    // that the public key opens).
    static XRsaCipherPtr sealingKey();
    static bool setSealingKey(const XRsaCipherPtr &key);

    // The public cipher that opens RSA-mode key blocks; null when none is available.
    static XRsaCipherPtr openingKey();
    static void setOpeningKey(const XRsaCipherPtr &key);
};
