#include "property/units/unit_sheet.h"

// The commission ratio of each unit, in per mille: typed, or entered once for every unit listed.
class w_fz_yjblwh final : public UnitSheet {
public:
    w_fz_yjblwh()
        : UnitSheet({.title = "房间比例设置",
                     .module = "0209",
                     .picture = "07_06_3.gif",
                     // A dialog when the console opens it, since a sheet behind the console could not be reached.
                     .modal = QApplication::activeModalWidget() != nullptr,
                     .size = {980, 560}},
                    "d_fz_fjtcbl") {
        add_toolbar({Tool("SAVE").restricted(), "EXPORT", Tool("REPORT").restricted(), "EXIT", "HELP"});
        // The ratio stands beside the room's numbers, not behind the register's columns.
        units->change_definition([](Definition& shown) {
            auto& columns = shown.columns;
            const auto ratio = std::ranges::find(columns, QString("fdn_fjtcbl"), &ColumnDef::name);
            const auto number = std::ranges::find(columns, QString("fds_fchm"), &ColumnDef::name);
            if (ratio != columns.end() && number < ratio)
                std::rotate(number + 1, ratio, ratio + 1);
        });
        lay_out_units();
        allow_batch_entry();
        if (has_right("020904"))
            ue_action_openedit();
    }

private:
    void ue_action_openedit() override {
        UnitSheet::ue_action_openedit();
        units->edit_only({"fdn_fjtcbl"});
    }

    // The register's own columns are shown only.
    void fill_column(DataRow clicked, const QString& column) override {
        if (column == "fdn_fjtcbl")
            UnitSheet::fill_column(clicked, column);
    }

    // Nothing but the ratio can have changed.
    void write_units() override { units->save(); }
};

REGISTER_WINDOW(w_fz_yjblwh);
