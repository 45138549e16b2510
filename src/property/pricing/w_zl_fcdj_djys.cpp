#include "framework/sheet.h"
#include "platform/runtime/help.h"
#include "property/pricing/calculation.h"
#include "property/pricing/factor_page.h"

#include <QLabel>
#include <QTabWidget>
#include <QTimer>

// The figures of every pricing factor for one building of a pricing group, a factor at a time. It takes what uo_dj
// does.
class w_zl_fcdj_djys final : public wroot_response {
public:
    using Parameter = FactorRequest;

    explicit w_zl_fcdj_djys(const FactorRequest& parameter)
        : wroot_response({.title = "大楼定价因素设置", .picture = "03_01_10.gif", .size = {780, 560}}),
          request(parameter) {
        lay_out(Column{Grow{Row{Grow{tabs, 5}, Grow{factors, 2}}},
                       Row{notice, stretch, button("cb_2", "保存(&S)", [this] { ue_action_save(); }),
                           button("cb_3", "退出(&E)", [this] { close(); })}});
        notice->hide();
        notice_time.setSingleShot(true);
        when(&notice_time, &QTimer::timeout, [this] { notice->hide(); });

        edits({}, "数据已更改,是否保存本次修改?");
        factors->set_header_sort(false);
        factors->before_row_change([this] { return may_leave(); });
        factors->on_row_changed([this] { ue_retrieve(); });
        // The factor is chosen first, at the right, and its figures typed on the page that it fills.
        factors->setFocus();
    }

private:
    void open() override {
        require(!request.building.group.isEmpty() && !request.building.building.isEmpty(), "请先选择分组大楼!");
        factors->retrieve({request.method == pricing_method::differences ? "差价设置" : "系数设置"});
    }

    void ue_help() override { show_help({"w_zl_djfz"}, traits().title); }

    // A page that cannot be filled is not shown, and so is never saved.
    void ue_retrieve() {
        delete std::exchange(page, nullptr);
        if (!factors->current())
            return;
        const bool by_entrance = sqlca.exists(R"(
            select 1 from tb_zl_fczlb
            where fdb_scbs = 0 and fds_dlbm = ? and fds_wylx = ? and fds_dyhm <> '' and fds_fchm is not null
        )"_sql(request.building.building, request.building.property_type));
        const QString name = factors->get("fds_ysmc").text();
        auto filled = std::make_unique<uo_dj>(request);
        filled->uf_create({factors->get("fds_ysbm").text(), factors->get("fds_yszd").text()}, name, by_entrance);
        page = filled.release();
        tabs->addTab(page, name);
    }

    // The page says by its own flag that it was edited; what is not saved goes with it.
    bool has_changes() const override { return page && page->ib_edit; }

    void ue_action_save() override {
        if (!page)
            return;
        page->accept_edits();
        // What was typed writes nothing: the page is as stored.
        if (!page->modified()) {
            page->ib_edit = false;
            return;
        }
        try {
            transact("保存失败!", [this] { page->uf_save(); });
        } catch (const Refusal& reason) {
            warning(reason.text(), reason.detail, "信息提示");
            throw Refusal("保存数据失败!");
        }
        page->uf_resetupdate();
        notice->show();
        notice_time.start(1500);
    }

    const FactorRequest request;
    QTabWidget* tabs = named("tab_1", new QTabWidget);
    DataWindow* factors = grid("dw_1", "d_zl_djys");
    QLabel* notice = named("st_2", new QLabel("保存数据成功……"));
    QTimer notice_time;
    uo_dj* page = nullptr;
};

REGISTER_WINDOW(w_zl_fcdj_djys);
