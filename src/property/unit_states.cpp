#include "property/unit_states.h"

#include "functions/recent.h"
#include "platform/datawindow/functions.h"
#include "platform/db/database.h"

namespace {

struct Look {
    QString name, mark;
    int colour = 0;

    bool operator==(const Look&) const = default;
};

Recent<QHash<QString, Look>> looks([] {
    QHash<QString, Look> by_state;
    for (const Record& row : sqlca.rows("select fds_fczt, fds_ztsm, fds_ztxs, fdn_color from tb_zl_ztysb"_sql))
        by_state[row["fds_fczt"].text()] = {row["fds_ztsm"].text(), row["fds_ztxs"].text(), row["fdn_color"].integer()};
    return by_state;
});

Look look_of(const QString& state) {
    try {
        return looks.get().value(state);
    } catch (const DatabaseError&) {
        return {}; // this is asked while painting, where nothing can be reported
    }
}

const bool registered =
    register_function("f_getfczt", [](const Values& a) { return Value(f_getfczt(a.at(0).text())); }) &&
    register_function("f_getfcztcolor", [](const Values& a) { return Value(f_getfcztcolor(a.at(0).text())); });

} // namespace

QString f_getfczt(const QString& state) {
    const QString mark = look_of(state).mark;
    return mark.isEmpty() ? "■" : mark;
}

int f_getfcztcolor(const QString& state) {
    return look_of(state).colour;
}

QColor state_colour(const QString& state) {
    const int colour = f_getfcztcolor(state);
    return {colour & 0xff, colour >> 8 & 0xff, colour >> 16 & 0xff};
}

QString state_name(const QString& state) {
    return look_of(state).name;
}

void refresh_unit_states() {
    looks.forget();
}
