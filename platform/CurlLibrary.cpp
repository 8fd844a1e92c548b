// libcurl is loaded when the first connection needs it, not when a program
// starts: with the libraries it pulls in (TLS, LDAP, Kerberos, SSH, ...) it
// made up a third of the start-up time of every program of the register
// control, most of which never open a connection. The entry points that the
// layer calls are defined here, hidden inside this library, and forward to
// the library loaded on first use. A call of an entry point missing here
// fails the link of the library (it links with --no-undefined): add it to the
// list below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QtGlobal>

#include <cstdarg>
#include <dlfcn.h>

namespace {

// The library's ABI name, the same since libcurl 7.16.
constexpr char kLibrary[] = "libcurl.so.4";

void* library()
{
    static void* const handle = [] {
        void* loaded = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (loaded == nullptr) {
            // As when the library is missing at start: nothing can go on.
            qFatal("Cannot load %s: %s", kLibrary, ::dlerror());
        }
        return loaded;
    }();
    return handle;
}

template <typename Function> Function entryPoint(const char* name)
{
    void* const address = ::dlsym(library(), name);
    if (address == nullptr) {
        qFatal("%s has no %s", kLibrary, name);
    }
    return reinterpret_cast<Function>(address);
}

} // namespace

#define QUARN_CURL_HIDDEN extern "C" __attribute__((visibility("hidden")))

// A function of fixed parameters, forwarded as it is.
#define QUARN_CURL_FORWARD(Result, name, parameters, arguments)                                    \
    QUARN_CURL_HIDDEN Result name parameters                                                       \
    {                                                                                              \
        static const auto forward = entryPoint<Result(*) parameters>(#name);                       \
        return forward arguments;                                                                  \
    }

QUARN_CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags))
QUARN_CURL_FORWARD(CURL*, curl_easy_init, (void), ())
QUARN_CURL_FORWARD(void, curl_easy_cleanup, (CURL * handle), (handle))
QUARN_CURL_FORWARD(CURLcode, curl_easy_pause, (CURL * handle, int bitmask), (handle, bitmask))
QUARN_CURL_FORWARD(CURLM*, curl_multi_init, (void), ())
QUARN_CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi))
QUARN_CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* handle), (multi, handle))
QUARN_CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* handle),
                   (multi, handle))
QUARN_CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running))
QUARN_CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left))
QUARN_CURL_FORWARD(CURLMcode, curl_multi_poll,
                   (CURLM * multi, struct curl_waitfd* extra, unsigned int count, int timeout,
                    int* events),
                   (multi, extra, count, timeout, events))
QUARN_CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist * list, const char* text),
                   (list, text))
QUARN_CURL_FORWARD(void, curl_slist_free_all, (curl_slist * list), (list))

// The option's number tells the type of its one argument.
QUARN_CURL_HIDDEN CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    static const auto forward =
        entryPoint<CURLcode (*)(CURL*, CURLoption, ...)>("curl_easy_setopt");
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
    static const auto forward = entryPoint<CURLcode (*)(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = forward(handle, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}
