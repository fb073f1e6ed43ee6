#pragma once

#include <openssl/err.h>

// A failed OpenSSL call leaves entries in the calling thread's error queue. Clearing them
// keeps later, unrelated OpenSSL users on that thread (TLS) from seeing stale errors, and
// the queue from holding on to their texts.
inline void dropOpenSslErrors()
{
    ERR_clear_error();
}

template<typename T>
T dropOpenSslErrors(T result)
{
    dropOpenSslErrors();
    return result;
}
