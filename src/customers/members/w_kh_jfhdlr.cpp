#include "framework/record_grid.h"
#include "platform/views/grid/hint.h"

#include <QLabel>

// The points that one member has spent on the offers. They are neither checked against his points nor taken off them.
class w_kh_jfhdlr final : public RecordGrid {
public:
    using Parameter = QString;

    explicit w_kh_jfhdlr(const QString& member)
        : RecordGrid({.title = "积分换购录入", .picture = "04_05_3.gif", .modal = true, .size = {700, 520}},
                     {.definition = "d_kh_jfhgb_detail", .key = "fds_hgbm", .digits = 5}, manner(),
                     {.stored = Policy::deleted_by_key, .first_column = "fds_hdbm"}),
          is_hybm(member) {
        add_toolbar({"NEW", "DEL", "SAVE", "EXIT", "HELP"});
        lay_out(Column{st_khmc, records});
        const QString hint = "单击“新增”登记一次换购。";
        hint_when_empty(*records, hint, hint);
        st_khmc->setText("客户名称：" + member_name(is_hybm));
        set_editing(true);
        list();
        cycle().new_record = [this] {
            return Fields{
                {"fdd_hgrq", f_getsysdate()}, {"fds_hybm", is_hybm}, {"fds_ywdbm", gs_ywdbm}, {"fds_czybm", gs_czybm}};
        };
        cycle().after_saving = [this] { tell_member_window(true); };
        cycle().after_deleting = [this] { tell_member_window(false); };
        offer_running_offers();
        // Without the right the points are always the offer's.
        typed_with_right(*records, "fdn_sxjf", points_right);
        records->after_change("fds_hdbm", [](DataRow row) {
            const Value points = sqlca.value(
                "select fdn_sxjf from tb_kh_hghdb where fds_hdbm = ? order by fds_hdbm limit 1"_sql(row["fds_hdbm"]));
            if (!points.is_null())
                row.set("fdn_sxjf", points);
        });
    }

    static QString member_name(const QString& member) {
        return sqlca
            .value("select c.fds_khmc from tb_kh_rhdjb m join tb_kh_khzlb c on c.fds_khbm = m.fds_khbm "
                   "where m.fds_hybm = ?"_sql(member))
            .text();
    }

private:
    static constexpr const char* points_right = "030214";

    static EditManner manner() {
        EditManner manner = RecordGrid::manner();
        manner.save_title = manner.delete_title = "信息提示";
        manner.saving.check = Saving::checks_required;
        return manner;
    }

    QString prefix() const override { return is_hybm; }
    Sql listed() const override { return "fds_hybm = ?"_sql(is_hybm); }

    // The offers running by the server's clock, to the end of their last day, and those that his rows name.
    void offer_running_offers() {
        const Sql running = "fdb_scbs = 0 and now() > fdd_hdksrq and now() < add_days(fdd_hdjsrq, 1)"_sql;
        const Sql his = "fds_hdbm in (select r.fds_hdbm from tb_kh_jfhgb r where r.fds_hybm = ?)"_sql(is_hybm);
        records->set_list_condition("fds_hdbm", running || his);
    }

    void tell_member_window(bool saved) const {
        if (Window* members = find_window("w_kh_khrhdj"))
            members->trigger(saved ? "ue_redemptions_saved" : "ue_redemptions_deleted");
    }

    const QString is_hybm;
    QLabel* st_khmc = named("st_khmc", new QLabel);
};

REGISTER_WINDOW(w_kh_jfhdlr);
