#include "framework/pictures.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sms/outbox/outbox.h"

namespace {

// The rules on what a message may say, one sentence in short lines.
const char* const notice[] = {"发送短信内容必须", "符合中华人民共和", "国法律法规及移动", "运营商允许内容，",
                              "短信发送提交人对", "自己所提交发送的", "短信内容及行为承", "担全部法律责任。"};

QLabel* coloured(const QString& text, const QColor& colour, bool bold = false, int points = 0) {
    auto* label = new QLabel(text);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    QFont font = label->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSize(points);
    label->setFont(font);
    return label;
}

QLabel* blue(const QString& text) {
    return coloured(text, Qt::blue);
}

} // namespace

// The text messages of the day: those that went out today and those still waiting, the operator's own unless he is
// the super user. New ones are written in the entry window; the program itself sends nothing.
class w_dsfs final : public wroot_sheet {
public:
    w_dsfs() : wroot_sheet({.title = "短信发送平台", .module = "0311", .modal = true, .size = {1150, 640}}) {
        auto* rules = new QVBoxLayout;
        rules->setSpacing(0);
        const char* names[] = {"st_2", "st_5", "st_6", "st_7", "st_8", "st_9", "st_10", "st_11"};
        for (int line = 0; line < std::ssize(notice); ++line)
            rules->addWidget(named(names[line], blue(notice[line])));
        auto* rules_box = new QWidget;
        rules_box->setLayout(rules);

        lay_out(Row{Grow(Column{named("st_4", coloured("今日已发短信：", Qt::darkBlue, true)), Grow(sent, 7),
                                named("st_3", coloured("待发短信：", Qt::darkBlue, true)), Grow(waiting, 8)}),
                    Column{Row{named("st_1", new QLabel("注意事项：")), stretch, details}, rules_box, enter,
                           delete_button, history, leave, stretch}});
        hint_when_empty(*sent, "今天还没有发出的短信。");
        hint_when_empty(*waiting, "没有等待发送的短信。单击“短信录入”写新的短信。");
        delete_button->setEnabled(false);

        waiting->on_click([this](DataRow row, const QString&) { delete_button->setEnabled(bool(row)); });
        waiting->on_click_beside([this] { delete_button->setEnabled(false); });
        sent->on_click([this](DataRow, const QString&) { delete_button->setEnabled(false); });
        sent->on_click_beside([this] { delete_button->setEnabled(false); });
        handle(sms::refresh_waiting, [this] { read_waiting(); });

        const DateTime today(get_datetime().date());
        f_setwhere(*sent, "fdd_fssj >= ?"_sql(today) && sms::own_messages());
        read_waiting();
    }

private:
    void read_waiting() {
        f_setwhere(*waiting, sms::own_messages());
        delete_button->setEnabled(false);
    }

    // A message that has gone meanwhile is no longer waiting, and is not passed off as deleted.
    void delete_chosen() {
        const DataRow row = waiting->current();
        if (!row)
            return;
        int deleted = 0;
        transact("短信删除失败！", [&] {
            deleted = sqlca.execute(
                "delete from tb_dx_dfxx where fdv_dfxxid = ? and {}"_sql(row["fdv_dfxxid"], sms::own_messages()));
        });
        if (deleted == 0) {
            read_waiting();
            throw Refusal("该短信已经发出，不能删除！");
        }
        waiting->discard_row(row);
        delete_button->setEnabled(false);
    }

    void write() {
        delete_button->setEnabled(false);
        open_window("w_qf_dxlr");
    }

    DataWindow* sent = grid("dw_1", "d_dxfsb_cgfs");
    DataWindow* waiting = grid("dw_2", "d_dxfsb_tj");
    uo_cmd_pic* details = named("cb_1", new uo_cmd_pic(">>详细", [] { open_window("w_dx_dxzysx"); }));
    uo_cmd_pic* enter = named("pb_1", new uo_cmd_pic("短信录入", "4.jpg", [this] { write(); }));
    uo_cmd_pic* delete_button = named("pb_7", new uo_cmd_pic("选择删除", "3.jpg", [this] { delete_chosen(); }));
    uo_cmd_pic* history = named("pb_2", new uo_cmd_pic("历史记录", "2.jpg", [] { open_window("w_dxlscx"); }));
    uo_cmd_pic* leave = named("pb_5", new uo_cmd_pic("退出", "5.jpg", [this] { close(); }));
};

REGISTER_WINDOW(w_dsfs);

// What a message must not say, and who answers for it.
class w_dx_dxzysx final : public wroot_sheet {
public:
    w_dx_dxzysx() : wroot_sheet({.title = "注意事项", .module = "0311", .modal = true, .size = {620, 400}}) {
        auto* heading = named("st_1", coloured("注意事项", Qt::red, true, 16));
        heading->setAlignment(Qt::AlignCenter);
        auto* items = new QVBoxLayout;
        items->setContentsMargins(24, 0, 0, 0);
        for (const char* item :
             {"1 、违反中华人民共和国宪法所确定的基本原则的。",
              "2 、危害国家安全，泄露国家秘密，颠覆国家政权，破坏国家统一的。", "3 、损害国家荣誉和利益。 ",
              "4 、煽动民族仇恨，民族歧视，破坏民族团结的。 ", "5 、破坏国家宗教政策，宣扬邪教和封建迷信的。",
              "6 、造谣中伤，扰乱社会秩序，破坏社会稳定的。 ",
              "7 、反动，色情，淫秽，赌博，暴力，凶杀，恐怖，恐吓或者教唆犯罪的。 ",
              "8 、侮辱，谩骂，诽谤他人合法权益的。国家法律，行政法规所禁止的其他内容。 ",
              "9 、移动运营商禁止发送的内容。"})
            items->addWidget(blue(item));
        auto* list = new QWidget;
        list->setLayout(items);
        lay_out(Column{heading, blue("所发送短信不得包含以下内容："), list,
                       blue("短信发送提交人对自己所提交发送的短信内容及行为承担全部法律责任。"), stretch,
                       Row{stretch, named("pb_2", new uo_cmd_pic("关闭", "exit.gif", [this] { close_with(""); }))}});
        set_result("");
    }
};

REGISTER_WINDOW(w_dx_dxzysx);
