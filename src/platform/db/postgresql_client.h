#pragma once

#include "platform/core/library.h"
#include "platform/db/database.h"

#include <libpq-fe.h>
#include <memory>

namespace db {

// The client library, and the libraries for TLS and Kerberos that it brings, are loaded with the first connection to
// a server, so that a standalone office never maps them.
class Libpq : LibraryOnDemand<DatabaseError> {
public:
    Libpq()
        : LibraryOnDemand({.name = "pq", .windows_name = "libpq", .version = 5, .role = "数据库服务器的客户端库"},
                          [](const QString& text, const QString& detail) {
                              return DatabaseError(DatabaseError::Cause::connection, text, {}, detail);
                          }) {}

    LIBRARY_FUNCTION(PQbackendPID);
    LIBRARY_FUNCTION(PQclear);
    LIBRARY_FUNCTION(PQcmdStatus);
    LIBRARY_FUNCTION(PQcmdTuples);
    LIBRARY_FUNCTION(PQconnectPoll);
    LIBRARY_FUNCTION(PQconnectStartParams);
    LIBRARY_FUNCTION(PQconnectionNeedsPassword);
    LIBRARY_FUNCTION(PQconnectionUsedPassword);
    LIBRARY_FUNCTION(PQconsumeInput);
    LIBRARY_FUNCTION(PQdb);
    LIBRARY_FUNCTION(PQerrorMessage);
    LIBRARY_FUNCTION(PQfinish);
    LIBRARY_FUNCTION(PQflush);
    LIBRARY_FUNCTION(PQfname);
    LIBRARY_FUNCTION(PQftype);
    LIBRARY_FUNCTION(PQgetResult);
    LIBRARY_FUNCTION(PQgetisnull);
    LIBRARY_FUNCTION(PQgetlength);
    LIBRARY_FUNCTION(PQgetvalue);
    LIBRARY_FUNCTION(PQisBusy);
    LIBRARY_FUNCTION(PQnfields);
    LIBRARY_FUNCTION(PQntuples);
    LIBRARY_FUNCTION(PQparameterStatus);
    LIBRARY_FUNCTION(PQputCopyData);
    LIBRARY_FUNCTION(PQputCopyEnd);
    LIBRARY_FUNCTION(PQresultErrorField);
    LIBRARY_FUNCTION(PQresultStatus);
    LIBRARY_FUNCTION(PQsendDescribePrepared);
    LIBRARY_FUNCTION(PQsendPrepare);
    LIBRARY_FUNCTION(PQsendQuery);
    LIBRARY_FUNCTION(PQsendQueryPrepared);
    LIBRARY_FUNCTION(PQsetNoticeProcessor);
    LIBRARY_FUNCTION(PQsetnonblocking);
    LIBRARY_FUNCTION(PQsocket);
    LIBRARY_FUNCTION(PQsslInUse);
    LIBRARY_FUNCTION(PQsslStruct);
    LIBRARY_FUNCTION(PQstatus);
    LIBRARY_FUNCTION(PQtransactionStatus);
    LIBRARY_FUNCTION(PQuser);
    // The TLS library's, found among libpq's own where the system links it so: the bytes that it has decrypted and
    // libpq has not yet taken, which no wait on the socket would see. Null where it is not found.
    int (*const SSL_pending)(const void* ssl) = resolved_if_there<int (*)(const void*)>("SSL_pending");
};

// Loads the library at its first call, and throws where it cannot.
const Libpq& libpq();

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

} // namespace db
