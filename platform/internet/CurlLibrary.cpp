// libcurl is loaded when the first FTP session opens, not when a program
// starts: with the libraries it pulls in (TLS, LDAP, Kerberos, SSH, ...) it
// made up a third of the start-up time of every program of the register
// control, most of which never open a connection. The entry points that the
// layer calls are defined here, hidden inside this library, and forward to the
// library once loaded. A call of an entry point missing here fails the link of
// the library (it links with --no-undefined): add it to the list below.
#include "platform/internet/CurlLibrary.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QtGlobal>

#include <cstdarg>
#include <dlfcn.h>
#include <mutex>

namespace {

// Every entry point: name, result, parameters.
#define QUARN_CURL_ENTRY_POINTS(X)                                                                 \
    X(curl_global_init, CURLcode, (long))                                                          \
    X(curl_easy_init, CURL*, (void))                                                               \
    X(curl_easy_cleanup, void, (CURL*))                                                            \
    X(curl_easy_pause, CURLcode, (CURL*, int))                                                     \
    X(curl_easy_setopt, CURLcode, (CURL*, CURLoption, ...))                                        \
    X(curl_easy_getinfo, CURLcode, (CURL*, CURLINFO, ...))                                         \
    X(curl_multi_init, CURLM*, (void))                                                             \
    X(curl_multi_cleanup, CURLMcode, (CURLM*))                                                     \
    X(curl_multi_add_handle, CURLMcode, (CURLM*, CURL*))                                           \
    X(curl_multi_remove_handle, CURLMcode, (CURLM*, CURL*))                                        \
    X(curl_multi_perform, CURLMcode, (CURLM*, int*))                                               \
    X(curl_multi_fdset, CURLMcode, (CURLM*, fd_set*, fd_set*, fd_set*, int*))                     \
    X(curl_multi_info_read, CURLMsg*, (CURLM*, int*))                                              \
    X(curl_multi_poll, CURLMcode, (CURLM*, struct curl_waitfd*, unsigned int, int, int*))          \
    X(curl_slist_append, curl_slist*, (curl_slist*, const char*))                                  \
    X(curl_slist_free_all, void, (curl_slist*))

struct EntryPoints {
#define QUARN_CURL_FIELD(name, Result, parameters) Result(*name) parameters = nullptr;
    QUARN_CURL_ENTRY_POINTS(QUARN_CURL_FIELD)
#undef QUARN_CURL_FIELD
};

// Opens `name` and fills `entries`; on failure closes what it opened.
void* open(const char* name, EntryPoints& entries, QString& error)
{
    // Lazy: libcurl brings some thirty libraries, and binding every one of
    // their functions at once is most of the load's time; the entry points
    // below are still looked up, and missing ones refused, here.
    void* const handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = QStringLiteral("The FTP library %1 could not be loaded: %2")
                    .arg(QString::fromLocal8Bit(name),
                         reason ? QString::fromLocal8Bit(reason) : QStringLiteral("not found"));
        return nullptr;
    }
#define QUARN_CURL_RESOLVE(entry, Result, parameters)                                              \
    entries.entry = reinterpret_cast<Result(*) parameters>(::dlsym(handle, #entry));               \
    if (entries.entry == nullptr) {                                                                \
        error = QStringLiteral("The FTP library %1 has no %2: it is too old or not libcurl.")      \
                    .arg(QString::fromLocal8Bit(name), QStringLiteral(#entry));                    \
        ::dlclose(handle);                                                                         \
        entries = {};                                                                              \
        return nullptr;                                                                            \
    }
    QUARN_CURL_ENTRY_POINTS(QUARN_CURL_RESOLVE)
#undef QUARN_CURL_RESOLVE
    error.clear();
    return handle;
}

// Null entries until a load succeeds: the forwarders below then fail softly.
EntryPoints g_entries;

} // namespace

namespace platform::CurlLibrary {

bool load(QString& error)
{
    static std::once_flag once;
    static QString reason;
    static bool loaded = false;
    std::call_once(once, [] {
        EntryPoints entries;
        loaded = open(kName, entries, reason) != nullptr;
        g_entries = entries;
        if (!loaded) {
            // The sessions' own texts say only that they could not open: say why, once.
            qWarning("%s", qUtf8Printable(reason));
        }
    });
    error = reason;
    return loaded;
}

bool probe(const char* name, QString& error)
{
    EntryPoints entries;
    void* const handle = open(name, entries, error);
    if (handle == nullptr) {
        return false;
    }
    ::dlclose(handle);
    return true;
}

} // namespace platform::CurlLibrary

#define QUARN_CURL_HIDDEN extern "C" __attribute__((visibility("hidden")))

// A function of fixed parameters, forwarded as it is; before a load, or after
// a failed one, it does nothing and returns `failed`.
#define QUARN_CURL_FORWARD(Result, name, parameters, arguments, failed)                            \
    QUARN_CURL_HIDDEN Result name parameters                                                       \
    {                                                                                              \
        if (g_entries.name == nullptr) {                                                           \
            return failed;                                                                         \
        }                                                                                          \
        return g_entries.name arguments;                                                           \
    }

QUARN_CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
QUARN_CURL_FORWARD(CURL*, curl_easy_init, (void), (), nullptr)
QUARN_CURL_FORWARD(void, curl_easy_cleanup, (CURL * handle), (handle), void())
QUARN_CURL_FORWARD(CURLcode, curl_easy_pause, (CURL * handle, int bitmask), (handle, bitmask),
                   CURLE_FAILED_INIT)
QUARN_CURL_FORWARD(CURLM*, curl_multi_init, (void), (), nullptr)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* handle),
                   (multi, handle), CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* handle),
                   (multi, handle), CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),
                   CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_fdset,
                   (CURLM * multi, fd_set* read, fd_set* write, fd_set* except, int* maxFd),
                   (multi, read, write, except, maxFd), CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left),
                   nullptr)
QUARN_CURL_FORWARD(CURLMcode, curl_multi_poll,
                   (CURLM * multi, struct curl_waitfd* extra, unsigned int count, int timeout,
                    int* events),
                   (multi, extra, count, timeout, events), CURLM_BAD_HANDLE)
QUARN_CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist * list, const char* text),
                   (list, text), nullptr)
QUARN_CURL_FORWARD(void, curl_slist_free_all, (curl_slist * list), (list), void())

// The option's number tells the type of its one argument.
QUARN_CURL_HIDDEN CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    if (g_entries.curl_easy_setopt == nullptr) {
        return CURLE_FAILED_INIT;
    }
    const auto forward = g_entries.curl_easy_setopt;
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = forward(handle, option, va_arg(arguments, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = forward(handle, option, va_arg(arguments, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = forward(handle, option, va_arg(arguments, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = forward(handle, option, va_arg(arguments, curl_off_t));
    } else {
        result = forward(handle, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

// Every piece of information is read through a pointer.
QUARN_CURL_HIDDEN CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    if (g_entries.curl_easy_getinfo == nullptr) {
        return CURLE_FAILED_INIT;
    }
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = g_entries.curl_easy_getinfo(handle, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}
