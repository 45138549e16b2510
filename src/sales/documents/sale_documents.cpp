#include "sales/documents/sale_documents.h"

#include "framework/sheet.h"
#include "platform/core/text.h"
#include "sales/documents/w_xs_htdy.h"
#include "system/templates/form_print.h"

#include <QRegularExpression>

namespace {

// The project's code and a serial; the numbers of cancelled sales do not count.
QString wf_getddbh(const Sql& number_column, const Value& project) {
    const Value code = sqlca.value("select fds_xmdm from tb_zl_xmb where fds_xmbm = ?"_sql(project));
    const Value highest =
        sqlca.value("select max(digits_value(right({}, 5))) from tb_xs_xsdjb where fds_xmbm = ? and fds_xszt <> ?"_sql(
            number_column, project, deal_state::cancelled));
    return code_after(code.text() + zero_padded(highest.integer(), 5), 5);
}

void provide_contract_row(const Record& sale) {
    if (sqlca.exists("select 1 from tb_xs_htb where fds_xsdjh = ?"_sql(sale["fds_xsdjh"])))
        return;
    sqlca.insert("tb_xs_htb", {{"fds_xsdjh", sale["fds_xsdjh"]},
                               {"fds_khbm", sale["fds_khbm"]},
                               {"fds_fcbm", sale["fds_fcbm"]},
                               {"fds_ht36", sale["fds_khmc"]},
                               {"fds_czybm", gs_czybm},
                               {"fds_ywdbm", gs_ywdbm}});
}

void provide_contract_template(const Record& sale) {
    if (sqlca.exists("select 1 from tb_xs_htmb where fds_xmbm = ? and fds_wylx = ? and fdb_scbs = 0"_sql(
            sale["fds_xmbm"], sale["fds_wylx"])))
        return;
    sqlca.insert("tb_xs_htmb", {{"fds_mbbm", next_code("tb_xs_htmb", "fds_mbbm", gs_ywdbm, 6)},
                                {"fds_mbmc", sale["fds_xmmc"].text().trimmed() + sale["fds_lxmc"].text().trimmed()},
                                {"fds_xmbm", sale["fds_xmbm"]},
                                {"fds_wylx", sale["fds_wylx"]},
                                {"fds_czybm", gs_czybm},
                                {"fds_ywdbm", gs_ywdbm}});
}

QStringList columns_matching(const DataStore& store, const QString& pattern) {
    QStringList names;
    for (const ColumnDef& column : store.definition().columns)
        names << column.name;
    return names.filter(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

} // namespace

void number_document(const QString& sale, const SaleForm& form) {
    if (form.number_column.isEmpty())
        return;
    const Sql number = Sql::column(form.number_column);
    const Sql unnumbered =
        "fds_xsdjh = ? and fds_xszt <> ? and coalesce({}, '') = ''"_sql(sale, deal_state::cancelled, number);
    transact(form.failure, [&] {
        if (const auto found = sqlca.row("select fds_xmbm from tb_xs_xsdjb where {}"_sql(unnumbered)))
            sqlca.update("tb_xs_xsdjb",
                         {{form.number_column, wf_getddbh(number, (*found)["fds_xmbm"])},
                          {form.date_column, f_getsysdate()},
                          {"fds_xgczy", gs_czybm},
                          {"fdd_xgsj", get_datetime()}},
                         unnumbered);
    });
}

void print_document(const QString& sale, const SaleForm& form) {
    open_window(form.window, FormRequest{.form = form.form_template, .rows = "tb_xs_xsdjb.fds_xsdjh = ?"_sql(sale)});
}

ContractRequest prepared_contract(const QString& number) {
    const Record sale = sqlca
                            .row(R"(
        select s.fds_xsdjh, s.fds_khbm, s.fds_fcbm, s.fds_xmbm, s.fdb_shbz, c.fds_khmc, u.fds_wylx, p.fds_xmmc, t.fds_lxmc
        from tb_xs_xsdjb s
        left join tb_kh_khzlb c on c.fds_khbm = s.fds_khbm
        left join tb_zl_fczlb u on u.fds_fcbm = s.fds_fcbm
        left join tb_zl_xmb p on p.fds_xmbm = s.fds_xmbm
        left join tb_zl_wylxb t on t.fds_lxbm = u.fds_wylx
        where s.fds_xsdjh = ?
    )"_sql(number))
                            .value();
    require(sale["fdb_shbz"].flag() || site_parameter("fdn_zd1").integer() != 1, "销售记录必须审核后才能打印！");
    transact("数据保存失败!", [&] {
        provide_contract_row(sale);
        provide_contract_template(sale);
    });
    return ContractRequest{
        .sale = number, .project = sale["fds_xmbm"].text(), .property_type = sale["fds_wylx"].text()};
}

void open_contract(const QString& number) {
    open_window("w_xs_htdy", prepared_contract(number));
}

QStringList template_blanks(const DataStore& layout) {
    return columns_matching(layout, R"(fd[sb]_zd\d{3})");
}

QStringList contract_blanks(const DataStore& layout) {
    return columns_matching(layout, R"(fd[sb]_ht\d{2})");
}
