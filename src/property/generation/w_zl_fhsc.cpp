#include "controls/inputs/radio_button.h"
#include "controls/selectors/code_list.h"
#include "framework/sheet.h"
#include "platform/core/text.h"
#include "platform/views/grid/hint.h"
#include "property/generation/generation.h"
#include "property/projects/project_tree.h"

namespace {

const QString syntax_help = "说明：1、房号的格式为：大楼号+间隔符+单元号+间隔符+楼层号+间隔符+房号；\n"
                            "房号不能为空，其它则根据实际情况填写。\n"
                            "      2、单元/楼层/房号规则输入时，如果为连续值则可以“起点-终点”格式输入，\n"
                            "如“1-18”；如果不是连续的，则可以逗号分开，如“1-3,6”；\n"
                            "      3、间隔符号是楼层与房号之间分开的符号，如输入0则房号为301，如输入'-'，\n"
                            "则房号为3-1，如果不输入则为31；\n"
                            "      4、选中“每层重新编号”时，生成的房号为101、102、201、202……， 选中\n"
                            "“连续生成房号”时，生成的房号为101、102、203、204……";

} // namespace

// Keeps the numbering rules, and generates from one of them the units of a building of the given project.
class w_zl_fhsc final : public wroot_response {
public:
    using Parameter = QString;

    explicit w_zl_fhsc(const QString& project)
        : wroot_response({.title = "房号生成", .picture = "03_01_3.gif", .size = {980, 620}}) {
        add_toolbar({Tool("NEW").unrestricted(), Tool("DEL").unrestricted(), "SAVE", "EXIT", "HELP"});
        auto* generate = named("cb_1", new uo_c_basebutton("房号生成", "fhsc.ico", [this] { generate_units(); }));
        lay_out(Split{{rules, 1},
                      {Column{Row{"物业类型：", property_type, "大楼：", building, stretch, restarting, running_on},
                              Grow{lines}, Row{syntax_help, stretch, Column{generate, stretch}}},
                       3}});
        const QString hint = "先单击“新增”为规则取名，再在右边填写。";
        hint_when_empty(*rules, hint, hint);
        edits({rules, lines});
        property_type->fill();
        building->fill("fds_xmbm = ?"_sql(project));

        for (DataWindow* view : {rules, lines})
            view->set_header_sort(false);
        rules->set_read_only(false);
        rules->before_row_change([this] { return may_leave(); });
        rules->retrieve();
        rules->on_row_changed([this] { load_rule(); });
        load_rule();
    }

private:
    static constexpr int lines_offered = 12;

    QString typed_name() const { return rules->get("fds_gzmc").text().trimmed(); }
    // Null while the rule is not stored.
    Value stored(const QString& column) const {
        const DataRow line = lines->row(1);
        return line && !line.is_new() ? line.original(column) : null;
    }

    void load_rule() {
        lines->retrieve({rules->get("fds_gzmc").text()});
        (stored("fdb_pxbs") == 0 ? running_on : restarting)->of_setchecked(true);
        lines->set_read_only(!rules->current());
        wf_setrow();
    }

    void wf_setrow() {
        while (lines->row_count() < lines_offered)
            lines->insert_row();
    }

    bool has_changes() const override {
        if (lines->modified() || lines->has_pending_text())
            return true;
        return !stored("fds_gzmc").is_null() &&
               (rules->has_pending_text() || stored("fds_gzmc") != rules->get("fds_gzmc") ||
                stored("fdb_pxbs").flag() != restarting->isChecked());
    }

    void discard_changes() override {
        rules->accept_text();
        if (rules->current())
            rules->set("fds_gzmc", stored("fds_gzmc"));
        load_rule();
    }

    void ue_action_new() override {
        if (may_leave())
            rules->focus_on("fds_gzmc", rules->insert_row());
    }

    void ue_action_save() override {
        accept_edits();
        const QString name = typed_name();
        require(!name.isEmpty(), "请确定房号生成规则类别！");
        transact("保存失败!", [&] {
            for (const DataRow line : lines->rows())
                if (line["fds_fcfh"].is_blank())
                    lines->delete_row(line);
            if (lines->row_count() > 0)
                number_lines(name);
            lines->save();
        });
        rules->set("fds_gzmc", name);
        load_rule();
    }

    void number_lines(const QString& name) {
        int last = sqlca.value("select max(fds_gzxh) from tb_zl_fhgzb where fds_gzmc = ?"_sql(name)).text().toInt();
        for (const DataRow line : lines->rows())
            last = std::max(last, line["fds_gzxh"].text().toInt());

        const Fields of_whole_rule{
            {"fds_gzmc", name}, {"fds_fcdl", lines->row(1)["fds_fcdl"]}, {"fdb_pxbs", restarting->isChecked()}};
        for (const DataRow line : lines->rows()) {
            if (line.is_new())
                line.set({{"fds_gzxh", zero_padded(++last, 3)}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
            line.set(of_whole_rule);
        }
    }

    void ue_action_del() override {
        if (!rules->current() || !confirm("你确定要删除该生成规则吗？", Answer::no))
            return;
        transact("删除失败！",
                 [&] { sqlca.execute("delete from tb_zl_fhgzb where fds_gzmc = ?"_sql(stored("fds_gzmc").text())); });
        rules->discard_row(rules->current());
        load_rule();
    }

    void generate_units() {
        accept_edits();
        if (has_changes())
            ue_action_save();
        require_chosen(!building->is_bm().isEmpty(), building, "请先选择要生成的大楼!");
        require_chosen(!property_type->is_bm().isEmpty(), property_type, "请先选择物业类型!");
        require_chosen(!stored("fds_gzmc").is_blank(), rules, "请先选择房号生成规则!");

        message(usp_scfh({building->is_bm(), property_type->is_bm(), stored("fds_gzmc").text()}));
        tell_register();
    }

    static void require_chosen(bool chosen, QWidget* where, const QString& refusal) {
        if (!chosen)
            where->setFocus();
        require(chosen, refusal);
    }

    void tell_register() const {
        const Window* unit_register = find_window("w_zl_fcwh");
        if (!unit_register)
            return;
        if (auto* units = dynamic_cast<DataWindow*>(unit_register->findChild<QWidget*>("dw_1")))
            units->reset();
        if (auto* tree = dynamic_cast<uo_fczl*>(unit_register->findChild<QWidget*>("tv_1")))
            tree->ue_add_dl(property_type->is_bm(), building->is_bm());
    }

    DataWindow* rules = grid("dw_1", "d_zl_fhgzlb");
    DataWindow* lines = grid("dw_2", "d_zl_fhgzlr");
    uo_xmxz* building = named("ddlb_1", new uo_xmxz("ddw_dlb", uo_xmxz::without_blank));
    uo_xmxz* property_type = named("ddlb_2", new uo_xmxz("ddw_wylx", uo_xmxz::without_blank));
    uo_xpradiobutton* restarting = named("uo_2", new uo_xpradiobutton("每层重新编号", {}, true));
    uo_xpradiobutton* running_on = named("uo_3", new uo_xpradiobutton("连续生成房号"));
};

REGISTER_WINDOW(w_zl_fhsc);
