#include "property/units/w_zl_fcwh_lr.h"

#include "framework/sheet.h"
#include "functions/transact.h"
#include "property/units/numbering.h"
#include "property/units/recalculation.h"
#include "system/dictionary/dictionary.h"

#include <QLabel>

// Enters one new unit of a project, a building and a property type. Returns its code, or "".
class w_zl_fcwh_lr final : public wroot_sheet {
public:
    using Parameter = NewUnitRequest;

    explicit w_zl_fcwh_lr(const NewUnitRequest& place)
        : wroot_sheet(
              {.title = "房产录入", .module = "0102", .picture = "03_01_9.gif", .modal = true, .size = {760, 0}}) {
        const Value project = sqlca.value("select fds_xmmc from tb_zl_xmb where fds_xmbm = ?"_sql(place.project));
        const Value building = sqlca.value("select fds_dlmc from tb_zl_dlb where fds_dlbm = ?"_sql(place.building));
        lay_out(Column{named("st_mc", new QLabel("所属项目：" + project.text() + "     所属大楼：" + building.text())),
                       form,
                       Row{stretch, button("cb_1", "确定(&O)", [this] { saving_record([this] { ue_action_ok(); }); }),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        set_result("");

        use_dictionary(*form);
        refuse_net_area_of_0(*form);
        for (const QString column : {"fds_dyhm", "fds_fclc", "fds_fchm", "fdn_tnmj", "fdn_gtmj"})
            form->after_change(column, [column](DataRow unit) {
                UnitSettings settings;
                derive_sort_key(unit, column);
                derive_areas(unit, column, settings);
            });
        form->insert_row(new_unit_fields(place.project, place.building, place.property_type));
        form->set_read_only(false);
        form->focus_on();
    }

private:
    void ue_action_ok() override {
        require(form->accept_text(), {});
        require(!form->get("fds_dlbm").is_blank(), "请选择要增加的大楼！");
        transact("保存失败！", [this] {
            wf_save_check();
            form->set("fds_fcbm", wf_getfcbm(form->get("fds_dlbm").text()));
            form->save();
        });
        show_saved(saved_record());
    }
    QString saved_record() const override { return form->get("fds_fcbm").text(); }
    void show_saved(const QString& unit) override { close_with(unit); }

    void wf_save_check() {
        require_filled(*form, "fds_fjh", "请输入房间号！");
        require_free_key(!is_room_number_taken(form->current(), form->get("fds_fjh").text()), "zl_fczlb_room_once",
                         Refusal("房间号输入重复，请检查！"));
        for (const auto& [column, refusal] : required_numbers)
            require_filled(*form, column, refusal);
    }

    DataWindow* form = grid("dw_1", "d_zl_fczlb_detail");
};

REGISTER_WINDOW(w_zl_fcwh_lr);
