#include "framework/shared.h"

#include <QTabWidget>

namespace {

EditManner shared_manner() {
    EditManner manner = EditManner::of_grid();
    manner.beeps.deleting = 1;
    manner.closing.can_cancel = true;
    return manner;
}

} // namespace

uo_dw_share_master::uo_dw_share_master(const QString& definition, QWidget* parent)
    : uo_dw(definition, parent),
      cycle_(*this, shared_manner(), EditTogether::Adding::keeps_unsaved, EditCycle::Shown::listed) {}

uo_dw_share_detail::uo_dw_share_detail(const QString& definition, uo_dw_share_master& list, QWidget* parent)
    : uo_dw(definition, parent) {
    list.cycle().show_in(*this, EditCycle::Shown::typed_in);
}

wroot_share::wroot_share(WindowTraits traits, const QString& list, const QString& form)
    : wroot_edit(titled(std::move(traits), "共享式应用")),
      dw_master(named("dw_master", new uo_dw_share_master(list, this))),
      dw_detail(named("dw_detail", new uo_dw_share_detail(form, *dw_master, this))) {
    dw_master->cycle().on_added = [this](DataRow row) { ue_action_newdefault(row); };
    run(dw_master->cycle());
}

void wroot_share::lay_out_grids(Qt::Orientation orientation) {
    if (orientation == Qt::Vertical)
        lay_out(SplitDown{{dw_master, 1}, {dw_detail, 1}});
    else
        lay_out(Split{{dw_master, 1}, {dw_detail, 1}});
}

wroot_share_tab::wroot_share_tab(WindowTraits traits, const QString& list, const QString& form)
    : wroot_edit(titled(std::move(traits), "共享式应用(TAB)")), tab_1(named("tab_1", new QTabWidget(this))),
      dw_master(grid("dw_master", list)), dw_detail(grid("dw_detail", form)),
      records_(
          *dw_master,
          [] {
              EditManner manner = shared_manner();
              manner.beeps.deleting = manner.beeps.no_records = 3;
              manner.closing.can_cancel = false;
              return manner;
          }(),
          EditTogether::Adding::keeps_unsaved, EditCycle::Shown::listed) {
    tab_1->addTab(dw_master, "列表信息");
    tab_1->addTab(dw_detail, "详细信息");
    records_.show_in(*dw_detail, EditCycle::Shown::typed_in);
    run(records_);
}

void wroot_share_tab::ue_action_new() {
    cycle().add();
    if (cycle().is_editing())
        tab_1->setCurrentWidget(dw_detail);
}

void wroot_share_tab::ue_action_newcopy() {
    cycle().copy();
    if (cycle().is_editing())
        tab_1->setCurrentWidget(dw_detail);
}

void wroot_share_tab::ue_action_print() {
    if (confirm("开始打印吗?", Answer::yes, "打印数据"))
        cycle().print();
}
