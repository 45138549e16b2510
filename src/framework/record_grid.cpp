#include "framework/record_grid.h"

#include "functions/transact.h"

EditManner RecordGrid::manner() {
    EditManner manner;
    manner.saved = {};
    manner.save_failed = "数据保存失败!";
    manner.delete_failed = "数据删除失败!";
    manner.delete_title = {};
    manner.refused = {};
    manner.beeps.nothing_to_save = 0;
    manner.saving.check = Saving::sheet_checks;
    manner.delete_question = "你确定要删除该信息么!";
    manner.beeps.saved = manner.beeps.removed = 1;
    return manner;
}

RecordGrid::RecordGrid(WindowTraits traits, Rules rules, EditManner manner, Policy policy)
    : wroot_edit(std::move(traits)), rules(std::move(rules)), records(grid("dw_1", this->rules.definition)),
      records_cycle_(*records, std::move(manner), std::move(policy)) {
    edits({records});
    run(records_cycle_);
    records_cycle_.before_writing = [this] {
        number_new_rows(*records, this->rules.key, prefix(), this->rules.digits);
    };
    records->on_row_changed([this] {
        if (const DataRow row = records->current())
            records->select_rows({row});
    });
}
