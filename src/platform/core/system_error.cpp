#include "platform/core/system_error.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString system_reason(int code) {
    if (code == 0)
        return {};
#ifdef Q_OS_WIN
    switch (code) {
    case ERROR_FILE_NOT_FOUND: return "文件不存在。";
    case ERROR_PATH_NOT_FOUND: return "文件夹不存在。";
    case ERROR_ACCESS_DENIED: return "没有访问的权限。";
    case ERROR_WRITE_PROTECT: return "磁盘有写保护。";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "文件正被其他程序使用。";
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return "磁盘空间不足。";
    case ERROR_FILENAME_EXCED_RANGE: return "文件名或路径过长。";
    case ERROR_INVALID_NAME: return "文件名不合法。";
    default: break;
    }
#else
    switch (code) {
    case ENOENT: return "文件或文件夹不存在。";
    case ENOTDIR: return "路径中有一部分不是文件夹。";
    case EISDIR: return "这是一个文件夹，不是文件。";
    case EACCES:
    case EPERM: return "没有访问的权限。";
    case EROFS: return "磁盘或文件系统只读。";
    case ENOSPC: return "磁盘空间不足。";
    case EDQUOT: return "超出了磁盘配额。";
    case ENAMETOOLONG: return "文件名或路径过长。";
    case EIO: return "读写磁盘出错，磁盘或文件系统可能有故障。";
    case EBUSY:
    case ETXTBSY: return "文件正被其他程序使用。";
    case EMFILE:
    case ENFILE: return "打开的文件太多。";
    case ELOOP: return "路径中的链接太多。";
    case EEXIST: return "文件已经存在。";
    case EFBIG: return "文件太大。";
    default: break;
    }
#endif
    return QString("系统错误代码 %1。").arg(code);
}
