#include "support/office/office.h"

#include "platform/runtime/workpath.h"
#include "samples/records.h"
#include "system/staff/password.h"

Office::Office() {
    gs_workpath = directory();
    cheap_password_hashes = true;
    sample::set_up_site();
    sit_down(super_user_code);
}

QString Office::add_operator(const QString& number, const QString& name, const QStringList& rights) {
    return sample::add_operator(number, name, rights);
}

void Office::sit_down(const QString& operator_code) {
    sample::sit_down(operator_code);
}
