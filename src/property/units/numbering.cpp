#include "property/units/numbering.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "platform/datawindow/definition.h"
#include "property/generation/item_lists.h"

Fields new_unit_fields(const QString& project, const QString& building, const QString& property_type) {
    Fields start{{"fds_xmbm", project},
                 {"fds_dlbm", building},
                 {"fds_wylx", property_type},
                 {"fds_czybm", gs_czybm},
                 {"fds_ywdbm", gs_ywdbm}};
    // Its areas 0 and its descriptions empty, as the form of one new unit has them, wherever it is entered.
    for (const ColumnDef& column : definition("d_zl_fczlb_detail").columns)
        if (!column.initial.is_null())
            start.emplace_back(column.name, column.initial);
    return start;
}

QString wf_getfcbm(const QString& building) {
    return next_code("tb_zl_fczlb", "fds_fcbm", building, 6);
}

bool is_room_number_taken(DataRow unit, const QString& room_number) {
    return sqlca.exists(R"(
        select 1 from tb_zl_fczlb where fds_xmbm = ? and fds_fjh = ? and fdb_scbs = 0 and fds_fcbm <> ?
    )"_sql(unit["fds_xmbm"], room_number, unit["fds_fcbm"].or_else("")));
}

void derive_sort_key(DataRow unit, const QString& column) {
    for (const auto& [number, key] :
         {std::pair{"fds_dyhm", "fdn_dypx"}, {"fds_fclc", "fdn_lcpx"}, {"fds_fchm", "fdn_fhpx"}})
        if (column == number)
            unit.set(key, sort_key_of(unit[number].text()));
}
