#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// A variable of the environment set for a scope: what it was before, set or not, comes back however the scope ends.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QByteArray& value)
        : name_(name), was_set_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentSetting() { was_set_ ? qputenv(name_, was_) : qunsetenv(name_); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* name_;
    bool was_set_;
    QByteArray was_;
};

// The time zone of this process's clock for a scope: the earlier one comes back, and is read again, however the scope
// ends.
class TimeZoneSetting {
public:
    explicit TimeZoneSetting(const QByteArray& zone) : zone_("TZ", zone) { tzset(); }

private:
    struct Reread {
        ~Reread() { tzset(); }
    } reread_; // after the zone is put back
    EnvironmentSetting zone_;
};
