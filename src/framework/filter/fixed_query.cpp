#include "framework/filter/fixed_query.h"

#include "framework/filter/paste.h"
#include "functions/configuration.h"
#include "platform/core/mask.h"
#include "platform/datawindow/result.h"
#include "platform/views/print/print.h"

#include <QHoverEvent>
#include <QLabel>

namespace {

constexpr int condition_rows = 10;
const QString input_error = "综合查询输入错误";
const QString or_ignored = ",请改正；\r\n\r\n否则，所有查询条件将被忽略。";

QString saved_key(int row) {
    return "WhereClause" + QString::number(row);
}

void tell_fault(const FilterField* field, Comparison comparison) {
    if (!field)
        message("这个数据类型未在本模块中定义。", "综合查询");
    else if (field->coded)
        message(field->caption + "的值应为列表中的一项" + or_ignored, input_error);
    else if (searches_text(comparison))
        message(field->caption +
                "不是字符型,不能使用<含有>或<不含有>操作符,\r\n\r\n请改正; 否则，所有查询条件将被忽略。");
    else
        message(field->caption + (field->type == Type::number ? "的值应为数字型" : "的值应为日期时间型") + or_ignored,
                input_error);
}

} // namespace

RowConditions checked_conditions(ConditionGrid& grid) {
    return sound_conditions(grid).value_or(RowConditions());
}

std::optional<RowConditions> sound_conditions(ConditionGrid& grid) {
    RowConditions conditions;
    QStringList values;
    for (const DataRow row : grid.rows()) {
        if (row["column1"].is_blank() || row["value"].is_blank()) {
            grid.remove_condition(row);
            continue;
        }
        values << row["value"].text();
        conditions.push_back({.opens = static_cast<int>(row["precol"].text().count(u'(')),
                              .closes = take_closing_brackets(values.last())});
    }
    grid.set_current(1);
    if (const int surplus = unclosed_brackets(conditions)) {
        message(QString(surplus > 0 ? "查询条件中左括号比右括号多了" : "查询条件中左括号比右括号少了") +
                    QString::number(std::abs(surplus)) + "个" + or_ignored,
                input_error);
        return std::nullopt;
    }
    for (int i = 0; i < values.size(); ++i) {
        const DataRow row = grid.row(i + 1);
        if (row["logical"].is_blank())
            row.set("logical", "and");
        const FilterField* field = grid.field_of(row);
        const Comparison comparison = comparison_for(row["operator"].text());
        auto condition = field ? make_condition(*field, comparison, values[i]) : std::nullopt;
        if (!condition) {
            tell_fault(field, comparison);
            return std::nullopt;
        }
        condition->opens = conditions[i].opens;
        condition->closes = conditions[i].closes;
        condition->or_next = row["logical"] == "or";
        conditions[i] = *condition;
    }
    if (nests_too_deep(conditions)) {
        message(conditions_too_deep() + or_ignored, input_error);
        return std::nullopt;
    }
    return conditions;
}

void keep_for_next_opening(const std::function<void()>& write) {
    try {
        write();
    } catch (const Refusal& refusal) {
        throw Refusal("本窗口的查询条件等设置未能保存，下次打开时不再有。", refusal.text());
    }
}

uo_dw_query::uo_dw_query(QWidget* parent) : ConditionGrid("d_where", condition_rows, parent) {
    setAttribute(Qt::WA_Hover);
    on_right_click([this](DataRow row, const QString& column) {
        if (row && column == "value" && accept_text())
            offer_existing_values();
    });
}

// A line is the five cells with commas between, the field by its caption.
void uo_dw_query::keep_conditions() const {
    if (section_.isEmpty())
        return;
    for (const DataRow row : rows()) {
        const QStringList cells{row["precol"].text(), row.shown("column1"), row["operator"].text(),
                                row["value"].text().replace(u'\r', u' ').replace(u'\n', u' '), row["logical"].text()};
        const QString key = saved_key(row.number()), line = row["column1"].is_blank() ? QString() : cells.join(u',');
        if (line != profile_string(section_, key))
            write_profile_string(section_, key, line);
    }
}

void uo_dw_query::restore_conditions() {
    for (int saved = 1, restored = 0; saved <= condition_rows; ++saved) {
        const QString line = profile_string(section_, saved_key(saved));
        if (line.count(u',') < 4)
            continue;
        const QString caption = line.section(u',', 1, 1);
        const auto field = std::ranges::find(fields(), caption, &FilterField::caption);
        row(++restored)
            .set({{"precol", line.section(u',', 0, 0)},
                  {"column1", field == fields().end() ? caption : field->name},
                  {"operator", line.section(u',', 2, 2)},
                  {"value", line.section(u',', 3, -2)},
                  {"logical", line.section(u',', -1)}});
    }
    offer_values();
}

void uo_dw_query::ue_setdw(const str_result_column& target) {
    dw_result = target.adw_result;
    if (!dw_result)
        return;
    const QStringList selected = result_column_names(*dw_result);
    std::vector<FilterField> offered = filter_fields(target.adw_column ? *target.adw_column : *dw_result);
    std::erase_if(offered,
                  [&](const FilterField& field) { return !selected.contains(field.name, Qt::CaseInsensitive); });
    set_fields(std::move(offered));

    const Window* host = Window::of(dw_result);
    section_ = host ? host->windowTitle() : dw_result->definition().name;
    restore_conditions();
}

void uo_dw_query::set_offer(std::vector<FilterField> fields, const QString& section,
                            std::function<QStringList(const FilterField&)> existing) {
    set_fields(std::move(fields));
    existing_ = std::move(existing);
    section_ = section;
    restore_conditions();
}

void uo_dw_query::ue_exec() {
    require(dw_result && accept_text(), {});
    retrieve_by(*dw_result, checked_conditions(*this));
}

void uo_dw_query::offer_existing_values() {
    const FilterField* field = field_of(current());
    if (existing_) {
        m_cpq_rbutton_paste(*this,
                            field ? [this, field] { return existing_(*field); } : std::function<QStringList()>());
        return;
    }
    const auto existing = [this, field] {
        QStringList texts;
        for (const Value& value : distinct_values(*dw_result, field->name)) {
            const auto choice = std::ranges::find(field->choices, value, &Choice::code);
            if (choice != field->choices.end())
                texts << choice->name;
            else if (!value.is_blank())
                texts << (field->type == Type::datetime ? format(value, u"yyyy-mm-dd") : value.text());
        }
        texts.removeDuplicates();
        return texts;
    };
    m_cpq_rbutton_paste(*this, field ? existing : std::function<QStringList()>());
}

bool uo_dw_query::event(QEvent* event) {
    if (event->type() == QEvent::HoverMove) {
        const QRect cell = cell_rect(row(1), "value");
        const double x = static_cast<QHoverEvent*>(event)->position().x();
        set_status(x >= cell.left() && x <= cell.right() ? "此时按鼠标右键可粘贴现有值" : "准备好");
    }
    return ConditionGrid::event(event);
}

wroot_fix_query::wroot_fix_query(WindowTraits traits, const QString& definition)
    : wroot_sheet((traits.title = traits.title.isEmpty() ? default_title : traits.title, traits)),
      dw_master(grid("dw_master", definition)), count_(named("st_count", new QLabel(this))) {
    const Column buttons{run_, print_, button("cb_exit", "&F.返回", [this] { close(); }), stretch};
    lay_out(SplitDown{{Row{Grow{Group{"请输入查询条件 : ", dw_where}}, Group{"操作", buttons}}, 2},
                      {Column{count_, Grow{dw_master}}, 3}});
    print_->setEnabled(false);

    const auto conditions_changed = [this] { run_->setEnabled(true); };
    dw_where->on_edited(conditions_changed);
    dw_where->on_right_click([conditions_changed](DataRow, const QString&) { conditions_changed(); });
}

void wroot_fix_query::open() {
    if (traits().title == default_title)
        message("程序员: 请修改下面打开的Window的Title.");
    dw_where->ue_setdw({.adw_result = dw_master, .adw_column = dw_master});
}

void wroot_fix_query::closing() {
    keep_for_next_opening([this] { dw_where->keep_conditions(); });
}

void wroot_fix_query::run_query() {
    dw_where->ue_exec();
    run_->setEnabled(false);
    count_->setText(QString("共检索了%1条记录").arg(dw_master->row_count()));
    print_->setEnabled(dw_master->row_count() > 0);
}

void wroot_fix_query::print_result() {
    if (confirm("开始打印吗?"))
        print(*dw_master);
}
