/* The SMS gateway client: one connection to the gateway per process.
 *
 * Texts are NUL-terminated GBK, and their limits count bytes without the NUL. Call the functions from one thread at a
 * time; only Sms_Get may be called from any thread at any time. */
#ifndef SMSCLIENT_H
#define SMSCLIENT_H

#include <stdint.h>

#if !defined(_WIN32)
#define SMS_API __attribute__((visibility("default"))) int32_t
#elif defined(smsclient_EXPORTS)
#define SMS_API __declspec(dllexport) int32_t __stdcall
#else
#define SMS_API __declspec(dllimport) int32_t __stdcall
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Results below zero. */
enum {
    SMS_NOT_CONNECTED = -1,
    SMS_NO_MESSAGE = -1, /* Sms_Get */
    SMS_TIMED_OUT = -2,
    SMS_REFUSED = -3,
    SMS_REFUSED_CODE_6 = -4, /* Sms_Connect */
    SMS_BANNED_WORD = -4,    /* Sms_Send, Sms_SendEx */
    SMS_BAD_ARGUMENT = -5    /* too long, out of range, or a null pointer; nothing was done */
};

enum { PROXY_NONE, PROXY_SOCKS4, PROXY_SOCKS4A, PROXY_SOCKS5, PROXY_HTTP };

/* The sizes of the buffers that Sms_Get fills, and the most items that Sms_SendEx takes. */
enum { SMS_NUMBER_SIZE = 32, SMS_TEXT_SIZE = 180, SMS_TIME_SIZE = 20, SMS_MAX_BATCH = 50000 };

/* Tells that messages wait for Sms_Get. */
enum { WM_SMS_INCOMING = 0x52C };

#ifdef _WIN32
/* The handle of the window to which WM_SMS_INCOMING is posted. */
typedef void* SmsNotify;
#else
/* Called with WM_SMS_INCOMING on the library's own thread. It should return soon, and may call only Sms_Get. */
typedef void (*SmsNotify)(uint32_t message);
#endif

/* One message of a batch. */
typedef struct SendExItem {
    int32_t message_id; /* written by the library */
    int32_t unused;
    char mobile[24]; /* up to 15 bytes */
    char text[168];
} SendExItem;

/* Sets the proxy for every later connect and reconnect. Texts take up to 63 bytes; user and password may be null. */
SMS_API Sms_Proxy(int32_t type, const char* host, uint32_t port, const char* user, const char* password);

/* Connects to port 2036 of `server` (up to 63 bytes) and logs in (name and password up to 31); null texts count as
 * empty. Every later wait for an answer is limited to `timeout_seconds` too. `notify` may be null. */
SMS_API Sms_Connect(const char* server, uint32_t corp_id, const char* login_name, const char* password,
                    uint32_t timeout_seconds, SmsNotify notify);

/* Ends the connection. Once it has returned, nothing more is notified. */
SMS_API Sms_DisConnect(void);

/* Sends a text of up to 511 bytes to a number of up to 15, in as many short messages as it needs. Returns how many of
 * them the gateway accepted, and stores the id of the first. */
SMS_API Sms_Send(const char* mobile, const char* text, int32_t* message_id);

/* Sends each item as one message. With `wait`, returns how many were accepted and fills in the ids; without, returns
 * `count` as soon as the request is written. */
SMS_API Sms_SendEx(SendExItem* items, int32_t count, int32_t wait);

/* Takes the oldest received message, and returns how many are left. The time reads "2005.03.07 09:05:02". */
SMS_API Sms_Get(char* number, char* text, char* time);

/* The gateway's status value for a message, or 0 when it has none. */
SMS_API Sms_Status(int32_t message_id);

/* How many messages the account may still send. */
SMS_API Sms_KYSms(void);

#ifdef __cplusplus
}
#endif

#endif
