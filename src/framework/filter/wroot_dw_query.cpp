#include "controls/filter/condition_grid.h"
#include "framework/sheet.h"
#include "platform/core/mask.h"
#include "platform/datawindow/result.h"

// The filter dialog: narrows the opener's grid, either among the rows that it holds or by retrieving it again.
class wroot_dw_query final : public wroot_response {
public:
    using Parameter = str_result_column;

    explicit wroot_dw_query(const str_result_column& opener)
        : wroot_response({.title = "数据筛选", .picture = "05_03_5.gif", .size = {720, 390}}), opener_(opener) {
        auto* clear = button("cb_2", "清除(&C)", [this] { conditions->clear_condition(conditions->current()); });
        clear->set_picture("del01.ico");
        lay_out(Row{Grow{conditions}, Column{button("cb_3", "确定(&O)", [this] { apply(); }), clear,
                                             button("cb_1", "返回(&B)", [this] { close(); }), stretch}});
        conditions->before_change("operator", [this](Edit& edit) { check_operator(edit.row, edit.value); });
        conditions->before_change("value", [this](Edit& edit) { write_date_in_full(edit); });
    }

private:
    void open() override {
        require(opener_.adw_result, "没有可以筛选的数据！");
        wf_setcolumn(opener_.adw_column ? *opener_.adw_column : *opener_.adw_result);
    }

    void ue_postopen() override { conditions->focus_on("column1"); }

    // The database knows nothing of computed fields, and rows that come from no SELECT can only be filtered.
    void wf_setcolumn(DataStore& source) {
        const DataStore& result = *opener_.adw_result;
        const QStringList selected =
            opener_.ai_bz == str_result_column::filter_rows ? QStringList() : result_column_names(result);
        retrieves_ = !selected.isEmpty();
        std::vector<FilterField> fields = filter_fields(source);
        std::erase_if(fields, [&](const FilterField& field) {
            return retrieves_ ? !selected.contains(field.name, Qt::CaseInsensitive) : !result.has_column(field.name);
        });
        conditions->set_fields(std::move(fields));
    }

    void check_operator(DataRow row, const Value& code) const {
        const FilterField* field = conditions->field_of(row);
        if (!field || field->coded || !searches_text(comparison_for(code.text())))
            return;
        require(field->type != Type::datetime, "日期型数据不能使用'包含'、'不包含'...!");
        require(field->type != Type::number, "数字型数据不能使用'包含'、'不包含'...!");
    }

    void write_date_in_full(Edit& edit) const {
        const FilterField* field = conditions->field_of(edit.row);
        if (!field || field->type != Type::datetime)
            return;
        if (const auto moment = parse_typed(edit.value.text(), Type::datetime).value_or(null).datetime())
            edit.value = moment->text().remove(" 00:00:00");
    }

    // Only a bracket that is open can be closed; any other belongs to the value.
    RowCondition condition_in(DataRow row, const FilterField& field, int open_brackets) {
        QString typed = row["value"].text().trimmed();
        const int opens = static_cast<int>(row["precol"].text().count(u'('));
        const int closes = open_brackets + opens > 0 ? take_closing_brackets(typed) : 0;
        if (auto condition = make_condition(field, comparison_for(row["operator"].text()), typed)) {
            condition->opens = opens;
            condition->closes = closes;
            condition->or_next = row["logical"] == "or";
            return *condition;
        }
        conditions->focus_on("value", row);
        check_operator(row, row["operator"]);
        require(!field.coded, "请从列表中选择" + field.caption + "的值！");
        throw Refusal(field.caption +
                      (field.type == Type::number ? "的值应为数字型，请改正！" : "的值应为日期型，请改正！"));
    }

    RowConditions entered() {
        require(conditions->accept_text(), {});
        RowConditions all;
        DataRow previous;
        for (const DataRow row : conditions->rows()) {
            const FilterField* field = conditions->field_of(row);
            if (!field || row["operator"].is_blank())
                continue;
            all.push_back(condition_in(row, *field, unclosed_brackets(all)));
            if (previous && previous["logical"].is_blank())
                previous.set("logical", "and");
            previous = row;
        }
        // Brackets that do not pair up have no effect.
        if (unclosed_brackets(all) != 0)
            for (RowCondition& condition : all)
                condition.opens = condition.closes = 0;
        return all;
    }

    void apply() {
        DataWindow& result = *opener_.adw_result;
        if (retrieves_)
            retrieve_by(result, entered(), opener_.as_where);
        else
            filter_by(result, entered(), opener_.as_filter);
        setWindowTitle(QString("定位查询------共查到%1条记录").arg(result.row_count()));
        if (result.row_count() > 0)
            close();
    }

    const str_result_column opener_;
    bool retrieves_ = false;
    ConditionGrid* conditions = named("dw_where", new ConditionGrid("d_twzx_where", 12, this));
};

REGISTER_WINDOW(wroot_dw_query);
